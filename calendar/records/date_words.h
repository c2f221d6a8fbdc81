#pragma once

#include <string_view>

#include "date/days.h"

// The words around a date that say something of it, folded as the readers fold words (lower
// case, accents dropped): one list each, for the reader of dates and the finder alike.
namespace calendar::mots_des_dates {

// Two words that say which calendar a date is of: "vieux style", "(de l')ère vulgaire", "(du)
// calendrier républicain".
struct Style {
    std::string_view premier, second;
    Calendrier calendrier;
};
inline constexpr Style kStyles[] = {
    {"vieux", "style", Calendrier::Gregorien},
    {"nouveau", "style", Calendrier::Gregorien},
    {"ere", "vulgaire", Calendrier::Gregorien},
    {"calendrier", "gregorien", Calendrier::Gregorien},
    {"calendrier", "revolutionnaire", Calendrier::Republicain},
    {"calendrier", "republicain", Calendrier::Republicain},
};

// The words that say what follows is the same date in the other calendar, as written; the
// finder reads "c'est-à-dire" from its six tokens.
inline constexpr std::string_view kAutrementDit[] = {"soit", "ou", "c'est-à-dire", "c’est-à-dire"};
inline constexpr std::string_view kSoit = "soit";
inline constexpr std::string_view kOu = "ou";

// The Republic's formula after a date: "de la République française, une et indivisible".
inline constexpr std::string_view kRepublique = "republique";
inline constexpr std::string_view kRep = "rep"; // "de la Rép.", as almanacs shorten it
inline constexpr std::string_view kFrancaise[] = {"francaise", "francoise"}; // as then spelt
inline constexpr std::string_view kIndivisible = "indivisible";

} // namespace calendar::mots_des_dates
