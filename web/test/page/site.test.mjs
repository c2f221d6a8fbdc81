// The page as a whole in headless Chromium: no request to another host, a phone's width, the
// keyboard alone, axe-core, and the same page over http.
import { test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import { preparer, page, ouvrir, requetes, nomsDesChamps, taper, bouton, site, fixtures, sourceAxe,
    ouvrirFichier, valeurs } from "./commun.mjs";

preparer();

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

test("over http, as a static host serves it: the same page, converter and documents", async () => {
    const types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css" };
    const serveur = http.createServer((requete, reponse) => {
        const f = path.join(site, path.basename(new URL(requete.url, "http://h").pathname) || "index.html");
        if (!fs.existsSync(f)) return reponse.writeHead(404).end();
        reponse.writeHead(200, { "Content-Type": types[path.extname(f)] || "application/octet-stream" });
        reponse.end(fs.readFileSync(f));
    });
    await new Promise((fini) => serveur.listen(0, "127.0.0.1", fini));
    try {
        const p = await ouvrir(1100, `http://127.0.0.1:${serveur.address().port}/`);
        for (const [i, texte] of [[3, "14"], [4, "juil"], [5, "1794"]]) {
            await p.focus(`#champ-${i}`);
            await p.keyboard.type(texte);
        }
        await p.click("#valider");
        assert.deepEqual((await valeurs(p)).slice(0, 3), ["26", "Messidor", "II"]);
        await ouvrirFichier(p, path.join(fixtures, "acte.txt"));
        assert.match(await p.$eval("#etat-document", (e) => e.textContent), /« acte\.txt » : 6 dates/);
        await p.close();
    } finally {
        serveur.close();
    }
});
