// The README's picture of the page: 14 Juillet 1794 converted, a date as written read, and the
// register extract of the tests opened, in headless Chromium.
// Usage: node web/capture.mjs [BUILD_WEB [PNG]] (defaults: build-web, docs/web.png).
import { execFileSync } from "node:child_process";
import { createRequire } from "node:module";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

const racine = path.resolve(path.dirname(new URL(import.meta.url).pathname), "..");
const web = path.resolve(process.argv[2] || path.join(racine, "build-web"));
const png = path.resolve(process.argv[3] || path.join(racine, "docs/web.png"));
const exiger = createRequire(path.join(web, "modules/package.json"));
const puppeteer = exiger("puppeteer-core");
const profil = fs.mkdtempSync(path.join(os.tmpdir(), "ovantel-capture-"));
const args = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--lang=fr-FR", "--hide-scrollbars"];
if (process.getuid() === 0) args.push("--no-sandbox");
const navigateur = await puppeteer.launch({ headless: true, args, userDataDir: profil,
    executablePath: execFileSync("sh", ["-c", "command -v chromium"]).toString().trim() });
try {
    const page = await navigateur.newPage();
    await page.setViewport({ width: 1000, height: 900 });
    await page.goto("file://" + path.join(web, "site/index.html"));
    await page.waitForSelector("body[data-pret=oui]");
    for (const [i, texte] of [[3, "14"], [4, "juil"], [5, "1794"]]) {
        await page.focus(`#champ-${i}`);
        await page.keyboard.type(texte);
    }
    await page.click("#valider");
    await page.type("#date-ecrite", "le 18 brumaire an VIII (9 novembre 1799)");
    await page.keyboard.press("Enter");
    await (await page.$("#fichier")).uploadFile(path.join(racine, "tests/registres/acte.txt"));
    await page.waitForSelector("#resultat:not([hidden])");
    await page.hover("#texte mark:nth-of-type(3)");
    await page.mouse.move(0, 0);
    await page.focus("#liste tbody tr:nth-child(4) button");
    await page.keyboard.press("Enter");
    await page.screenshot({ path: png, fullPage: true });
} finally {
    await navigateur.close();
    fs.rmSync(profil, { recursive: true, force: true });
}
console.log(png);
