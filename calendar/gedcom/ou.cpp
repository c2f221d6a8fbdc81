#include "gedcom/ou.h"

#include <algorithm>
#include <functional>

#include "gedcom/encodage.h"
#include "gedcom/evenements.h"

namespace calendar {

namespace {

// "de Louis Capet", "d'Élisabeth Vigée".
std::string_view De(std::string_view nom) {
    const bool voyelle = std::string_view("AEIOUaeiou").find(nom.front()) != std::string::npos ||
                         nom.starts_with("\xC3\x89") || nom.starts_with("\xC3\x88");
    return voyelle ? "d'" : "de ";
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
        qui.nom = Resserrer(std::move(qui.nom));
    }
    return qui;
}

std::string Ou(const Qui& qui, const std::string& chemin, const Noms& noms) {
    std::string ou;
    if (const gedcom::Evenement* e = EvenementDe(chemin)) {
        ou = e->nom;
        bool premiere = true;
        const auto ajouter = [&](std::string_view personne) {
            ou.append(premiere ? " " : " et ")
                .append(premiere ? De(personne) : "")
                .append(personne);
            premiere = false;
        };
        if (!qui.nom.empty())
            ajouter(qui.nom);
        for (const std::string& x : qui.conjoints) {
            const std::string_view nom = noms.De(x);
            ajouter(nom.empty() ? std::string_view(x) : nom);
        }
        if (!qui.xref.empty())
            ou.append(" (").append(qui.xref).append(")");
    } else {
        ou = qui.xref;
        ou.append(ou.empty() ? "" : " ").append(chemin);
        ou.append(qui.nom.empty() ? "" : " ").append(qui.nom);
    }
    // A tab in a tag or an xref would end the listing's field; a byte of a tag that is not
    // UTF-8 is shown as U+FFFD, as in any text read.
    return EnUtf8(Resserrer(std::move(ou)), Codage::Utf8);
}

void Retenir(const Enregistrement& e, const Qui& qui, Noms& noms) {
    if (e.lignes.empty() || e.lignes.front().vide ||
        e.Partie(e.lignes.front(), e.lignes.front().etiquette) != "INDI")
        return;
    if (!qui.xref.empty() && !qui.nom.empty())
        noms.Ajouter(qui.xref, qui.nom);
}

std::size_t Noms::Chercher(std::string_view xref, std::size_t empreinte) const {
    const std::size_t masque = cases_.size() - 1;
    for (std::size_t i = empreinte & masque;; i = (i + 1) & masque) {
        const Case& c = cases_[i];
        if (c.xref == 0 ||
            (c.empreinte == empreinte && std::string_view(texte_).substr(c.debut, c.xref) == xref))
            return i;
    }
}

void Noms::Agrandir() {
    std::vector<Case> anciennes(cases_.size() * 2);
    anciennes.swap(cases_);
    for (const Case& c : anciennes)
        if (c.xref != 0)
            cases_[Chercher(std::string_view(texte_).substr(c.debut, c.xref), c.empreinte)] = c;
}

void Noms::Ajouter(std::string_view xref, std::string_view nom) {
    const std::size_t empreinte = std::hash<std::string_view>()(xref);
    Case& c = cases_[Chercher(xref, empreinte)];
    if (c.xref != 0 || xref.empty())
        return;
    c = {empreinte, static_cast<std::uint32_t>(texte_.size()),
         static_cast<std::uint32_t>(xref.size()), static_cast<std::uint32_t>(nom.size())};
    texte_.append(xref).append(nom);
    if (++pris_ * 2 > cases_.size())
        Agrandir();
}

std::string_view Noms::De(std::string_view xref) const {
    const Case& c = cases_[Chercher(xref, std::hash<std::string_view>()(xref))];
    return c.xref == 0 ? std::string_view()
                       : std::string_view(texte_).substr(c.debut + c.xref, c.nom);
}

} // namespace calendar
