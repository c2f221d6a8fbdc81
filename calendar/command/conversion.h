#pragma once

#include <variant>

#include "command/valider.h"
#include "date/days.h"
#include "date/tables.h"

namespace calendar {

using Resultat = std::variant<Jour, Refus>;

// What "Valider" gives for fields read as `releve`: the converted day, or the one box; with
// nothing to convert, the box that asks to fill in every field.
Resultat Valider(const Releve& releve);

// "Valider" with the three items selected in the fields of `donne`, the others empty. An index
// outside its list leaves its field empty.
Resultat Convertir(Calendrier donne, const Rangs& rangs);
// The same with the items that show the date's values.
Resultat Convertir(const DateRep& date);
Resultat Convertir(const DateGreg& date);

// The state Choisir(field, i) leaves in a field of `items` that was empty.
EtatChamp Choisi(Liste items, int i);

// The three fields of `donne` in `releve`.
struct Champs {
    EtatChamp& jour;
    EtatChamp& mois;
    EtatChamp& an;
};
inline Champs ChampsDe(Releve& r, Calendrier donne) {
    if (donne == Calendrier::Republicain)
        return {r.jourRep, r.moisRep, r.anRep};
    return {r.jourGreg, r.moisGreg, r.anGreg};
}

} // namespace calendar
