// The converter window's six fields, each a combo box with its list and completion, "Valider"
// with its refusals in a modal dialog, and "Effacer". The engine holds the fields' state; each
// call gives it back, and the fields show it.
// Uses: $, ovantel (outils.js). Gives: champs, preparerConvertisseur().
"use strict";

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

function preparerConvertisseur() {
    champs.forEach((c, i) => preparerChamp(i));
    $("valider").addEventListener("click", valider);
    $("effacer").addEventListener("click", () => { fermer(); montrerEtat(ovantel.convertisseur.effacer(), -1); });
    $("boite-ok").addEventListener("click", () => $("boite").close());
}
