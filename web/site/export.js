// What a document gives back: its annotated copy, as the command line writes it, and the list as
// shown, as the document window exports it.
// Uses: $, ovantel, telecharger (outils.js), demander, avecAvancement (travailleur.js), doc
// (document.js), COLONNES, cellule, colonnesMontrees, lignesMontrees (liste.js).
// Gives: enregistrerCopie(), exporter().
"use strict";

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

// The list as shown, as the document window exports it (the engine writes it).
function csv() {
    const colonnes = colonnesMontrees();
    const lignes = [colonnes.map((c) => COLONNES[c])];
    for (const i of lignesMontrees()) lignes.push(colonnes.map((c) => cellule(doc.trouvailles[i], c)));
    return ovantel.listeCsv(lignes);
}

function exporter() {
    if (!doc) return;
    const nom = nomPropose("-dates.csv");
    telecharger(csv(), nom, "text/csv");
    $("etat-document").textContent = `Liste exportée dans « ${nom} ».`;
}
