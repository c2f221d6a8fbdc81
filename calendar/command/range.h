#pragma once

#include <optional>
#include <variant>

#include "command/conversion.h"

namespace calendar {

using ResultatPlage = std::variant<Plage, Refus>;

// The month `mois` (none for the whole year) of the year `an`, cut to the converter's period,
// each end converted by the command. A month or year wholly outside the period, or one that no
// item shows, gets the command's refusal for its first day.
ResultatPlage Couvrir(Calendrier donne, std::optional<int> mois, int an);

} // namespace calendar
