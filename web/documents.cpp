// The page's documents: a text or a GEDCOM file read as the document window reads it, every date
// found with its place in the text shown, and the tooltip of each.

#include <emscripten.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "document/gedcom_document.h"
#include "document/text_document.h"
#include "json.h"
#include "reader/answer.h"

using namespace calendar;

namespace {

// The page's progress bar: `fait` of `total` bytes read.
EM_JS(void, Avancer, (double fait, double total), {
    if (Module["avancement"])
        Module["avancement"](fait, total);
});

const char* kEtats[] = {"converti", "refuse", "avertissement"};

// Each line end shown as one "\n", and each finding's start and end in UTF-16 units of that text,
// as a browser counts them.
std::string Montre(std::string_view utf8, const std::vector<Trouvaille>& trouvailles,
                   std::vector<std::pair<int, int>>& places) {
    places.assign(trouvailles.size(), {0, 0});
    std::vector<std::pair<std::size_t, int*>> reperes;
    for (std::size_t i = 0; i < trouvailles.size(); ++i) {
        reperes.emplace_back(trouvailles[i].debut, &places[i].first);
        reperes.emplace_back(trouvailles[i].debut + trouvailles[i].longueur, &places[i].second);
    }
    std::sort(reperes.begin(), reperes.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string sortie;
    sortie.reserve(utf8.size());
    int unites = 0;
    std::size_t r = 0;
    for (std::size_t i = 0; i <= utf8.size(); ++i) {
        for (; r < reperes.size() && reperes[r].first <= i; ++r)
            *reperes[r].second = unites;
        if (i == utf8.size())
            break;
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n')
            continue;
        sortie.push_back(c == '\r' ? '\n' : static_cast<char>(c));
        if ((c & 0xC0) != 0x80)
            unites += c >= 0xF0 ? 2 : 1;
    }
    return sortie;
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
        out += ",\"etat\":\"" + std::string(kEtats[static_cast<int>(t.etat)]) + "\",\"texte\":";
        Json(out, t.texte);
        out += ",\"reponse\":";
        Json(out, t.reponse);
        out += ",\"ou\":";
        Json(out, t.ou);
        out += "}";
    }
    return out + "]}";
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
        if (o.find('\0') != std::string_view::npos)
            return Rendre("{\"erreur\":\"ce n'est pas un texte : il contient des octets nuls\"}");
        const TexteLu lu = TrouverDansTexte(o, Format::Prose, suivre);
        return Rendre(EnJson(false, lu.utf8, lu.trouvailles));
    }
    auto lu = LireGedcom(o, Format::Prose, suivre);
    if (const auto* e = std::get_if<ErreurGedcom>(&lu)) {
        std::string out = "{\"erreur\":";
        Json(out, (e->ligne > 0 ? "ligne " + std::to_string(e->ligne) + " : " : "") + e->raison);
        return Rendre(out + "}");
    }
    const auto& g = std::get<GedcomLu>(lu);
    return Rendre(EnJson(true, g.utf8, g.trouvailles));
}

// A date's tooltip: the whole date in both calendars, as -f complet writes it.
const char* ovantel_bulle(const char* texte) {
    std::string complet;
    RepondreLecture(texte, Format::Complet, complet);
    return Rendre(std::move(complet));
}

} // extern "C"
