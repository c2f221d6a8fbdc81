// The page: the converter window's six fields, a date as written, and documents, each part in a
// script of its own (index.html lists them); here they are wired up once the engine is ready.
// Uses every other script; gives nothing.
"use strict";

// A date as written: its complet line, or the refusal; an empty box, nothing (the command line
// would answer with its usage).
function lireDate(e) {
    e.preventDefault();
    const texte = $("date-ecrite").value;
    if (texte.trim() === "") {
        $("reponse-lecture").textContent = "";
        return;
    }
    const r = ovantel.lire(texte, { format: "complet" });
    $("reponse-lecture").textContent = (r.sortie || r.erreurs).trim();
}

// A text or a GEDCOM file, chosen, dropped or pasted.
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
    preparerConvertisseur();
    $("form-lecture").addEventListener("submit", lireDate);
    preparerDocuments();
    document.body.dataset.pret = "oui";
    champs[0].focus();
});
