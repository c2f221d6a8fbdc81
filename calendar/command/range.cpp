#include "command/range.h"

#include "date/arithmetic.h"

namespace calendar {

namespace {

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
    const DateRep premier{1, mois.value_or(1), an};
    if (!Existe(premier))
        return std::get<Refus>(Convertir(premier)); // a field without an item: always refused
    const int dernierMois = mois.value_or(kComplementaire);
    const DateRep dernier{JoursDuMoisRep(dernierMois, an), dernierMois, an};
    return PlageDansLaPeriode(premier, dernier, kDebutRep, kFinRep);
}

ResultatPlage CouvrirGreg(std::optional<int> mois, int an) {
    const DateGreg premier{1, mois.value_or(1), an};
    if (!Existe(premier))
        return std::get<Refus>(Convertir(premier)); // a field without an item: always refused
    const int dernierMois = mois.value_or(12);
    const DateGreg dernier{JoursDuMois(dernierMois, an), dernierMois, an};
    return PlageDansLaPeriode(premier, dernier, kDebutGreg, kFinGreg);
}

} // namespace

ResultatPlage Couvrir(Calendrier donne, std::optional<int> mois, int an) {
    return donne == Calendrier::Republicain ? CouvrirRep(mois, an) : CouvrirGreg(mois, an);
}

} // namespace calendar
