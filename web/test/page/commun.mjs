// What the page's tests share: headless Chromium, the page opened from file:// as a newcomer
// opens it, and the steps the tests take on it. Each test file calls preparer() once, then uses
// `page`, opened anew for that file.
// Environment: OVANTEL_SITE, OVANTEL_MODULES (npm packages), OVANTEL_FIXTURES, OVANTEL_CONVERT.
import { before, after } from "node:test";
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { execFileSync, spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

const exiger = createRequire(path.resolve(process.env.OVANTEL_MODULES, "package.json"));
const puppeteer = exiger("puppeteer-core");
export const sourceAxe = fs.readFileSync(exiger.resolve("axe-core/axe.min.js"), "utf8");
export const site = path.resolve(process.env.OVANTEL_SITE);
export const fixtures = path.resolve(process.env.OVANTEL_FIXTURES);
export const natif = path.resolve(process.env.OVANTEL_CONVERT);
const adresse = "file://" + path.join(site, "index.html");
export const temp = fs.mkdtempSync(path.join(os.tmpdir(), "ovantel-page-"));
const telechargements = path.join(temp, "telechargements");
fs.mkdirSync(telechargements);

let navigateur;
export let page;
export const requetes = []; // every address the pages opened by ouvrir() asked for

function chromium() {
    const chemin = execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
    assert.ok(chemin, "chromium introuvable");
    return chemin;
}

export function preparer() {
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
}

// A page of its own, from file:// unless `url` says otherwise.
export async function ouvrir(largeur = 1100, url = adresse) {
    const p = await navigateur.newPage();
    await p.setViewport({ width: largeur, height: 900 });
    if (url === adresse) p.on("request", (r) => requetes.push(r.url()));
    p.on("pageerror", (e) => assert.fail("erreur dans la page : " + e.message));
    await p.goto(url);
    await p.waitForSelector("body[data-pret=oui]");
    return p;
}

export const nomsDesChamps = ["Jour du calendrier républicain", "Mois du calendrier républicain",
    "An du calendrier républicain", "Jour du calendrier grégorien", "Mois du calendrier grégorien",
    "An du calendrier grégorien"];
export const champ = (i) => page.$(`aria/${nomsDesChamps[i]}[role="combobox"]`);
export const valeurs = (p = page) => p.$$eval('[role="combobox"]', (cs) => cs.map((c) => c.value));

export async function taper(i, texte) {
    const c = await champ(i);
    await c.focus();
    await page.keyboard.type(texte);
}

export async function bouton(nom) {
    const b = await page.$(`aria/${nom}[role="button"]`);
    assert.ok(b, `bouton « ${nom} »`);
    return b;
}

export function lancerNatif(args) {
    return spawnSync(natif, args, { cwd: fixtures }).stdout;
}

export async function ouvrirFichier(p, fichier) {
    await p.$eval("#etat-document", (e) => { e.textContent = ""; });
    await (await p.$("#fichier")).uploadFile(fichier);
    await p.waitForFunction(() => {
        const t = document.querySelector("#etat-document").textContent;
        return t !== "" && !t.startsWith("Lecture de");
    });
}

// The rows of the list, as shown.
export const lignesDuTableau = () => page.$$eval("#liste tbody tr",
    (trs) => trs.map((tr) => [...tr.cells].map((c) => c.textContent)));

// The file named `nom` that `action` downloads.
export async function telecharge(nom, action) {
    const f = path.join(telechargements, nom);
    fs.rmSync(f, { force: true });
    await action();
    for (let k = 0; k < 100 && !fs.existsSync(f); k++) await new Promise((r) => setTimeout(r, 50));
    return fs.readFileSync(f);
}
