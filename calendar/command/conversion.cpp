#include "command/conversion.h"

#include "date/tables.h"

namespace calendar {

Resultat Valider(const Releve& releve) {
    const Conclusion v = Conclure(releve);
    if (!v.jour)
        return RefusDe(v.refus, v.joursCompl);
    return *v.jour;
}

EtatChamp Choisi(Liste items, int i) {
    if (!items.Contient(i))
        return {};
    return {false, i};
}

Resultat Convertir(Calendrier donne, const Rangs& rangs) {
    const bool rep = donne == Calendrier::Republicain;
    Releve r;
    const Champs champs = ChampsDe(r, donne);
    champs.jour = Choisi(rep ? items::JourRep : items::JourGreg, rangs.jour);
    champs.mois = Choisi(rep ? items::MoisRep : items::MoisGreg, rangs.mois);
    champs.an = Choisi(rep ? items::AnRep : items::AnGreg, rangs.an);
    return Valider(r);
}

Resultat Convertir(const DateRep& d) {
    return Convertir(Calendrier::Republicain, RangsDe(d));
}

Resultat Convertir(const DateGreg& d) {
    return Convertir(Calendrier::Gregorien, RangsDe(d));
}

} // namespace calendar
