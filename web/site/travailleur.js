// Documents are read and copied in a worker made from the engine's own text, so that the page
// stays responsive and nothing is fetched; "Annuler" ends it.
// Uses: $ (outils.js), ovantelSource (ovantel.js). Gives: demander(message, progression),
// annuler(), avecAvancement(promesse).
"use strict";

let travailleur = null;
let tache = 0;
const enAttente = new Map();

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
