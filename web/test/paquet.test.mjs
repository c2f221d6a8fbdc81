// The package against the native ovantel-convert: the same bytes on standard output and
// error, and the same exit status, call for call.
// Usage: node --test paquet.test.mjs, with OVANTEL_CONVERT (the native program),
// OVANTEL_NPM (the built package's folder) and, when present, OVANTEL_DONNEES (GEDCOM files).
import { test } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

const natif = path.resolve(process.env.OVANTEL_CONVERT);
const ovantel = (await import(path.join(process.env.OVANTEL_NPM, "ovantel.mjs"))).default;
await ovantel.pret;
const racine = path.resolve(path.dirname(new URL(import.meta.url).pathname), "../..");
const dossier = fs.mkdtempSync(path.join(os.tmpdir(), "ovantel-paquet-"));
process.on("exit", () => fs.rmSync(dossier, { recursive: true, force: true }));
const encodeur = new TextEncoder();
const FORMATS = ["court", "complet", "gedcom", "gedcom7", "prose"];

// The native program on these arguments and this input, run where its files are.
function lancer(args, entree) {
    const r = spawnSync(natif, args, { input: entree ?? "", cwd: dossier, maxBuffer: 1 << 30 });
    return { sortie: r.stdout, erreurs: r.stderr.toString(), statut: r.status };
}

// Compares one call; the text results are compared as the bytes they encode.
function pareil(wasm, attendu, quoi) {
    const octets = typeof wasm.sortie === "string" ? encodeur.encode(wasm.sortie) : wasm.sortie;
    assert.ok(Buffer.from(octets).equals(attendu.sortie),
        `${quoi} : sortie\n${Buffer.from(octets).toString().slice(0, 2000)}\n---\n${attendu.sortie.toString().slice(0, 2000)}`);
    assert.equal(wasm.erreurs, attendu.erreurs, `${quoi} : erreurs`);
    assert.equal(wasm.statut, attendu.statut, `${quoi} : statut`);
}

function dansUnFichier(nom, octets, args) {
    fs.writeFileSync(path.join(dossier, nom), octets);
    try {
        return lancer(args);
    } finally {
        fs.rmSync(path.join(dossier, nom), { force: true });
    }
}

// A generator of the same numbers on every run.
function hasard(graine) {
    let x = graine >>> 0;
    return (n) => {
        x ^= x << 13; x >>>= 0; x ^= x >>> 17; x ^= x << 5; x >>>= 0;
        return x % n;
    };
}

const MOIS_REP = ["vendémiaire", "brumaire", "frimaire", "nivôse", "pluviôse", "ventôse",
    "germinal", "floréal", "prairial", "messidor", "thermidor", "fructidor", "complémentaire"];
const MOIS_GREG = ["janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août",
    "septembre", "octobre", "novembre", "décembre"];
const ROMAINS = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII",
    "XIII", "XIV", "XV"];

// Every Republican day the fields can name, the impossible ones with them, and every Gregorian
// day from the day before the period to the day after it.
function chaqueJour() {
    const lignes = [];
    for (const an of ROMAINS)
        MOIS_REP.forEach((mois, m) => {
            for (let j = 1; j <= (m === 12 ? 7 : 30); j++) lignes.push(`rep ${j} ${mois} ${an}`);
        });
    for (let t = Date.UTC(1792, 8, 21); t <= Date.UTC(1806, 0, 1); t += 86400000) {
        const d = new Date(t);
        lignes.push(`greg ${d.getUTCDate()} ${MOIS_GREG[d.getUTCMonth()]} ${d.getUTCFullYear()}`);
    }
    return lignes;
}

test("every day both ways, in the five formats, as one batch and one call each", () => {
    const lignes = chaqueJour();
    assert.ok(lignes.length > 2 * 4848);
    for (const format of FORMATS)
        pareil(ovantel.convertir(lignes, { format }),
            lancer(["-f", format], lignes.join("\n") + "\n"), `convertir ${format}`);
    const tirer = hasard(7);
    for (let k = 0; k < 40; k++) {
        const ligne = lignes[tirer(lignes.length)];
        const format = FORMATS[k % 5];
        const [commande, ...mots] = ligne.split(" ");
        pareil(ovantel.convertir(ligne, { format }), lancer(["-f", format], ligne), ligne);
        // A single call's words as arguments: the date given in `lire` words.
        pareil(ovantel.lire(mots.join(" "), { format }),
            lancer(["-f", format, "lire", mots.join(" ")]), `lire ${ligne}`);
        assert.ok(commande === "rep" || commande === "greg");
    }
});

// Words that make requests, half-requests and noise: beginnings, accents, case, blanks,
// control characters and bytes that are not UTF-8.
const MOTS = ["rep", "greg", "r", "G", "REP", "lire", "Lire", "26", "1", "31", "0", "366", "-3",
    "mess", "Messidor", "MESSIDOR", "vend", "vendemiaire", "compl", "sans-culottide", "juil",
    "fev", "février", "Août", "aout", "II", "ii", "xiv", "XV", "an", "l'an", "deux", "1794",
    "1792", "1805", "1806", "14/07/1794", "26/10/2", "ABT", "BET", "AND", "@#DFRENCH R@", "MESS",
    "FRENCH_R", "(9", "novembre", "1799)", "soit", "le", "vingt-six", "primidi", "lundi", "\t",
    "  ", "\r", "\u00A0", "\u00FF", "é", "\u0301", "\u{1F600}", "—", "x".repeat(70)];
const OCTETS_BRUTS = [Buffer.from([0xE9]), Buffer.from([0xC3]), Buffer.from([0xFF, 0xFE]),
    Buffer.from([0x00]), Buffer.from([0x1B])];

function lignesAuHasard(graine, n) {
    const tirer = hasard(graine);
    const lignes = [];
    for (let i = 0; i < n; i++) {
        const morceaux = [];
        const mots = 1 + tirer(7);
        for (let k = 0; k < mots; k++)
            morceaux.push(tirer(12) === 0 ? OCTETS_BRUTS[tirer(OCTETS_BRUTS.length)]
                : Buffer.from(MOTS[tirer(MOTS.length)]));
        const sep = [" ", " ", " ", "\t", "  "];
        lignes.push(Buffer.concat(morceaux.flatMap((m, k) => (k ? [Buffer.from(sep[tirer(5)]), m] : [m]))));
    }
    return lignes;
}

test("random request lines in the five formats, bytes that are not UTF-8 among them", () => {
    const lignes = lignesAuHasard(2026, 3000);
    const entree = Buffer.concat(lignes.flatMap((l) => [l, Buffer.from("\n")]));
    for (const format of FORMATS) {
        pareil(ovantel.convertir(new Uint8Array(entree), { format }), lancer(["-f", format], entree),
            `lignes au hasard, ${format}`);
        const texte = lignes.map((l) => l.toString());
        pareil(ovantel.convertir(texte, { format }), lancer(["-f", format], texte.join("\n") + "\n"),
            `lignes au hasard en texte, ${format}`);
    }
    for (const [k, l] of lignes.slice(0, 200).entries()) {
        const texte = l.toString();
        const format = FORMATS[k % 5];
        if (texte.includes("\0")) continue; // an argument cannot hold NUL
        pareil(ovantel.lire(texte, { format }), lancer(["-f", format, "lire", texte]), `lire ${JSON.stringify(texte)}`);
    }
});

test("wrong calls: unknown format, empty text, a batch's last line without its newline", () => {
    for (const [wasm, attendu, quoi] of [
        [ovantel.convertir("rep 1 vend I", { format: "bref" }), lancer(["-f", "bref"], "rep 1 vend I"), "format inconnu"],
        [ovantel.lire("", {}), lancer(["lire", ""]), "lire vide"],
        [ovantel.lire("rien du tout"), lancer(["lire", "rien du tout"]), "lire sans date"],
        [ovantel.convertir("\uFEFFrep 1 vend I\r\nrep 2 vend I"), lancer([], "\uFEFFrep 1 vend I\r\nrep 2 vend I"), "BOM, CRLF"],
        [ovantel.trouver("14 juillet 1794", { format: "xx" }), dansUnFichier("document.txt", "14 juillet 1794", ["-f", "xx", "trouver", "document.txt"]), "trouver, format inconnu"],
    ])
        pareil(wasm, attendu, quoi);
});

// Texts: the register extract of the tests, in UTF-8 and in Windows-1252, and texts made of
// random request words run together.
function textes() {
    const acte = fs.readFileSync(path.join(racine, "tests/registres/acte.txt"));
    const latin = Buffer.from(acte.toString(), "latin1"); // é, ô… are the same in Windows-1252
    const bruit = Buffer.concat(lignesAuHasard(99, 400).flatMap((l) => [l, Buffer.from(" \n")]));
    const bom = Buffer.concat([Buffer.from([0xEF, 0xBB, 0xBF]), acte]);
    return [["acte UTF-8", acte], ["acte Windows-1252", latin], ["acte avec BOM", bom],
        ["bruit", bruit], ["vide", Buffer.alloc(0)]];
}

test("trouver and annoter on texts in UTF-8 and Windows-1252", () => {
    for (const [quoi, octets] of textes()) {
        for (const format of ["court", "complet", "prose"])
            pareil(ovantel.trouver(octets, { format }),
                dansUnFichier("document.txt", octets, ["-f", format, "trouver", "document.txt"]), `trouver ${quoi} ${format}`);
        pareil(ovantel.annoter(octets), dansUnFichier("document.txt", octets, ["annoter", "document.txt"]), `annoter ${quoi}`);
        pareil(ovantel.annoter(octets, { format: "gedcom" }),
            dansUnFichier("document.txt", octets, ["-f", "gedcom", "annoter", "document.txt"]), `annoter -f gedcom ${quoi}`);
    }
});

test("a long text, past the size a call's arguments could hold on the stack", () => {
    const ligne = "le 24 messidor an II et le 18 brumaire an VIII (9 novembre 1799) ; ";
    const texte = Buffer.from(ligne.repeat(40000)); // 2.7 MB, one line
    pareil(ovantel.trouver(texte), dansUnFichier("document.txt", texte, ["trouver", "document.txt"]), "trouver long");
    // Too long for the native program's arguments: its batch answers the same line.
    const lire = "Il fut arrêté le 18 brumaire an VIII " + "et ainsi de suite ".repeat(120000);
    const r = ovantel.lire(lire);
    const attendu = lancer([], "lire " + lire + "\n");
    assert.equal(r.sortie || r.erreurs, attendu.sortie.toString());
    assert.equal(r.statut, attendu.statut);
});

function fichiersGedcom() {
    const fichiers = [path.join(racine, "tests/registres/arbre.ged")];
    const donnees = process.env.OVANTEL_DONNEES;
    if (donnees && fs.existsSync(donnees))
        for (const f of fs.readdirSync(donnees, { recursive: true }))
            if (/\.ged$/i.test(f)) fichiers.push(path.join(donnees, f));
    return fichiers;
}

test("GEDCOM files: the listing in every format and the annotated copy", () => {
    const fichiers = fichiersGedcom();
    if (fichiers.length === 1) console.log("# ../shared/data/gedcom absent : arbre.ged seul");
    for (const f of fichiers) {
        const octets = fs.readFileSync(f);
        const nom = path.basename(f);
        for (const format of FORMATS)
            pareil(ovantel.gedcom(octets, { format, nom }),
                dansUnFichier(nom, octets, ["-f", format, "gedcom", nom]), `gedcom ${f} ${format}`);
        const copie = ovantel.annoterGedcom(octets, { nom });
        fs.writeFileSync(path.join(dossier, nom), octets);
        const attendu = lancer(["gedcom", "--annoter", "copie.ged", nom]);
        const octetsCopie = fs.existsSync(path.join(dossier, "copie.ged"))
            ? fs.readFileSync(path.join(dossier, "copie.ged")) : Buffer.alloc(0);
        fs.rmSync(path.join(dossier, "copie.ged"), { force: true });
        fs.rmSync(path.join(dossier, nom), { force: true });
        pareil(copie, { sortie: octetsCopie, erreurs: attendu.erreurs, statut: attendu.statut }, `gedcom --annoter ${f}`);
    }
});

test("a file that is not GEDCOM is refused with its name, as the program names it", () => {
    const octets = Buffer.from("ceci n'est pas un fichier GEDCOM\n");
    pareil(ovantel.gedcom(octets, { nom: "../notes.ged" }), dansUnFichier("notes.ged", octets, ["gedcom", "notes.ged"]), "pas GEDCOM");
});
