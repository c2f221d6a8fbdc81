#include <span>

#include "date/arithmetic.h"
#include "date/tables.h"
#include "reader/analysis.h"
#include "records/day_names.h"
#include "records/number_words.h"
#include "text/folding.h"
#include "text/text.h"

namespace calendar::lecteur {

namespace {

// None for a day that does not exist, which the command refuses later.
std::optional<int> Decade(const DateLue& d) {
    const DateRep rep{*d.jour, *d.mois, 1};
    if (*d.mois == kComplementaire || !Existe(rep))
        return std::nullopt;
    return JourDeLaDecade(rep);
}

std::optional<int> Semaine(const DateLue& d) {
    return JourDeLaSemaine(DateGreg{*d.jour, *d.mois, d.an});
}

} // namespace

// "le 26 messidor an II", "le 1er janvier 1800": a day whose month exists.
std::string Ecrite(const DateLue& d) {
    const int jour = *d.jour;
    std::string s =
        "le " + (jour == 1 ? std::string("1er") : std::to_string(jour)) + ' ' + NomMois(d);
    if (d.calendrier == Calendrier::Gregorien)
        return s + ' ' + std::to_string(d.an);
    const std::string romain = nombres::EcrireRomain(d.an);
    return s + " an " + (romain.empty() ? std::to_string(d.an) : romain);
}

std::optional<std::string> NomDuJourFaux(const Texte& t, const DateLue& d, const Element& nom) {
    const bool decade = nom.role == Role::Decade;
    if (decade != (d.calendrier == Calendrier::Republicain))
        return t.Cite(nom) + " ne va pas avec une date " +
               (decade ? "grégorienne" : "républicaine");
    if (!d.jour || !d.mois)
        return "il manque le jour après " + t.Cite(nom);
    if (decade && *d.mois == kComplementaire)
        return "les jours complémentaires n'ont pas de nom de décade";
    const auto vrai = decade ? Decade(d) : Semaine(d);
    if (!vrai || *vrai == nom.valeur)
        return std::nullopt;
    using Noms = std::span<const std::string_view>;
    const Noms noms = decade ? Noms(noms::kDecade) : Noms(noms::kSemaine);
    return Ecrite(d) + " est un " + Cp1252ToUtf8(noms[*vrai]) + ", pas un " +
           Cp1252ToUtf8(noms[nom.valeur]);
}

std::string NomMois(const DateLue& d) {
    const Liste items = d.calendrier == Calendrier::Republicain ? items::MoisRep : items::MoisGreg;
    std::string nom = Cp1252ToUtf8(items[RangDe(*d.mois)]);
    if (!nom.empty())
        nom[0] = static_cast<char>(PlierOctet(nom[0], Pliage::Casse));
    return nom;
}

} // namespace calendar::lecteur
