// The page against the native program, in one run: convertir over every day of the period both
// ways, and trouver over a 10 MB register-style text, each the best of a few runs; then the
// site's size, gzipped. The page is measured in headless Chromium, the package under node.
// Usage: node web/bench.mjs [OVANTEL_CONVERT [BUILD_WEB]] (defaults: build/cli/ovantel-convert,
// build-web). Goals: at most 2× the native time, the site at most 300 KB gzipped.
import { spawnSync, execFileSync } from "node:child_process";
import { createRequire } from "node:module";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";

const racine = path.resolve(path.dirname(new URL(import.meta.url).pathname), "..");
const natif = path.resolve(process.argv[2] || path.join(racine, "build/cli/ovantel-convert"));
const web = path.resolve(process.argv[3] || path.join(racine, "build-web"));
const RUNS = 5;

const MOIS_GREG = ["janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août",
    "septembre", "octobre", "novembre", "décembre"];

// Every day of the period both ways: the Gregorian days, then the same days in the Republican
// calendar as the native program names them.
function chaqueJour() {
    const greg = [];
    for (let t = Date.UTC(1792, 8, 22); t <= Date.UTC(1805, 11, 31); t += 86400000) {
        const d = new Date(t);
        greg.push(`greg ${d.getUTCDate()} ${MOIS_GREG[d.getUTCMonth()]} ${d.getUTCFullYear()}`);
    }
    const rep = spawnSync(natif, [], { input: greg.join("\n") + "\n" }).stdout.toString()
        .trim().split("\n").map((l) => "rep " + l);
    return greg.concat(rep).join("\n") + "\n";
}

function registre(octets) {
    const acte = fs.readFileSync(path.join(racine, "tests/registres/acte.txt"), "utf8");
    return acte.repeat(Math.ceil(octets / Buffer.byteLength(acte)));
}

function meilleur(faire) {
    let m = Infinity;
    for (let k = 0; k < RUNS; k++) {
        const t = process.hrtime.bigint();
        faire();
        m = Math.min(m, Number(process.hrtime.bigint() - t) / 1e6);
    }
    return m;
}

const lignes = chaqueJour();
const texte = registre(10 << 20);
const dossier = fs.mkdtempSync(path.join(os.tmpdir(), "ovantel-bench-"));
const fichier = path.join(dossier, "registre.txt");
fs.writeFileSync(fichier, texte);

// The native program as a process, started and ended each time.
const natifJours = meilleur(() => spawnSync(natif, [], { input: lignes, maxBuffer: 1 << 28 }));
const natifTrouver = meilleur(() => spawnSync(natif, ["trouver", fichier], { maxBuffer: 1 << 30 }));

const ovantel = (await import(path.join(web, "npm/ovantel.mjs"))).default;
await ovantel.pret;
const nodeJours = meilleur(() => ovantel.convertir(lignes));
const nodeTrouver = meilleur(() => ovantel.trouver(texte));

// The page's own window.ovantel, in headless Chromium.
const exiger = createRequire(path.join(web, "modules/package.json"));
const puppeteer = exiger("puppeteer-core");
const args = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync"];
if (process.getuid() === 0) args.push("--no-sandbox");
const navigateur = await puppeteer.launch({ headless: true, args, userDataDir: path.join(dossier, "profil"),
    executablePath: execFileSync("sh", ["-c", "command -v chromium"]).toString().trim() });
const page = await navigateur.newPage();
await page.goto("file://" + path.join(web, "site/index.html"));
await page.waitForSelector("body[data-pret=oui]");
const [pageJours, pageTrouver] = await page.evaluate((lignes, texte, runs) => {
    const octets = new TextEncoder().encode(texte);
    const m = (f) => { let b = Infinity; for (let k = 0; k < runs; k++) { const t = performance.now(); f(); b = Math.min(b, performance.now() - t); } return b; };
    return [m(() => window.ovantel.convertir(lignes)), m(() => window.ovantel.trouver(octets))];
}, lignes, texte, RUNS);
await navigateur.close();
fs.rmSync(dossier, { recursive: true, force: true });

const site = path.join(web, "site");
let brut = 0, gz = 0;
for (const f of fs.readdirSync(site)) {
    const o = fs.readFileSync(path.join(site, f));
    brut += o.length;
    gz += zlib.gzipSync(o, { level: 9 }).length;
}

const ligne = (quoi, n, c, p) => console.log(`${quoi.padEnd(34)} natif ${n.toFixed(0).padStart(6)} ms   ` +
    `node ${c.toFixed(0).padStart(6)} ms (${(c / n).toFixed(2)}×)   Chromium ${p.toFixed(0).padStart(6)} ms (${(p / n).toFixed(2)}×)`);
console.log(`Meilleur de ${RUNS} ; le natif est un processus lancé à chaque fois.`);
ligne(`convertir, ${lignes.split("\n").length - 1} lignes`, natifJours, nodeJours, pageJours);
ligne(`trouver, ${(Buffer.byteLength(texte) / 1048576).toFixed(1)} Mo`, natifTrouver, nodeTrouver, pageTrouver);
console.log(`site : ${(brut / 1024).toFixed(0)} Ko, ${(gz / 1024).toFixed(0)} Ko compressé (gzip -9) ; objectif 300 Ko`);
