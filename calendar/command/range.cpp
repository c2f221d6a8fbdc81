#include "command/range.h"

#include <tuple>

#include "date/arithmetic.h"
#include "date/tables.h"

namespace calendar {

namespace {

template <typename Date> bool Avant(const Date& a, const Date& b) {
    return std::tuple(a.an, a.mois, a.jour) < std::tuple(b.an, b.mois, b.jour);
}

template <typename Date>
ResultatPlage PlageDansLaPeriode(const Date& premier, const Date& dernier, const Date& debut,
                                 const Date& fin) {
    const bool dehors = Avant(dernier, debut) || Avant(fin, premier);
    const Resultat a = Convertir(dehors || Avant(debut, premier) ? premier : debut);
    const Resultat b = dehors ? a : Convertir(Avant(dernier, fin) ? dernier : fin);
    for (const Resultat* r : {&a, &b})
        if (const Refus* refus = std::get_if<Refus>(r))
            return *refus;
    return Plage{std::get<Jour>(a), std::get<Jour>(b)};
}

ResultatPlage CouvrirRep(std::optional<int> mois, int an) {
    const DateRep premier{0, mois.value_or(0), an};
    if (!items::AnRep.Contient(an) || !items::MoisRep.Contient(premier.mois))
        return std::get<Refus>(Convertir(premier)); // a field without an item: always refused
    const int dernierMois = mois.value_or(12);
    const int jours = dernierMois == 12 ? JoursComplementaires(an) : 30;
    return PlageDansLaPeriode(premier, DateRep{jours - 1, dernierMois, an}, kDebutRep, kFinRep);
}

ResultatPlage CouvrirGreg(std::optional<int> mois, int an) {
    const DateGreg premier{0, mois.value_or(0), an};
    if (!items::AnGreg.Contient(an) || !items::MoisGreg.Contient(premier.mois))
        return std::get<Refus>(Convertir(premier)); // a field without an item: always refused
    const int dernierMois = mois.value_or(11);
    const int jours = JoursDuMois(dernierMois, an);
    return PlageDansLaPeriode(premier, DateGreg{jours - 1, dernierMois, an}, kDebutGreg, kFinGreg);
}

} // namespace

ResultatPlage Couvrir(Calendrier donne, std::optional<int> mois, int an) {
    return donne == Calendrier::Republicain ? CouvrirRep(mois, an) : CouvrirGreg(mois, an);
}

} // namespace calendar
