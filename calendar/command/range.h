#pragma once

#include <optional>
#include <variant>

#include "command/conversion.h"

namespace calendar {

using ResultatPlage = std::variant<Plage, Refus>;

// The month `mois` (its item index in the calendar's month field; none for the whole year) of the
// year `an` (its item index), cut to the converter's period, each end converted by the command.
// A month or year wholly outside the period, or an index outside its list, gets the command's
// refusal for its first day.
ResultatPlage Couvrir(Calendrier donne, std::optional<int> mois, int an);

} // namespace calendar
