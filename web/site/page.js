// The page: the converter window's six fields, a date as written, and documents. The engine
// (ovantel.js) answers everything; a document is read in a worker made from the engine's own
// text, so that the page stays responsive and nothing is fetched.
"use strict";

const $ = (id) => document.getElementById(id);
const ovantel = window.ovantel;

/* ---------- The converter ---------- */

const champs = [0, 1, 2, 3, 4, 5].map((i) => $("champ-" + i));
let ouvert = null; // the field whose list is shown: {i, actif}

function montrerEtat(etat, actif) {
    etat.forEach((e, i) => {
        const c = champs[i];
        if (c.value !== e.texte) c.value = e.texte;
        c.dataset.index = e.index;
        if (i === actif && document.activeElement === c)
            c.setSelectionRange(e.tape.length, e.texte.length); // the completion, highlighted
    });
    if (etat.some((e, i) => e.texte !== (champs[i].dataset.complet ?? null))) cacherComplet();
}

function cacherComplet() {
    $("complet").textContent = "";
    champs.forEach((c) => { c.removeAttribute("title"); delete c.dataset.complet; });
}

function montrerComplet(complet, etat) {
    if (!complet) return;
    $("complet").textContent = complet;
    champs.forEach((c, i) => { c.title = complet; c.dataset.complet = etat[i].texte; });
}

function preparerChamp(i) {
    const c = champs[i];
    const combo = c.parentElement;
    const items = ovantel.convertisseur.items(i);
    const liste = document.createElement("ul");
    liste.id = "liste-" + i;
    liste.setAttribute("role", "listbox");
    liste.setAttribute("aria-label", c.getAttribute("aria-label"));
    liste.hidden = true;
    items.forEach((texte, k) => {
        const li = document.createElement("li");
        li.id = `liste-${i}-${k}`;
        li.setAttribute("role", "option");
        li.setAttribute("aria-selected", "false");
        li.textContent = texte;
        li.addEventListener("mousedown", (e) => { e.preventDefault(); choisir(i, k); fermer(); });
        liste.append(li);
    });
    const fleche = document.createElement("span");
    fleche.className = "ouvrir";
    fleche.setAttribute("aria-hidden", "true");
    fleche.textContent = "▾";
    fleche.addEventListener("mousedown", (e) => {
        e.preventDefault();
        c.focus();
        ouvert && ouvert.i === i ? fermer() : ouvrir(i);
    });
    combo.append(fleche, liste);
    c.setAttribute("role", "combobox");
    c.setAttribute("aria-autocomplete", "both");
    c.setAttribute("aria-expanded", "false");
    c.setAttribute("aria-controls", liste.id);
    c.autocomplete = "off";
    c.spellcheck = false;
    c.addEventListener("beforeinput", (e) => saisir(i, e));
    c.addEventListener("input", () => montrerEtat(ovantel.convertisseur.ecrire(i, c.value), i));
    c.addEventListener("keydown", (e) => touche(i, e));
    c.addEventListener("paste", (e) => {
        const etat = ovantel.convertisseur.coller(e.clipboardData.getData("text/plain"));
        if (!etat) return; // not a date: pasted as it is
        e.preventDefault();
        montrerEtat(etat, -1);
    });
    c.addEventListener("blur", fermer);
    c.addEventListener("focus", () => c.select()); // as on entering a field with Tab
}

// Typing at the end of the text goes through the field's completion, as at the keyboard: what
// it replaces (the highlighted rest, or a selection to the end) goes first. Any other edit (in
// the middle, a paste, a cut) gives the field its new text.
function saisir(i, e) {
    const c = champs[i];
    const etat = ovantel.convertisseur.etat()[i];
    const debut = c.selectionStart;
    if (e.inputType === "insertText" && e.data && c.selectionEnd === c.value.length) {
        e.preventDefault();
        if (debut !== etat.tape.length || etat.texte !== c.value)
            ovantel.convertisseur.ecrire(i, c.value.slice(0, debut));
        montrerEtat(ovantel.convertisseur.taper(i, e.data), i);
    } else if (e.inputType === "deleteContentBackward" && debut === etat.tape.length &&
               c.selectionEnd === c.value.length && c.value.length > 0) {
        e.preventDefault();
        montrerEtat(ovantel.convertisseur.arriere(i), i);
    }
}

function choisir(i, k) {
    montrerEtat(ovantel.convertisseur.choisir(i, k), -1);
    const c = champs[i];
    c.setSelectionRange(c.value.length, c.value.length);
    if (ouvert) surligner(k);
}

function ouvrir(i) {
    fermer();
    const c = champs[i];
    const liste = $("liste-" + i);
    liste.hidden = false;
    c.setAttribute("aria-expanded", "true");
    ouvert = { i, actif: Number(c.dataset.index ?? -1) };
    surligner(ouvert.actif);
}

function fermer() {
    if (!ouvert) return;
    const c = champs[ouvert.i];
    $("liste-" + ouvert.i).hidden = true;
    c.setAttribute("aria-expanded", "false");
    c.removeAttribute("aria-activedescendant");
    ouvert = null;
}

function surligner(k) {
    const liste = $("liste-" + ouvert.i);
    ouvert.actif = k;
    [...liste.children].forEach((li, n) => li.setAttribute("aria-selected", String(n === k)));
    const li = liste.children[k];
    if (li) {
        champs[ouvert.i].setAttribute("aria-activedescendant", li.id);
        li.scrollIntoView({ block: "nearest" });
    } else {
        champs[ouvert.i].removeAttribute("aria-activedescendant");
    }
}

// Arrows pick the next or previous item, as in the window's lists; Alt + arrow down (or F4)
// shows the list, where Enter picks and Escape closes.
function touche(i, e) {
    const n = ovantel.convertisseur.items(i).length;
    const courant = ouvert ? ouvert.actif : Number(champs[i].dataset.index ?? -1);
    if ((e.key === "ArrowDown" && e.altKey) || e.key === "F4") {
        e.preventDefault();
        ouvert ? fermer() : ouvrir(i);
    } else if (e.key === "ArrowUp" && e.altKey) {
        e.preventDefault();
        fermer();
    } else if (e.key === "ArrowDown" || e.key === "ArrowUp" || e.key === "PageDown" || e.key === "PageUp") {
        e.preventDefault();
        const pas = { ArrowDown: 1, ArrowUp: -1, PageDown: 8, PageUp: -8 }[e.key];
        const k = Math.max(0, Math.min(n - 1, courant < 0 ? 0 : courant + pas));
        ouvert ? surligner(k) : choisir(i, k);
    } else if (ouvert && e.key === "Enter") {
        e.preventDefault();
        if (ouvert.actif >= 0) choisir(i, ouvert.actif);
        fermer();
    } else if (ouvert && e.key === "Escape") {
        e.preventDefault();
        fermer();
    }
}

// "Valider": the fields as the command leaves them; a refusal in a modal box, the fields as they
// stand while it is shown, then as the command leaves them once it is dismissed.
function valider() {
    fermer();
    const r = ovantel.convertisseur.valider();
    if (!r.boite) {
        montrerEtat(r.champs, -1);
        montrerComplet(r.complet, r.champs);
        return;
    }
    montrerEtat(r.boite.pendant, -1);
    const boite = $("boite");
    $("boite-titre").textContent = r.boite.legende;
    $("boite-message").textContent = r.boite.message;
    boite.addEventListener("close", () => {
        montrerEtat(r.champs, -1);
        montrerComplet(r.complet, r.champs);
        $("valider").focus();
    }, { once: true });
    boite.showModal();
    $("boite-ok").focus();
}

/* ---------- A date as written ---------- */

function lireDate(e) {
    e.preventDefault();
    const texte = $("date-ecrite").value;
    const r = ovantel.lire(texte, { format: "complet" });
    $("reponse-lecture").textContent = (r.sortie || r.erreurs).trim();
}

/* ---------- Documents ---------- */

const COLONNES = ["Ligne", "Texte", "Réponse", "État", "Où"];
const comparer = new Intl.Collator("fr", { sensitivity: "accent", numeric: false }).compare;
let doc = null; // {nom, octets, gedcom, texte, trouvailles}
let tri = { colonne: 0, sens: 1 };
let travailleur = null;
let tache = 0;
const enAttente = new Map();

function etatEcrit(t) {
    if (t.etat === "converti") return "Converti";
    return t.etat === "refuse" ? "Refusé : " + t.reponse : t.raison; // "Avertissement : …"
}

function cellule(t, colonne) {
    switch (colonne) {
    case 0: return String(t.ligne);
    case 1: return t.texte;
    case 2: return t.etat === "refuse" ? "" : t.reponse;
    case 3: return etatEcrit(t);
    case 4: return t.ou;
    }
    return "";
}

// The worker: the engine made again from its own text, then the reading of documents.
function travail() {
    self.onmessage = async (e) => {
        await ovantel.pret;
        const { id, quoi, octets, nom, gedcom } = e.data;
        let dernier = -1;
        const progression = (part) => {
            const p = Math.floor(part * 100);
            if (p !== dernier) { dernier = p; self.postMessage({ id, progression: part }); }
        };
        let resultat;
        if (quoi === "lire") resultat = ovantel.lireDocument(octets, { nom, progression });
        else resultat = gedcom ? ovantel.annoterGedcom(octets, { nom }) : ovantel.annoter(octets, { nom });
        self.postMessage({ id, resultat });
    };
}

function leTravailleur() {
    if (!travailleur) {
        const source = `"use strict";\nvar ovantel = (${ovantelSource.toString()})();\n(${travail.toString()})();\n`;
        const url = URL.createObjectURL(new Blob([source], { type: "text/javascript" }));
        travailleur = new Worker(url);
        URL.revokeObjectURL(url);
        travailleur.onmessage = (e) => {
            const attente = enAttente.get(e.data.id);
            if (!attente) return;
            if ("progression" in e.data) attente.progression(e.data.progression);
            else { enAttente.delete(e.data.id); attente.resoudre(e.data.resultat); }
        };
    }
    return travailleur;
}

function demander(message, progression) {
    const id = ++tache;
    return new Promise((resoudre, rejeter) => {
        enAttente.set(id, { resoudre, rejeter, progression: progression || (() => {}) });
        leTravailleur().postMessage({ id, ...message });
    });
}

// Cancelling ends the worker; the document shown before stays.
function annuler() {
    if (travailleur) travailleur.terminate();
    travailleur = null;
    for (const a of enAttente.values()) a.rejeter(new Error("annulé"));
    enAttente.clear();
}

function avecAvancement(promesse) {
    const zone = $("avancement");
    const montre = setTimeout(() => { zone.hidden = false; }, 300); // a short read shows no bar
    return promesse.finally(() => {
        clearTimeout(montre);
        zone.hidden = true;
        $("barre").value = 0;
    });
}

async function ouvrirDocument(nom, octets) {
    annuler();
    $("etat-document").textContent = `Lecture de « ${nom} »…`;
    const gedcom = /\.ged(com)?$/i.test(nom);
    try {
        const lu = await avecAvancement(demander({ quoi: "lire", octets, nom },
            (part) => { $("barre").value = part; }));
        if (lu.erreur) {
            $("etat-document").textContent = `« ${nom} » ne peut être lu : ${lu.erreur}.`;
            return;
        }
        doc = { nom, octets, ...lu, gedcom: lu.gedcom || gedcom };
        montrerDocument();
    } catch (e) {
        $("etat-document").textContent = "Lecture annulée." + (doc ? ` « ${doc.nom} » reste affiché.` : "");
    }
}

function resume() {
    const n = doc.trouvailles.length;
    const problemes = doc.trouvailles.filter((t) => t.etat !== "converti").length;
    const dates = n === 0 ? "aucune date" : n === 1 ? "1 date" : `${n} dates`;
    return `« ${doc.nom} » : ${dates}` + (problemes ? `, dont ${problemes} à vérifier.` : ".");
}

function montrerDocument() {
    $("etat-document").textContent = resume();
    $("resultat").hidden = false;
    montrerTexte();
    tri = { colonne: 0, sens: 1 };
    montrerListe();
}

// The text in blocks of lines: each shows its plain text at once, and its marks once it comes
// near the view, so that a long document costs no more than what is looked at. A block never
// cuts a date.
const LIGNES_PAR_BLOC = 150;
let guetteurTexte = null;

function montrerTexte() {
    const texte = doc.texte;
    const t = doc.trouvailles;
    // One mark per place, in the text's order.
    const ordre = t.map((x, i) => i).sort((a, b) => t[a].debut - t[b].debut);
    doc.places = [];
    let fait = 0;
    for (const i of ordre) if (t[i].debut >= fait) { doc.places.push(i); fait = t[i].fin; }
    doc.marques = [];
    doc.blocDe = [];
    doc.blocs = [];
    let k = 0;
    for (let debut = 0; debut < texte.length || doc.blocs.length === 0;) {
        let fin = debut;
        for (let n = 0; n < LIGNES_PAR_BLOC && fin < texte.length; n++) {
            const nl = texte.indexOf("\n", fin);
            fin = nl < 0 ? texte.length : nl + 1;
        }
        const premier = k;
        for (; k < doc.places.length && t[doc.places[k]].debut < fin; k++) {
            doc.blocDe[doc.places[k]] = doc.blocs.length;
            if (t[doc.places[k]].fin > fin) { // the date runs on: so does the block
                const nl = texte.indexOf("\n", t[doc.places[k]].fin);
                fin = nl < 0 ? texte.length : nl + 1;
            }
        }
        doc.blocs.push({ debut, fin, premier, dernier: k, rempli: false });
        debut = fin;
    }
    if (guetteurTexte) guetteurTexte.disconnect();
    guetteurTexte = new IntersectionObserver((vus) => {
        for (const v of vus) if (v.isIntersecting) remplir(Number(v.target.dataset.b));
    }, { root: $("texte"), rootMargin: "600px" });
    const morceaux = document.createDocumentFragment();
    doc.blocs.forEach((b, n) => {
        const div = document.createElement("div");
        div.className = "bloc";
        div.dataset.b = n;
        div.textContent = texte.slice(b.debut, b.fin);
        b.element = div;
        morceaux.append(div);
    });
    $("texte").replaceChildren(morceaux);
    doc.blocs.forEach((b, n) => (n < 2 ? remplir(n) : guetteurTexte.observe(b.element)));
}

function remplir(n) {
    const b = doc.blocs[n];
    if (b.rempli) return;
    b.rempli = true;
    guetteurTexte.unobserve(b.element);
    const morceaux = document.createDocumentFragment();
    let fait = b.debut;
    for (const i of doc.places.slice(b.premier, b.dernier)) {
        const t = doc.trouvailles[i];
        morceaux.append(doc.texte.slice(fait, t.debut));
        const m = document.createElement("mark");
        m.className = "d " + t.etat;
        m.tabIndex = -1;
        m.dataset.i = i;
        m.textContent = doc.texte.slice(t.debut, t.fin);
        morceaux.append(m);
        doc.marques[i] = m;
        fait = t.fin;
    }
    morceaux.append(doc.texte.slice(fait, b.fin));
    b.element.replaceChildren(morceaux);
}

// As the document window sorts: Ligne by place; Texte and Réponse by the days named (a span by
// its first day), the dates that name none last either way; the others by their text.
function comparerTrouvailles(a, b) {
    const place = a.ligne - b.ligne || a.colonne - b.colonne;
    if (tri.colonne === 0 || (!a.jours && !b.jours)) return tri.sens * place;
    if (tri.colonne === 1 || tri.colonne === 2) {
        if (!a.jours || !b.jours) return a.jours ? -1 : 1;
        for (let k = 0; k < 6; k++) if (a.jours[k] !== b.jours[k]) return tri.sens * (a.jours[k] - b.jours[k]);
        return tri.sens * place;
    }
    return tri.sens * comparer(cellule(a, tri.colonne), cellule(b, tri.colonne));
}

function lignesMontrees() {
    const problemes = $("problemes").checked;
    const t = doc.trouvailles;
    const lignes = t.map((x, i) => i).filter((i) => !problemes || t[i].etat !== "converti");
    return lignes.sort((a, b) => comparerTrouvailles(t[a], t[b]));
}

function colonnesMontrees() {
    return doc.gedcom ? [0, 1, 2, 3, 4] : [0, 1, 2, 3];
}

function montrerListe() {
    const tete = $("liste").tHead.rows[0];
    tete.replaceChildren(...colonnesMontrees().map((c) => {
        const th = document.createElement("th");
        th.scope = "col";
        th.className = "c" + c;
        if (tri.colonne === c) th.setAttribute("aria-sort", tri.sens > 0 ? "ascending" : "descending");
        const b = document.createElement("button");
        b.type = "button";
        b.textContent = COLONNES[c];
        b.addEventListener("click", () => {
            tri = { colonne: c, sens: tri.colonne === c ? -tri.sens : 1 };
            montrerListe();
            tete.cells[colonnesMontrees().indexOf(c)].querySelector("button").focus();
        });
        th.append(b);
        return th;
    }));
    doc.montrees = lignesMontrees();
    doc.rendues = 0;
    $("liste").tBodies[0].replaceChildren();
    rendreLignes();
}

// The list's rows a block at a time: more are added as the last ones come into view, so that a
// long document's list costs no more than what is looked at.
const BLOC = 400;
let guetteur = null;

function rendreLignes() {
    const corps = document.createDocumentFragment();
    const fin = Math.min(doc.montrees.length, doc.rendues + BLOC);
    for (const i of doc.montrees.slice(doc.rendues, fin)) corps.append(ligneDuTableau(i));
    doc.rendues = fin;
    const tbody = $("liste").tBodies[0];
    tbody.append(corps);
    if (guetteur) guetteur.disconnect();
    if (fin < doc.montrees.length) {
        guetteur = new IntersectionObserver((vus) => {
            if (vus.some((v) => v.isIntersecting)) rendreLignes();
        }, { root: document.querySelector(".liste"), rootMargin: "400px" });
        guetteur.observe(tbody.lastElementChild);
    }
}

function ligneDuTableau(i) {
    const t = doc.trouvailles[i];
    const tr = document.createElement("tr");
    tr.dataset.i = i;
    for (const c of colonnesMontrees()) {
        const td = document.createElement("td");
        if (c === 0) {
            const b = document.createElement("button");
            b.type = "button";
            b.textContent = t.ligne;
            b.setAttribute("aria-label", `Ligne ${t.ligne} : ${t.texte}, aller à la date`);
            td.append(b);
        } else {
            td.textContent = cellule(t, c);
        }
        if (c === 3 && t.etat !== "converti") td.className = t.etat;
        tr.append(td);
    }
    return tr;
}

function allerA(i) {
    if (doc.blocDe[i] !== undefined) remplir(doc.blocDe[i]);
    const m = doc.marques[i];
    if (!m) return;
    document.querySelectorAll("mark.choisie").forEach((x) => x.classList.remove("choisie"));
    m.classList.add("choisie");
    m.scrollIntoView({ block: "center" });
    m.focus({ preventScroll: true });
}

// F3, Shift+F3: the next and the previous date in the text; F8: the next problem.
function suivante(e) {
    if (!doc || !["F3", "F8"].includes(e.key)) return;
    e.preventDefault();
    const courant = document.activeElement && document.activeElement.dataset.i !== undefined
        ? doc.trouvailles[Number(document.activeElement.dataset.i)].debut : -1;
    const ordre = doc.places.filter((i) => e.key === "F3" || doc.trouvailles[i].etat !== "converti");
    if (ordre.length === 0) return;
    const arriere = e.key === "F3" && e.shiftKey;
    const choix = arriere
        ? [...ordre].reverse().find((i) => doc.trouvailles[i].debut < courant) ?? ordre[ordre.length - 1]
        : ordre.find((i) => doc.trouvailles[i].debut > courant) ?? ordre[0];
    allerA(choix);
}

// Both calendars when a date is hovered or focused.
function montrerBulle(e) {
    const cible = e.target.closest && e.target.closest("mark.d, #liste tr[data-i]");
    if (!cible || !doc) return;
    const t = doc.trouvailles[Number(cible.dataset.i)];
    const b = $("bulle");
    b.textContent = ovantel.bulle(t);
    const r = cible.getBoundingClientRect();
    b.style.left = `${Math.max(4, Math.min(r.left + window.scrollX, window.scrollX + document.documentElement.clientWidth - 300))}px`;
    b.style.top = `${r.bottom + window.scrollY + 4}px`;
    b.hidden = false;
    cible.setAttribute("aria-describedby", "bulle");
}

function cacherBulle(e) {
    const cible = e.target.closest && e.target.closest("mark.d, #liste tr[data-i]");
    if (cible) cible.removeAttribute("aria-describedby");
    $("bulle").hidden = true;
}

function telecharger(octets, nom, type) {
    const url = URL.createObjectURL(new Blob([octets], { type }));
    const a = document.createElement("a");
    a.href = url;
    a.download = nom;
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
}

// NOM.EXT gives NOM-SUFFIXE, as the document window proposes.
function nomPropose(suffixe) {
    const point = doc.nom.lastIndexOf(".");
    return (point > 0 ? doc.nom.slice(0, point) : doc.nom) + suffixe;
}

async function enregistrerCopie() {
    if (!doc) return;
    const point = doc.nom.lastIndexOf(".");
    const extension = point > 0 ? doc.nom.slice(point) : ".txt";
    try {
        const r = await avecAvancement(demander({ quoi: "copie", octets: doc.octets, nom: doc.nom, gedcom: doc.gedcom }));
        if (r.statut === 2) {
            $("etat-document").textContent = `La copie ne peut être faite : ${r.erreurs.trim()}`;
            return;
        }
        const nom = nomPropose("-annote" + extension);
        telecharger(r.sortie, nom, "application/octet-stream");
        $("etat-document").textContent = `Copie annotée enregistrée dans « ${nom} ».`;
    } catch (e) {
        $("etat-document").textContent = "Copie annulée.";
    }
}

// The list as shown, for a French spreadsheet: UTF-8 with a byte-order mark, semicolons.
function csv() {
    const champ = (s) => (/[;"\n\r]/.test(s) ? `"${s.replace(/"/g, '""')}"` : s);
    const colonnes = colonnesMontrees();
    const lignes = [colonnes.map((c) => champ(COLONNES[c])).join(";")];
    for (const i of lignesMontrees())
        lignes.push(colonnes.map((c) => champ(cellule(doc.trouvailles[i], c))).join(";"));
    return "\uFEFF" + lignes.map((l) => l + "\r\n").join("");
}

function exporter() {
    if (!doc) return;
    const nom = nomPropose("-dates.csv");
    telecharger(new TextEncoder().encode(csv()), nom, "text/csv");
    $("etat-document").textContent = `Liste exportée dans « ${nom} ».`;
}

async function lireFichier(fichier) {
    if (!fichier) return;
    ouvrirDocument(fichier.name, new Uint8Array(await fichier.arrayBuffer()));
}

function preparerDocuments() {
    $("fichier").addEventListener("change", (e) => {
        lireFichier(e.target.files[0]);
        e.target.value = ""; // the same file chosen again is read again
    });
    const depot = $("documents");
    depot.addEventListener("dragover", (e) => { e.preventDefault(); $("depot").classList.add("survol"); });
    depot.addEventListener("dragleave", () => $("depot").classList.remove("survol"));
    depot.addEventListener("drop", (e) => {
        e.preventDefault();
        $("depot").classList.remove("survol");
        lireFichier(e.dataTransfer.files[0]);
    });
    $("lire-colle").addEventListener("click", () => {
        const texte = $("texte-colle").value;
        if (texte) ouvrirDocument("texte-colle.txt", new TextEncoder().encode(texte));
    });
    $("annuler").addEventListener("click", annuler);
    document.addEventListener("keydown", (e) => {
        if (e.key === "Escape" && !$("avancement").hidden) annuler();
        else suivante(e);
    });
    $("problemes").addEventListener("change", montrerListe);
    $("liste").addEventListener("click", (e) => {
        const tr = e.target.closest("tbody tr");
        if (tr && e.target.closest("button")) allerA(Number(tr.dataset.i));
    });
    $("enregistrer").addEventListener("click", enregistrerCopie);
    $("exporter").addEventListener("click", exporter);
    for (const zone of [$("texte"), $("liste")]) {
        zone.addEventListener("mouseover", montrerBulle);
        zone.addEventListener("mouseout", cacherBulle);
        zone.addEventListener("focusin", montrerBulle);
        zone.addEventListener("focusout", cacherBulle);
    }
}

ovantel.pret.then(() => {
    champs.forEach((c, i) => preparerChamp(i));
    $("valider").addEventListener("click", valider);
    $("effacer").addEventListener("click", () => { fermer(); montrerEtat(ovantel.convertisseur.effacer(), -1); });
    $("boite-ok").addEventListener("click", () => $("boite").close());
    $("form-lecture").addEventListener("submit", lireDate);
    preparerDocuments();
    document.body.dataset.pret = "oui";
    champs[0].focus();
});
