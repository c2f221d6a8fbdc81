// Puts the engine built by Emscripten together with the functions over it: the page in
// site/, the npm package in npm/. Usage: node assembler.mjs WASM_DIR WEB_DIR OUT_DIR
import fs from "node:fs";
import path from "node:path";

const [moteurDir, web, sortie] = process.argv.slice(2);
const lire = (f) => fs.readFileSync(f, "utf8");
const moteur = lire(path.join(moteurDir, "ovantel-convert.js"));
const wasm64 = fs.readFileSync(path.join(moteurDir, "ovantel-convert.wasm")).toString("base64");
const api = lire(path.join(web, "api.js"));
const version = /project\(Ovantel VERSION ([0-9.]+)/.exec(lire(path.join(web, "..", "CMakeLists.txt")))[1];

// One function whose text is the whole engine, so that the page's worker can be made from it
// without fetching anything (a page opened from file:// may fetch nothing).
const source = `function ovantelSource() {\n${moteur}\n${api}\n` +
    `return ovantelSurMoteur(OvantelMoteur, "${wasm64}");\n}\n`;

function ecrire(f, contenu) {
    fs.mkdirSync(path.dirname(f), { recursive: true });
    fs.writeFileSync(f + ".tmp", contenu);
    fs.renameSync(f + ".tmp", f);
}

const site = path.join(sortie, "site");
fs.rmSync(site, { recursive: true, force: true });
ecrire(path.join(site, "ovantel.js"), `"use strict";\n${source}window.ovantel = ovantelSource();\n`);
for (const f of fs.readdirSync(path.join(web, "site")))
    ecrire(path.join(site, f), fs.readFileSync(path.join(web, "site", f)));

const npm = path.join(sortie, "npm");
fs.rmSync(npm, { recursive: true, force: true });
ecrire(path.join(npm, "ovantel.mjs"),
    `${source}const ovantel = ovantelSource();\nexport default ovantel;\n` +
    `export const { pret, convertir, lire, trouver, annoter, gedcom, annoterGedcom } = ovantel;\n`);
for (const f of fs.readdirSync(path.join(web, "npm")))
    ecrire(path.join(npm, f), fs.readFileSync(path.join(web, "npm", f)));
const paquet = JSON.parse(lire(path.join(web, "npm", "package.json")));
ecrire(path.join(npm, "package.json"), JSON.stringify({ ...paquet, version }, null, 2) + "\n");
console.log(`${site}\n${npm} (ovantel ${version})`);
