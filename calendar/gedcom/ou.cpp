#include "gedcom/ou.h"

#include <algorithm>

#include "gedcom/encodage.h"
#include "gedcom/evenements.h"

namespace calendar {

namespace {

// "de Louis Capet", "d'Élisabeth Vigée".
std::string De(const std::string& nom) {
    const bool voyelle = std::string_view("AEIOUaeiou").find(nom.front()) != std::string::npos ||
                         nom.starts_with("\xC3\x89") || nom.starts_with("\xC3\x88");
    return std::string(voyelle ? "d'" : "de ").append(nom);
}

// The French name of the event a date's path "INDI.BIRT.DATE" stands under, if any.
const gedcom::Evenement* EvenementDe(std::string_view chemin) {
    const auto point = chemin.find('.');
    if (point == std::string_view::npos || !chemin.ends_with(".DATE"))
        return nullptr;
    const std::string_view tag = chemin.substr(point + 1, chemin.size() - point - 1 - 5);
    const auto e = std::find_if(gedcom::kEvenements.begin(), gedcom::kEvenements.end(),
                                [tag](const gedcom::Evenement& x) { return x.tag == tag; });
    return e == gedcom::kEvenements.end() ? nullptr : &*e;
}

} // namespace

Qui DuRecord(const Enregistrement& e, const Entete& t) {
    Qui qui;
    for (const LigneGedcom& l : e.lignes) {
        if (l.vide)
            continue;
        if (l.niveau == 0)
            qui.xref = Utf8(t, e.Partie(l, l.xref));
        if (l.niveau != 1)
            continue;
        const std::string_view tag = e.Partie(l, l.etiquette);
        if (tag == "HUSB" || tag == "WIFE")
            qui.conjoints.push_back(Resserrer(Utf8(t, e.Partie(l, l.valeur))));
        if (tag != "NAME" || !qui.nom.empty())
            continue;
        qui.nom = Utf8(t, e.Partie(l, l.valeur));
        std::erase(qui.nom, '/');
        qui.nom = Resserrer(qui.nom);
    }
    return qui;
}

std::string Ou(const Qui& qui, const std::string& chemin, const Noms& noms) {
    std::string ou;
    if (const gedcom::Evenement* e = EvenementDe(chemin)) {
        std::vector<std::string> personnes;
        if (!qui.nom.empty())
            personnes.push_back(qui.nom);
        for (const std::string& x : qui.conjoints) {
            const auto nom = noms.find(x);
            personnes.push_back(nom != noms.end() && !nom->second.empty() ? nom->second : x);
        }
        ou = e->nom;
        for (std::size_t i = 0; i < personnes.size(); ++i)
            ou.append(i == 0 ? " " : " et ").append(i == 0 ? De(personnes[i]) : personnes[i]);
        if (!qui.xref.empty())
            ou.append(" (").append(qui.xref).append(")");
    } else {
        ou = qui.xref;
        ou.append(ou.empty() ? "" : " ").append(chemin);
        ou.append(qui.nom.empty() ? "" : " ").append(qui.nom);
    }
    // A tab in a tag or an xref would end the listing's field; a byte of a tag that is not
    // UTF-8 is shown as U+FFFD, as in any text read.
    return EnUtf8(Resserrer(ou), Codage::Utf8);
}

void Retenir(const Enregistrement& e, const Qui& qui, Noms& noms) {
    if (e.lignes.empty() || e.lignes.front().vide ||
        e.Partie(e.lignes.front(), e.lignes.front().etiquette) != "INDI")
        return;
    if (!qui.xref.empty() && !qui.nom.empty())
        noms.emplace(qui.xref, qui.nom);
}

} // namespace calendar
