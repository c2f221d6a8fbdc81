// The page's documents: a text or a GEDCOM file read as the document window reads it, every date
// found with its place in the text shown, and the tooltip of each.

#include <emscripten.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "date/arithmetic.h"
#include "document/gedcom_document.h"
#include "document/places.h"
#include "document/text_document.h"
#include "json.h"
#include "records/format.h"
#include "table/csv.h"
#include "text/fichier_texte.h"

using namespace calendar;

namespace {

// The page's progress bar: `fait` of `total` bytes read.
EM_JS(void, Avancer, (double fait, double total), {
    if (Module["avancement"])
        Module["avancement"](fait, total);
});

// What the page calls each outcome of a date found.
const char* EtatEcrit(Issue issue) {
    switch (issue) {
    case Issue::Convertie:
        return "converti";
    case Issue::Avertissement:
        return "avertissement";
    case Issue::Refusee:
    case Issue::Illisible:
        break;
    }
    return "refuse";
}

// Each line end shown as one "\n", and each finding's start and end in UTF-16 units of that text,
// as a browser counts them.
std::string Montre(std::string_view utf8, const std::vector<Trouvaille>& trouvailles,
                   std::vector<std::pair<int, int>>& places) {
    places = PlacesUtf16(utf8, trouvailles);
    std::string sortie;
    sortie.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n')
            continue;
        sortie.push_back(c == '\r' ? '\n' : c);
    }
    return sortie;
}

// The days a finding names, as the Gregorian year, month and day indexes of its first and its
// last day: what the list sorts by, and what its tooltip is written from.
std::string Jours(const std::optional<Plage>& jours) {
    if (!jours)
        return "null";
    std::string out = "[";
    for (const Jour* j : {&jours->premier, &jours->dernier})
        for (int v : {j->greg.an, j->greg.mois, j->greg.jour})
            out += (out.size() > 1 ? "," : "") + std::to_string(v);
    return out + "]";
}

Jour DeGregorien(int an, int mois, int jour) {
    const DateGreg greg{jour, mois, an};
    return {VersRepublicain(greg), greg, Calendrier::Gregorien};
}

// "du sextidi …", "de l'octidi …": as `complet` writes the ends of a span.
std::string Extremite(const Jour& jour, std::string_view devant, std::string_view elide) {
    const std::string complet = Ecrire(jour, Format::Complet);
    const bool voyelle = std::string_view("aeiou").find(complet.front()) != std::string_view::npos;
    return std::string(voyelle ? elide : devant) + complet;
}

std::string EnJson(bool gedcom, std::string_view utf8, const std::vector<Trouvaille>& trouvailles) {
    std::vector<std::pair<int, int>> places;
    const std::string texte = Montre(utf8, trouvailles, places);
    std::string out = "{\"gedcom\":";
    out += gedcom ? "true" : "false";
    out += ",\"texte\":";
    Json(out, texte);
    out += ",\"trouvailles\":[";
    for (std::size_t i = 0; i < trouvailles.size(); ++i) {
        const Trouvaille& t = trouvailles[i];
        out += i ? ",{" : "{";
        out += "\"ligne\":" + std::to_string(t.ligne) + ",\"colonne\":" + std::to_string(t.colonne);
        out += ",\"debut\":" + std::to_string(places[i].first);
        out += ",\"fin\":" + std::to_string(places[i].second);
        out += ",\"etat\":\"" + std::string(EtatEcrit(t.issue)) + "\",\"texte\":";
        Json(out, t.texte);
        out += ",\"reponse\":";
        Json(out, t.issue == Issue::Convertie || t.issue == Issue::Avertissement
                      ? ReponseMontree(t, Format::Prose)
                      : t.reponse);
        out += ",\"raison\":";
        Json(out, t.issue == Issue::Avertissement
                      ? std::string(CouperAvertissement(t.reponse).raison)
                      : std::string());
        out += ",\"ou\":";
        Json(out, t.ou);
        out += ",\"jours\":" + Jours(t.jours) + "}";
    }
    return out + "]}";
}

// {"erreur": why the document cannot be read}.
std::string Erreur(std::string_view raison) {
    std::string out = "{\"erreur\":";
    Json(out, raison);
    return out + "}";
}

std::string g_reponse;

const char* Rendre(std::string s) {
    g_reponse = std::move(s);
    return g_reponse.c_str();
}

} // namespace

extern "C" {

// The document's `n` bytes, read as GEDCOM when they look like it or `nomGed` (the file's name
// ends in .ged): {"gedcom", "texte", "trouvailles": [...]} with each answer in prose, or
// {"erreur": why it cannot be read}.
const char* ovantel_document(const char* octets, int n, int nomGed) {
    const std::string_view o(octets, static_cast<std::size_t>(n));
    const Progression suivre = [](std::size_t fait, std::size_t total) {
        Avancer(static_cast<double>(fait), static_cast<double>(total));
        return true;
    };
    const bool gedcom = EstGedcom(o) || nomGed;
    if (!gedcom) {
        if (ContientNul(o, CodageDe(o)))
            return Rendre(Erreur(kOctetsNuls));
        const TexteLu lu = TrouverDansTexte(o, Format::Prose, suivre);
        return Rendre(EnJson(false, lu.utf8, lu.trouvailles));
    }
    auto lu = LireGedcom(o, Format::Prose, suivre);
    if (const auto* e = std::get_if<ErreurGedcom>(&lu))
        return Rendre(
            Erreur((e->ligne > 0 ? "ligne " + std::to_string(e->ligne) + " : " : "") + e->raison));
    const auto& g = std::get<GedcomLu>(lu);
    return Rendre(EnJson(true, g.utf8, g.trouvailles));
}

// The days of a tooltip, from the values "jours" gives: one day as `-f complet` writes it, a
// span as "du …" and "au …" on two lines.
const char* ovantel_jours(int an1, int mois1, int jour1, int an2, int mois2, int jour2) {
    const Jour premier = DeGregorien(an1, mois1, jour1);
    const Jour dernier = DeGregorien(an2, mois2, jour2);
    if (premier == dernier)
        return Rendre(Ecrire(premier, Format::Complet));
    return Rendre(Extremite(premier, "du ", "de l'") + "\n" + Extremite(dernier, "au ", "à l'"));
}

// The list as the document window exports it: `n` cells of `tailles[i]` bytes each, one after the
// other in `octets`, `colonnes` to a row, its titles first. Its length is ovantel_taille()'s.
const char* ovantel_liste(const char* octets, const int* tailles, int n, int colonnes) {
    std::string csv(kDebutDeListe);
    std::vector<std::string_view> ligne;
    for (int i = 0; i < n; ++i) {
        ligne.emplace_back(octets, static_cast<std::size_t>(tailles[i]));
        octets += tailles[i];
        if (static_cast<int>(ligne.size()) == colonnes) {
            csv += LigneDeListe(ligne);
            ligne.clear();
        }
    }
    return Rendre(std::move(csv));
}

// The length of the last answer, in bytes.
int ovantel_taille() {
    return static_cast<int>(g_reponse.size());
}

} // extern "C"
