// The page's converter in headless Chromium: the six fields as the converter window's, their
// lists and completion, a pasted date, a refusal's dialog, and a date as written.
import { test } from "node:test";
import assert from "node:assert/strict";
import { preparer, page, champ, valeurs, taper, bouton } from "./commun.mjs";

preparer();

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
        ["   ", ""], // blanks alone: no answer, and none of the command line's usage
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
