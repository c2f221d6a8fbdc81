// Documents on the page in headless Chromium, through the file input: their dates marked and
// listed as the document window lists them, the list sorted, filtered and exported, the copy
// compared with the native program's, and the worker with its "Annuler".
import { test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { spawnSync } from "node:child_process";
import { preparer, page, taper, valeurs, bouton, fixtures, temp, natif, lancerNatif, ouvrirFichier,
    lignesDuTableau, telecharge } from "./commun.mjs";

preparer();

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
    // Counted as the document window counts: "3 000 dates trouvées", a narrow no-break space.
    assert.equal(await page.$eval("#etat-document", (e) => e.textContent), "« registre-long.txt » : 3\u202F000 dates.");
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

test("a text in UTF-16 read and copied as the native program does; a text holding the null character refused", async () => {
    // As Windows' Notepad writes it, either way round: its mark, CR LF, a character of two units.
    const texte = "Le 26 messidor an II, acte \u{1F4DC} du 3 nivôse an III.\r\nVu le 12 nivôse an XIV.\r\n";
    const le = Buffer.from(texte, "utf16le");
    for (const [nom, octets] of [["le.txt", Buffer.concat([Buffer.from([0xff, 0xfe]), le])],
        ["be.txt", Buffer.concat([Buffer.from([0xfe, 0xff]), Buffer.from(le).swap16()])]]) {
        const f = path.join(temp, nom);
        fs.writeFileSync(f, octets);
        await ouvrirFichier(page, f);
        const attendu = spawnSync(natif, ["-f", "prose", "trouver", f]).stdout.toString().trim().split("\n")
            .map((l) => l.split("\t"));
        assert.deepEqual((await lignesDuTableau()).map((l) => [l[0], l[1]]), attendu.map((a) => [a[0], a[2]]), nom);
        assert.deepEqual(await page.$$eval("#texte mark", (ms) => ms.map((m) => m.textContent)),
            ["26 messidor an II", "3 nivôse an III", "12 nivôse an XIV"], nom);
        assert.equal(await page.$eval("#texte", (t) => t.textContent), texte.replace(/\r\n/g, "\n"), nom);
        const copie = await telecharge(nom.replace(".txt", "-annote.txt"), () => page.click("#enregistrer"));
        assert.ok(copie.equals(spawnSync(natif, ["annoter", f]).stdout), nom + " : copie annotée");
    }
    // The null character, in UTF-8 or in UTF-16 without its mark: as the native program says.
    for (const octets of [Buffer.from("3\0 nivose an III\n", "latin1"), Buffer.from("le 26 messidor an II", "utf16le")]) {
        const f = path.join(temp, "nul.txt");
        fs.writeFileSync(f, octets);
        await ouvrirFichier(page, f);
        assert.equal(await page.$eval("#etat-document", (e) => e.textContent),
            "« nul.txt » ne peut être lu : ce n'est pas un texte : il contient des octets nuls.");
        assert.match(spawnSync(natif, ["trouver", f]).stderr.toString(), /ce n'est pas un texte : il contient des octets nuls/);
    }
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

test("the list exported: what the file holds that a spreadsheet would run is written as text", async () => {
    await ouvrirFichier(page, path.join(fixtures, "formules.ged"));
    assert.equal((await lignesDuTableau())[0][1], "@#DFRENCH R@ 26 MESS 2", "shown as it is");
    const csv = (await telecharge("formules-dates.csv", () => page.click("#exporter"))).toString("utf8");
    for (const attendu of ["\r\n8;'@#DFRENCH R@ 26 MESS 2;14 juillet 1794;Converti;Naissance de Jean Roux (@I1@)\r\n",
        "\r\n10;'-@#DFRENCH R@ 31 VENT 2;;", "\r\n12;'+1 VEND 3;;", "\r\n14;'=1+1 MESS 2;;",
        "\r\n16;'@#DFRENCH R@ 18 BRUM 8;9 novembre 1799;Converti;\"'=SOMME(1;2).DATE\"\r\n"])
        assert.ok(csv.includes(attendu), attendu);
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
