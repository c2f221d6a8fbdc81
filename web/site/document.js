// A document opened: read in the worker, its text shown with each date marked, both calendars
// in a tooltip when a date is hovered or focused, F3, Shift+F3 and F8 from date to date.
// Uses: $, ovantel, nombre (outils.js), demander, annuler, avecAvancement (travailleur.js),
// nouvelleListe (liste.js). Gives: doc, ouvrirDocument(nom, octets), allerA(i), suivante(e),
// montrerBulle(e), cacherBulle(e).
"use strict";

let doc = null; // {nom, octets, gedcom, texte, trouvailles}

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
    const dates = n === 0 ? "aucune date" : n === 1 ? "1 date" : `${nombre(n)} dates`;
    return `« ${doc.nom} » : ${dates}` + (problemes ? `, dont ${nombre(problemes)} à vérifier.` : ".");
}

function montrerDocument() {
    $("etat-document").textContent = resume();
    $("resultat").hidden = false;
    montrerTexte();
    nouvelleListe();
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
