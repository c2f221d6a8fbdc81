// The page in headless Chromium, opened from file:// as a newcomer opens it: the converter
// through its fields, a refusal's dialog, a date as written, documents through the file input
// with the downloaded copy compared with the native program's, the worker and its "Annuler",
// no request to another host, a phone's width, the keyboard alone, and axe-core.
// Environment: OVANTEL_SITE, OVANTEL_MODULES (npm packages), OVANTEL_FIXTURES, OVANTEL_CONVERT.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { execFileSync, spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

const exiger = createRequire(path.resolve(process.env.OVANTEL_MODULES, "package.json"));
const puppeteer = exiger("puppeteer-core");
const sourceAxe = fs.readFileSync(exiger.resolve("axe-core/axe.min.js"), "utf8");
const site = path.resolve(process.env.OVANTEL_SITE);
const fixtures = path.resolve(process.env.OVANTEL_FIXTURES);
const natif = path.resolve(process.env.OVANTEL_CONVERT);
const adresse = "file://" + path.join(site, "index.html");
const temp = fs.mkdtempSync(path.join(os.tmpdir(), "ovantel-page-"));
const telechargements = path.join(temp, "telechargements");
fs.mkdirSync(telechargements);

let navigateur;
let page;
const requetes = [];

function chromium() {
    const chemin = execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
    assert.ok(chemin, "chromium introuvable");
    return chemin;
}

before(async () => {
    const args = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
        "--disable-component-update", "--disable-sync", "--lang=fr-FR"];
    if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
    navigateur = await puppeteer.launch({ executablePath: chromium(), headless: true, args,
        userDataDir: path.join(temp, "profil"), protocolTimeout: 30000 });
    const cdp = await navigateur.target().createCDPSession();
    await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: telechargements });
    page = await ouvrir();
});

after(async () => {
    await navigateur?.close();
    fs.rmSync(temp, { recursive: true, force: true });
});

async function ouvrir(largeur = 1100) {
    const p = await navigateur.newPage();
    await p.setViewport({ width: largeur, height: 900 });
    p.on("request", (r) => requetes.push(r.url()));
    p.on("pageerror", (e) => assert.fail("erreur dans la page : " + e.message));
    await p.goto(adresse);
    await p.waitForSelector("body[data-pret=oui]");
    return p;
}

const nomsDesChamps = ["Jour du calendrier républicain", "Mois du calendrier républicain",
    "An du calendrier républicain", "Jour du calendrier grégorien", "Mois du calendrier grégorien",
    "An du calendrier grégorien"];
const champ = (i) => page.$(`aria/${nomsDesChamps[i]}[role="combobox"]`);
const valeurs = () => page.$$eval('[role="combobox"]', (cs) => cs.map((c) => c.value));

async function taper(i, texte) {
    const c = await champ(i);
    await c.focus();
    await page.keyboard.type(texte);
}

async function bouton(nom) {
    const b = await page.$(`aria/${nom}[role="button"]`);
    assert.ok(b, `bouton « ${nom} »`);
    return b;
}

test("the converter through its six fields, named as the window names them", async () => {
    await (await bouton("Effacer")).click();
    // Dates from the calendar's own examples, both ways, each word typed as its beginning.
    const cas = [
        [[3, "14"], [4, "juil"], [5, "1794"], ["26", "Messidor", "II"], 0],
        [[0, "1"], [1, "vend"], [2, "I"], ["22", "Septembre", "1792"], 3],
        [[0, "18"], [1, "BRU"], [2, "VIII"], ["9", "Novembre", "1799"], 3],
    ];
    for (const [a, b, c, attendu, autre] of cas) {
        for (const [i, texte] of [a, b, c]) await taper(i, texte);
        await (await bouton("Valider")).click();
        assert.deepEqual((await valeurs()).slice(autre, autre + 3), attendu, JSON.stringify(a));
    }
    // The whole date in both calendars once the six fields hold it.
    assert.equal(await page.$eval("#complet", (e) => e.textContent),
        "octidi 18 brumaire an VIII, jour de la dentelaire ; samedi 9 novembre 1799");
});

test("completion highlights the rest of the item, and a pick empties the other calendar", async () => {
    await (await bouton("Effacer")).click();
    await taper(3, "14");
    await taper(1, "V");
    const mois = await champ(1);
    assert.deepEqual(await mois.evaluate((c) => [c.value, c.selectionStart, c.selectionEnd]),
        ["Vendémiaire", 1, 11]);
    assert.equal((await valeurs())[3], "", "the Gregorian day is emptied by the pick");
    await page.keyboard.type("en");
    assert.equal(await mois.evaluate((c) => c.value), "Vendémiaire");
    await page.keyboard.press("Backspace"); // the highlighted rest goes
    assert.equal(await mois.evaluate((c) => c.value), "Ven");
    // The list: Alt+Down shows it, Down moves, Enter picks.
    await page.keyboard.down("Alt");
    await page.keyboard.press("ArrowDown");
    await page.keyboard.up("Alt");
    assert.equal(await mois.evaluate((c) => c.getAttribute("aria-expanded")), "true");
    const options = await page.$$eval("#liste-1 [role=option]", (os) => os.map((o) => o.textContent));
    assert.equal(options.length, 13);
    assert.equal(options[12], "Complémentaire");
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("Enter");
    assert.equal(await mois.evaluate((c) => c.value), "Brumaire");
    assert.equal(await mois.evaluate((c) => c.getAttribute("aria-expanded")), "false");
});

test("a whole date pasted into a field fills its own calendar's fields, as the window's paste", async () => {
    const coller = (i, texte) => page.evaluate((i, texte) => {
        const donnees = new DataTransfer();
        donnees.setData("text/plain", texte);
        const e = new ClipboardEvent("paste", { clipboardData: donnees, bubbles: true, cancelable: true });
        return document.getElementById("champ-" + i).dispatchEvent(e);
    }, i, texte);
    const cas = [
        [5, "le vingt-six messidor an deux", ["26", "Messidor", "II", "", "", ""]],
        [0, "14/07/1794", ["", "", "", "14", "Juillet", "1794"]],
        [2, "Il fut arrêté le 18 brumaire an VIII (9 novembre 1799) à Saint-Cloud", ["18", "Brumaire", "VIII", "", "", ""]],
    ];
    for (const [i, texte, attendu] of cas) {
        await (await bouton("Effacer")).click();
        await taper(3, "2"); // something the paste must empty or replace
        await taper(0, "5");
        assert.equal(await coller(i, texte), false, "the paste is the page's");
        assert.deepEqual(await valeurs(), attendu, texte);
    }
    assert.equal(await coller(1, "bonjour"), true, "any other text is left to the field");
});

async function boite() {
    return page.$eval("#boite", (d) => ({ ouverte: d.open, modale: d.matches(":modal"),
        titre: d.querySelector("h2").textContent, message: d.querySelector("p").textContent }));
}

test("each refusal in a modal dialog with its caption, and the command's field changes", async () => {
    const cas = [
        { saisie: [[3, "31"], [4, "avril"], [5, "1795"]], titre: "Date invalide",
            message: "Le mois choisi ne comporte pas tant de jours", apres: ["", "", "", "", "Avril", "1795"] },
        { saisie: [[0, "5"], [1, "mess"]], titre: "erreur",
            message: "Veuillez remplir tous les champs", apres: ["5", "Messidor", "", "", "", ""] },
    ];
    for (const { saisie, titre, message, apres } of cas) {
        await (await bouton("Effacer")).click();
        for (const [i, texte] of saisie) await taper(i, texte);
        await (await bouton("Valider")).click();
        assert.deepEqual(await boite(), { ouverte: true, modale: true, titre, message });
        assert.equal(await page.evaluate(() => document.activeElement.textContent), "OK");
        await page.keyboard.press("Enter");
        assert.equal((await boite()).ouverte, false);
        assert.deepEqual(await valeurs(), apres, titre);
    }
});

test("once converted, the six texts full, Valider does nothing", async () => {
    await (await bouton("Effacer")).click();
    for (const [i, texte] of [[0, "1"], [1, "vend"], [2, "I"]]) await taper(i, texte);
    await (await bouton("Valider")).click();
    const convertis = await valeurs();
    assert.deepEqual(convertis, ["1", "Vendémiaire", "I", "22", "Septembre", "1792"]);
    await (await bouton("Valider")).click();
    assert.deepEqual(await valeurs(), convertis);
    assert.equal((await boite()).ouverte, false);
});

test("a date as written answers with the complet line, or the refusal", async () => {
    const cas = [
        ["le vingt-six messidor an deux", "sextidi 26 messidor an II, jour de la sauge ; lundi 14 juillet 1794"],
        ["octidi 26 messidor an II", "Lecture: le 26 messidor an II est un sextidi, pas un octidi"],
        ["14/07/1794", "sextidi 26 messidor an II, jour de la sauge ; lundi 14 juillet 1794"],
    ];
    for (const [texte, attendu] of cas) {
        const boite = await page.$('aria/Date écrite[role="textbox"]');
        await boite.click({ clickCount: 3 });
        await page.keyboard.press("Backspace");
        await boite.type(texte);
        await page.keyboard.press("Enter");
        assert.equal(await page.$eval("#reponse-lecture", (e) => e.textContent), attendu);
    }
});

function lancerNatif(args) {
    return spawnSync(natif, args, { cwd: fixtures }).stdout;
}

async function ouvrirFichier(p, fichier) {
    await p.$eval("#etat-document", (e) => { e.textContent = ""; });
    await (await p.$("#fichier")).uploadFile(fichier);
    await p.waitForFunction(() => {
        const t = document.querySelector("#etat-document").textContent;
        return t !== "" && !t.startsWith("Lecture de");
    });
}

// The rows of the list, as shown.
const lignesDuTableau = () => page.$$eval("#liste tbody tr", (trs) => trs.map((tr) => [...tr.cells].map((c) => c.textContent)));

async function telecharge(nom, action) {
    const f = path.join(telechargements, nom);
    fs.rmSync(f, { force: true });
    await action();
    for (let k = 0; k < 100 && !fs.existsSync(f); k++) await new Promise((r) => setTimeout(r, 50));
    return fs.readFileSync(f);
}

test("a text through the file input: its dates marked and listed, the copy and the list saved", async () => {
    await ouvrirFichier(page, path.join(fixtures, "acte.txt"));
    // The findings as the native program lists them, answered in prose.
    const attendu = lancerNatif(["-f", "prose", "trouver", "acte.txt"]).toString().trim().split("\n")
        .map((l) => l.split("\t"));
    const lignes = await lignesDuTableau();
    assert.deepEqual(lignes.map((l) => [l[0], l[1]]), attendu.map((a) => [a[0], a[2]]));
    for (const [k, l] of lignes.entries())
        assert.equal(l[3] === "Converti" ? l[2] : l[3].replace(/^Refusé : /, ""), attendu[k][3]);
    // Each mark covers its date as written, blanks and line ends aside, and does not rest on colour.
    const marques = await page.$$eval("#texte mark", (ms) => ms.map((m) => [m.textContent.replace(/\s+/g, " "),
        getComputedStyle(m).textDecorationStyle, getComputedStyle(m).fontWeight]));
    assert.deepEqual(marques.map((m) => m[0]), attendu.map((a) => a[2]));
    const refusee = marques[attendu.findIndex((a) => a[3].startsWith("Erreur"))];
    assert.deepEqual(refusee.slice(1), ["wavy", "700"]);

    // Hovered or focused: both calendars.
    await page.mouse.move(0, 0);
    await page.hover("#texte mark");
    await page.waitForSelector("#bulle:not([hidden])");
    assert.equal(await page.$eval("#bulle", (b) => b.hidden ? null : b.textContent),
        "sextidi 26 messidor an II, jour de la sauge ; lundi 14 juillet 1794");
    await page.mouse.move(0, 0);
    await page.focus("#liste tbody tr:nth-child(4) button");
    await page.keyboard.press("Enter");
    assert.equal(await page.evaluate(() => document.activeElement.textContent), "18 brumaire an VIII");
    assert.match(await page.$eval("#bulle", (b) => b.textContent), /samedi 9 novembre 1799/);

    // Sorted by the days named, as the document window sorts, the refused dates last either way;
    // then filtered to the problems.
    await (await bouton("Texte")).click();
    const croissant = ["1er vendémiaire an I", "26 messidor an II",
        "vingt-six messidor an deux de la République française, une et indivisible", "18 brumaire an VIII",
        "31 ventôse an II", "12 nivôse an XIV"];
    assert.deepEqual((await lignesDuTableau()).map((l) => l[1]), croissant);
    assert.equal(await page.$eval("#liste th[aria-sort]", (th) => th.getAttribute("aria-sort")), "ascending");
    await (await bouton("Texte")).click();
    assert.deepEqual((await lignesDuTableau()).map((l) => l[1]),
        [...croissant.slice(0, 4).reverse(), "12 nivôse an XIV", "31 ventôse an II"]);
    assert.equal(await page.$eval("#liste th[aria-sort]", (th) => th.textContent), "Texte");
    await page.click("#problemes");
    assert.deepEqual((await lignesDuTableau()).map((l) => l[3].split(" : ")[0]), ["Refusé", "Refusé"]);

    const csv = await telecharge("acte-dates.csv", () => page.click("#exporter"));
    const lignesCsv = csv.toString("utf8").split("\r\n");
    assert.equal(lignesCsv[0], "\uFEFFLigne;Texte;Réponse;État");
    assert.equal(lignesCsv.length, 2 + 2); // the problems shown, and the last line end
    assert.match(lignesCsv[1], /^\d+;[^;]+;;"?Refusé : /);
    await page.click("#problemes");

    const copie = await telecharge("acte-annote.txt", () => page.click("#enregistrer"));
    assert.ok(copie.equals(lancerNatif(["annoter", "acte.txt"])), "copie annotée");
});

test("F3, Shift+F3 and F8 go from date to date and from problem to problem in the text", async () => {
    await ouvrirFichier(page, path.join(fixtures, "acte.txt"));
    await page.focus("#texte");
    const choisie = () => page.evaluate(() => document.activeElement.textContent.replace(/\s+/g, " "));
    const parcours = [["F8", "31 ventôse an II"], ["F8", "12 nivôse an XIV"], ["F3", "1er vendémiaire an I"],
        ["F3", "26 messidor an II"], ["Shift+F3", "1er vendémiaire an I"], ["F8", "31 ventôse an II"]];
    for (const [touche, attendu] of parcours) {
        const maj = touche.startsWith("Shift+");
        if (maj) await page.keyboard.down("Shift");
        await page.keyboard.press(touche.replace("Shift+", ""));
        if (maj) await page.keyboard.up("Shift");
        assert.equal(await choisie(), attendu, touche);
    }
});

test("a long document read to its end: the list grows as it is scrolled, and its last row leads to its date", async () => {
    const long = path.join(temp, "registre-long.txt");
    const lignes = [];
    for (let k = 0; k < 3000; k++) lignes.push(`Acte ${k + 1}, le ${1 + (k % 28)} messidor an II.`);
    fs.writeFileSync(long, lignes.join("\n") + "\n");
    await ouvrirFichier(page, long);
    assert.match(await page.$eval("#etat-document", (e) => e.textContent), /3000 dates/);
    const rangees = () => page.evaluate(() => document.querySelectorAll("#liste tbody tr").length);
    const avant = await rangees();
    assert.ok(avant < 3000, "the list shows its first rows only");
    while ((await rangees()) < 3000) {
        const n = await rangees();
        await page.$eval(".liste", (l) => { l.scrollTop = l.scrollHeight; });
        await page.waitForFunction((n) => document.querySelectorAll("#liste tbody tr").length > n, {}, n);
    }
    await page.click("#liste tbody tr:last-child button");
    assert.equal(await page.evaluate(() => document.activeElement.textContent), `${1 + (2999 % 28)} messidor an II`);
    assert.equal(await page.evaluate(() => document.activeElement.closest("#texte") !== null), true);
});

test("a warning: its days in Réponse, as a converted date's, its reason in État", async () => {
    // Read by hand: 11 nivôse an VI is 31 December 1797, 18 brumaire an II 8 November 1793.
    const cas = [
        ["avertie.ged", "0 HEAD\n1 GEDC\n2 VERS 5.5\n0 @I1@ INDI\n1 RETI\n2 DATE 11 NIVO 0006\n0 TRLR\n",
            "31 décembre 1797",
            "Avertissement : mois républicain sans « @#DFRENCH R@ » : GEDCOM y lit une date grégorienne"],
        ["coquille.txt", "vu 18 brumaire an Il\n", "8 novembre 1793",
            "Avertissement : lu malgré une coquille : « an Il »"],
    ];
    for (const [nom, octets, reponse, etat] of cas) {
        const f = path.join(temp, nom);
        fs.writeFileSync(f, octets);
        await ouvrirFichier(page, f);
        const lignes = await lignesDuTableau();
        assert.equal(lignes.length, 1, nom);
        assert.deepEqual([lignes[0][2], lignes[0][3]], [reponse, etat], nom);
    }
});

test("a GEDCOM file: the Où column, and the copy the native program writes", async () => {
    await ouvrirFichier(page, path.join(fixtures, "arbre.ged"));
    const tete = await page.$$eval("#liste thead th", (ths) => ths.map((t) => t.textContent));
    assert.deepEqual(tete.map((t) => t.replace(/[ ▲▼]+$/, "")), ["Ligne", "Texte", "Réponse", "État", "Où"]);
    const attendu = lancerNatif(["-f", "prose", "gedcom", "arbre.ged"]).toString().trim().split("\n")
        .map((l) => l.split("\t"));
    assert.deepEqual((await lignesDuTableau()).map((l) => [l[0], l[1], l[4]]), attendu.map((a) => [a[0], a[1], a[3]]));
    // A span's tooltip gives both its ends in both calendars.
    await page.mouse.move(0, 0);
    await page.hover("#texte mark:nth-of-type(4)");
    await page.waitForFunction(() => document.querySelector("#bulle").textContent.startsWith("du "));
    assert.match(await page.$eval("#bulle", (b) => b.textContent),
        /^du primidi 1er frimaire an VIII, .* vendredi 22 novembre 1799\nau quintidi 5 nivôse an VIII, .* jeudi 26 décembre 1799$/);
    const copie = await telecharge("arbre-annote.ged", () => page.click("#enregistrer"));
    const sortie = path.join(temp, "copie.ged");
    spawnSync(natif, ["gedcom", "--annoter", sortie, "arbre.ged"], { cwd: fixtures });
    assert.ok(copie.equals(fs.readFileSync(sortie)), "copie GEDCOM annotée");
});

test("a long document is read in a worker: the page answers meanwhile, and Annuler keeps the one shown", async () => {
    const long = path.join(temp, "long.txt");
    const bloc = "Le 24 messidor an II, vu l'arrêté du 18 brumaire an VIII (9 novembre 1799), à Paris.\n";
    fs.writeFileSync(long, bloc.repeat(120000)); // 10 MB
    await (await page.$("#fichier")).uploadFile(long);
    await page.waitForSelector("#avancement:not([hidden])");
    // The converter answers while the worker reads.
    await (await bouton("Effacer")).click();
    await taper(1, "ther");
    assert.equal((await valeurs())[1], "Thermidor");
    assert.equal(await page.$eval("#avancement", (e) => e.hidden), false, "the reading was still going on");
    await page.waitForFunction(() => document.querySelector("#barre").value > 0);
    await (await bouton("Annuler")).click();
    assert.equal(await page.$eval("#avancement", (e) => e.hidden), true);
    assert.match(await page.$eval("#etat-document", (e) => e.textContent), /Lecture annulée\. « arbre\.ged » reste affiché\./);
    assert.equal((await lignesDuTableau()).length, 5);
});

test("nothing is asked of another host, and the policy forbids it", async () => {
    const csp = await page.$eval('meta[http-equiv="Content-Security-Policy"]', (m) => m.content);
    assert.match(csp, /default-src 'none'/);
    assert.match(csp, /connect-src 'none'/);
    const refus = await page.evaluate(() => new Promise((fini) => {
        document.addEventListener("securitypolicyviolation", (e) => fini(e.violatedDirective), { once: true });
        fetch("http://127.0.0.1:9/").catch(() => {});
    }));
    assert.equal(refus, "connect-src");
    const ailleurs = requetes.filter((u) => !/^(file|blob|data):/.test(u));
    assert.deepEqual(ailleurs, []);
    assert.ok(requetes.some((u) => u.endsWith("/ovantel.js")));
});

test("a phone's width: nothing wider than the screen", async () => {
    const telephone = await ouvrir(360);
    await ouvrirFichier(telephone, path.join(fixtures, "acte.txt"));
    const largeur = await telephone.evaluate(() => document.documentElement.scrollWidth);
    assert.ok(largeur <= 360, `largeur ${largeur}`);
    await telephone.close();
});

test("the keyboard alone: from the first field to a conversion, and the dialog dismissed", async () => {
    const p = await ouvrir();
    assert.equal(await p.evaluate(() => document.activeElement.getAttribute("aria-label")), nomsDesChamps[0]);
    for (const touche of ["2", "6", "Tab", "m", "e", "s", "Tab", "I", "I", "Tab", "Tab", "Tab", "Tab", "Tab"])
        await p.keyboard.press(touche);
    assert.equal(await p.evaluate(() => document.activeElement.textContent), "Valider");
    await p.keyboard.press("Enter");
    assert.deepEqual(await p.$$eval('[role="combobox"]', (cs) => cs.map((c) => c.value)),
        ["26", "Messidor", "II", "14", "Juillet", "1794"]);
    await p.keyboard.press("Enter"); // the six fields full: nothing to do, no dialog
    assert.equal(await p.$eval("#boite", (d) => d.open), false);
    await p.close();
});

test("axe-core finds no serious or critical violation, the dialog open or not", async () => {
    await ouvrirFichier(page, path.join(fixtures, "acte.txt"));
    await page.evaluate(sourceAxe);
    const graves = async () => (await page.evaluate(async () => (await axe.run(document)).violations
        .filter((v) => v.impact === "serious" || v.impact === "critical")
        .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`)));
    assert.deepEqual(await graves(), []);
    await (await bouton("Effacer")).click();
    await taper(3, "31");
    await taper(4, "avril");
    await taper(5, "1795");
    await (await bouton("Valider")).click();
    assert.deepEqual(await graves(), []);
    await page.keyboard.press("Enter");
});
