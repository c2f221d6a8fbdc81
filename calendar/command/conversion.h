#pragma once

#include <optional>
#include <string>
#include <variant>

#include "command/list_field.h"
#include "date/days.h"

namespace calendar {

using Resultat = std::variant<Jour, Refus>;

// Runs "Valider" on a form of which only the calendar `donne` has been filled in.
Resultat Valider(ListForm& form, Calendrier donne);

// Selects the three items in the fields of `donne`, then runs "Valider".
Resultat Convertir(Calendrier donne, int jour, int mois, int an);
Resultat Convertir(const DateRep& date);
Resultat Convertir(const DateGreg& date);

} // namespace calendar
