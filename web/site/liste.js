// The list of the dates found, as the document window's table: Ligne, Texte, Réponse, État and,
// for a GEDCOM file, Où; sorted by any column, filtered to the problems, its rows added as they
// come into view.
// Uses: $ (outils.js), doc (document.js). Gives: COLONNES, cellule(t, colonne),
// colonnesMontrees(), lignesMontrees(), nouvelleListe(), montrerListe().
"use strict";

const COLONNES = ["Ligne", "Texte", "Réponse", "État", "Où"];
const comparer = new Intl.Collator("fr", { sensitivity: "accent", numeric: false }).compare;
let tri = { colonne: 0, sens: 1 };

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

// A document's list, first in the order of its lines.
function nouvelleListe() {
    tri = { colonne: 0, sens: 1 };
    montrerListe();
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
