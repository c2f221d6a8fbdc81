// The command line's functions over one instance of the engine. Each call runs
// ovantel-convert's main with its arguments and standard input, and gives back what it wrote on
// standard output and standard error, and its exit status: the same bytes as the program.
// `fabrique` is the engine's factory, `wasm64` its WebAssembly in base64, handed over so that
// nothing is fetched.
function ovantelSurMoteur(fabrique, wasm64) {
    "use strict";
    const encodeur = new TextEncoder();
    const decodeur = new TextDecoder();
    const vide = new Uint8Array(0);
    const flux = { entree: vide, lu: 0, sortie: [], erreurs: [] };
    let M = null;

    function octetsDuBase64(b64) {
        const s = atob(b64);
        const o = new Uint8Array(s.length);
        for (let i = 0; i < s.length; i++) o[i] = s.charCodeAt(i);
        return o;
    }

    function joindre(morceaux) {
        let n = 0;
        for (const m of morceaux) n += m.length;
        const o = new Uint8Array(n);
        n = 0;
        for (const m of morceaux) { o.set(m, n); n += m.length; }
        return o;
    }

    // Standard input from flux.entree, standard output and error into flux, block by block.
    function brancher(m) {
        const vue = (tampon, debut, longueur) =>
            new Uint8Array(tampon.buffer, tampon.byteOffset + debut, longueur);
        const lire = (stream, tampon, debut, longueur) => {
            const n = Math.min(longueur, flux.entree.length - flux.lu);
            vue(tampon, debut, n).set(flux.entree.subarray(flux.lu, flux.lu + n));
            flux.lu += n;
            return n;
        };
        const ecrire = (quoi) => (stream, tampon, debut, longueur) => {
            flux[quoi].push(vue(tampon, debut, longueur).slice());
            return longueur;
        };
        const ops = [{ read: lire }, { write: ecrire("sortie") }, { write: ecrire("erreurs") }];
        ops.forEach((o, fd) => {
            const s = m.FS.getStream(fd);
            s.stream_ops = Object.assign({}, s.stream_ops, o);
        });
        m.FS.mkdir("/travail");
        m.FS.chdir("/travail");
    }

    const pret = fabrique({ wasmBinary: octetsDuBase64(wasm64), print() {}, printErr() {} })
        .then((m) => { brancher(m); M = m; return api; });

    function pretOuErreur() {
        if (!M) throw new Error("Ovantel n'est pas encore prêt : attendez la promesse « pret ».");
    }

    function chaineC(texte) {
        const o = encodeur.encode(texte);
        const p = M._malloc(o.length + 1);
        M.HEAPU8.set(o, p);
        M.HEAPU8[p + o.length] = 0;
        return p;
    }

    // main(argc, argv), the arguments on the heap rather than the stack, which a long text
    // would overflow.
    function lancer(args, entree) {
        pretOuErreur();
        flux.entree = entree || vide;
        flux.lu = 0;
        flux.sortie = [];
        flux.erreurs = [];
        const mots = ["ovantel-convert"].concat(args).map(chaineC);
        const argv = M._malloc(4 * (mots.length + 1));
        mots.forEach((p, i) => { M.HEAPU32[(argv >> 2) + i] = p; });
        M.HEAPU32[(argv >> 2) + mots.length] = 0;
        let statut;
        try {
            statut = M._main(mots.length, argv);
            M._fflush(0);
        } finally {
            mots.forEach((p) => M._free(p));
            M._free(argv);
            flux.entree = vide;
        }
        return { sortie: joindre(flux.sortie), erreurs: decodeur.decode(joindre(flux.erreurs)), statut };
    }

    function octets(x) {
        if (x instanceof Uint8Array) return x;
        if (x instanceof ArrayBuffer || ArrayBuffer.isView(x))
            return new Uint8Array(x.buffer || x, x.byteOffset || 0, x.byteLength);
        return encodeur.encode(String(x));
    }

    // A file's name as the messages give it: its last part, never a path.
    function nomDe(options, defaut) {
        const nom = String((options && options.nom) || defaut).split(/[\\/]/).pop();
        return nom === "" || nom === "." || nom === ".." ? defaut : nom;
    }

    // The document as a file of the engine's own, its reading followed through `progression`
    // (0..1) when given: `passes` is how many times the command reads it whole.
    function avecFichier(nom, donnees, options, passes, faire) {
        pretOuErreur();
        M.FS.writeFile(nom, donnees);
        const suivi = options && options.progression;
        if (suivi) {
            const noeud = M.FS.lookupPath(nom).node;
            const lireFichier = noeud.stream_ops.read;
            let lus = 0;
            const total = Math.max(1, donnees.length * passes);
            noeud.stream_ops = Object.assign({}, noeud.stream_ops, {
                read(...a) {
                    const n = lireFichier.apply(this, a);
                    lus += n;
                    suivi(Math.min(1, lus / total));
                    return n;
                },
            });
        }
        try {
            return faire();
        } finally {
            M.FS.unlink(nom);
        }
    }

    const format = (options) =>
        options && options.format !== undefined ? ["-f", String(options.format)] : [];
    const enTexte = (r) => ({ sortie: decodeur.decode(r.sortie), erreurs: r.erreurs, statut: r.statut });

    // `lignes`: an array of request lines, or the text of standard input (a string or its
    // bytes).
    function convertir(lignes, options) {
        const entree = Array.isArray(lignes) ? lignes.map((l) => l + "\n").join("") : lignes;
        return enTexte(lancer(format(options), octets(entree)));
    }

    function lire(texte, options) {
        return enTexte(lancer(format(options).concat(["lire", String(texte)])));
    }

    function trouver(donnees, options) {
        const nom = nomDe(options, "document.txt");
        return avecFichier(nom, octets(donnees), options, 2, () =>
            enTexte(lancer(format(options).concat(["trouver", nom]))));
    }

    function annoter(donnees, options) {
        const nom = nomDe(options, "document.txt");
        return avecFichier(nom, octets(donnees), options, 1, () =>
            lancer(format(options).concat(["annoter", nom])));
    }

    function gedcom(donnees, options) {
        const nom = nomDe(options, "document.ged");
        return avecFichier(nom, octets(donnees), options, 1, () =>
            enTexte(lancer(format(options).concat(["gedcom", nom]))));
    }

    function annoterGedcom(donnees, options) {
        const nom = nomDe(options, "document.ged");
        const copie = "annote-" + nom;
        return avecFichier(nom, octets(donnees), options, 1, () => {
            const r = lancer(["gedcom", "--annoter", copie, nom]);
            let sortie = vide;
            if (M.FS.analyzePath(copie).exists) {
                M.FS.chmod(copie, 0o644); // the engine's umask gives the copy no rights at all
                sortie = M.FS.readFile(copie);
                M.FS.unlink(copie);
            }
            return { sortie, erreurs: r.erreurs, statut: r.statut };
        });
    }

    // The converter window's six fields (0..5: JourRep, MoisRep, AnRep, JourGreg, MoisGreg,
    // AnGreg), held by the engine; each call gives the fields' new state.
    function appelJson(nom, ...args) {
        pretOuErreur();
        const ptrs = [];
        const c = args.map((a) => (typeof a === "string" ? (ptrs.push(chaineC(a)), ptrs[ptrs.length - 1]) : a));
        try {
            return JSON.parse(M.UTF8ToString(M["_ovantel_" + nom](...c)));
        } finally {
            ptrs.forEach((p) => M._free(p));
        }
    }
    const convertisseur = {
        items: (champ) => { pretOuErreur(); return M.UTF8ToString(M._ovantel_items(champ)).split("\n").slice(0, -1); },
        etat: () => appelJson("etat"),
        taper: (champ, texte) => appelJson("taper", champ, String(texte)),
        arriere: (champ) => appelJson("arriere", champ),
        choisir: (champ, index) => appelJson("choisir", champ, index),
        ecrire: (champ, texte) => appelJson("ecrire", champ, String(texte)),
        valider: () => appelJson("valider"),
        effacer: () => appelJson("effacer"),
        coller: (texte) => appelJson("coller", String(texte)),
    };

    // A document as the document window reads it: {gedcom, texte, trouvailles: [{ligne, colonne,
    // debut, fin (in the text's UTF-16 units), etat, texte, reponse, ou}]} or {erreur}.
    // `options.nom` is the file's name; `options.progression(fait)` follows the reading.
    function lireDocument(donnees, options) {
        pretOuErreur();
        const o = octets(donnees);
        const p = M._malloc(Math.max(1, o.length));
        M.HEAPU8.set(o, p);
        const suivi = options && options.progression;
        M.avancement = suivi ? (fait, total) => suivi(total > 0 ? fait / total : 1) : null;
        try {
            const ged = /\.ged$/i.test(String((options && options.nom) || "")) ? 1 : 0;
            return JSON.parse(M.UTF8ToString(M._ovantel_document(p, o.length, ged)));
        } finally {
            M.avancement = null;
            M._free(p);
        }
    }

    // What hovering a finding of lireDocument shows, as the document window writes it: the days
    // it names in both calendars, then a warning's reason; for a refused date, why.
    function bulle(t) {
        pretOuErreur();
        if (t.etat === "refuse") return t.reponse;
        const jours = t.jours ? M.UTF8ToString(M._ovantel_jours(...t.jours)) : "";
        return t.etat === "avertissement" ? jours + "\n" + t.reponse : jours;
    }

    // The list of lireDocument's findings as the document window exports it, in CSV for a French
    // spreadsheet: `lignes` its rows, titles first, each an array of its cells' texts; its bytes.
    function listeCsv(lignes) {
        pretOuErreur();
        const cellules = lignes.flat().map((c) => encodeur.encode(String(c)));
        const texte = joindre(cellules);
        const p = M._malloc(Math.max(1, texte.length));
        const tailles = M._malloc(4 * Math.max(1, cellules.length));
        M.HEAPU8.set(texte, p);
        cellules.forEach((c, i) => { M.HEAPU32[(tailles >> 2) + i] = c.length; });
        try {
            const r = M._ovantel_liste(p, tailles, cellules.length, lignes.length ? lignes[0].length : 0);
            return M.HEAPU8.slice(r, r + M._ovantel_taille());
        } finally {
            M._free(p);
            M._free(tailles);
        }
    }

    const api = { pret, convertir, lire, trouver, annoter, gedcom, annoterGedcom, convertisseur,
        lireDocument, bulle, listeCsv };
    return api;
}
