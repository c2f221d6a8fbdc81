// What every part of the page uses: the engine (ovantel.js) and a few helpers. The page's
// scripts are classic ones, run in the order index.html lists them and sharing one scope: a
// page opened from file:// may not load modules.
"use strict";

const $ = (id) => document.getElementById(id);
const ovantel = window.ovantel;

// A count as the document window writes it (QLocale's French): its digits in groups of three,
// a narrow no-break space between them.
function nombre(n) {
    return String(n).replace(/\B(?=(\d{3})+(?!\d))/g, "\u202F");
}

function telecharger(octets, nom, type) {
    const url = URL.createObjectURL(new Blob([octets], { type }));
    const a = document.createElement("a");
    a.href = url;
    a.download = nom;
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
}
