#pragma once

#include <array>
#include <string_view>

#include "date/days.h"

namespace calendar {

// The names a day bears besides its number, Windows-1252, written as French prose writes them.
namespace noms {

// Index: the day of the décade, 0 for primidi.
inline constexpr std::array<std::string_view, 10> kDecade = {
    "primidi",
    "duodi",
    "tridi",
    "quartidi",
    "quintidi",
    "sextidi",
    "septidi",
    "octidi",
    "nonidi",
    "d\xE9"
    "cadi",
};

// Spellings of the décade's days that letters of the period write ("Octodi 18 Brumaire"),
// folded, with their index in kDecade.
struct GraphieDeDecade {
    std::string_view plie;
    int jour;
};
inline constexpr GraphieDeDecade kGraphiesDecade[] = {{"octodi", 7}};

// Index: JourDeLaSemaine (date/arithmetic.h), 0 for Sunday.
inline constexpr std::array<std::string_view, 7> kSemaine = {
    "dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi",
};

// The article as it stands before the noun; "de l'" is joined to it.
inline constexpr std::string_view kDu = "du ";
inline constexpr std::string_view kDeLa = "de la ";
inline constexpr std::string_view kDeL = "de l'";
inline constexpr std::string_view kDes = "des ";

// What a day is dedicated to: "jour " + article + nom. The nouns of the 360 ordinary days begin
// in lower case; the six complementary days keep their festival's capital.
struct Fete {
    std::string_view article;
    std::string_view nom;
};

// The day's dedication; `date` is a day the command converted.
const Fete& FeteDu(const DateRep& date);

} // namespace noms

} // namespace calendar
