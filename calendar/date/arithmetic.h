#pragma once

#include <chrono>
#include <optional>

#include "date/days.h"

namespace calendar {

// The converter's period: 1 Vendémiaire I (22 September 1792) to 10 Nivôse XIV (31 December
// 1805), as item indexes.
inline constexpr DateRep kDebutRep{0, 0, 0};
inline constexpr DateRep kFinRep{9, 3, 13};
inline constexpr DateGreg kDebutGreg{21, 8, 0};
inline constexpr DateGreg kFinGreg{30, 11, 13};

// The days of Gregorian month `mois` (0..11) in year 1792 + g. 1804 has 29 February; 1792 and
// any g outside the list (no year) count as common years, as the converter always counted them.
int JoursDuMois(int mois, int g);

// The complementary days of An r + 1, r -1..13; -1 stands for the year that would have ended in
// September 1792, a filler that keeps the arithmetic right for that year.
int JoursComplementaires(int r);

// The day of Nivôse (1..31 counted from 1 Nivôse) on which 1 January 1792 + g falls, g 0..15.
int JourNivose(int g);

// The day of the year (1..390 for months of 30 days) of `d`.
int JourDeLAnRep(const DateRep& d);

// The same day in the other calendar, for a day inside the period with a day its month has
// (for the Gregorian side, 22 September 1792 onwards). Past 1805 the year index is 14.
DateGreg VersGregorien(const DateRep& d);
DateRep VersRepublicain(const DateGreg& d);

// The Gregorian day `d` on std::chrono's count of days, to compare days and count them.
std::chrono::sys_days JourSysteme(const DateGreg& d);

// The weekday of a proleptic Gregorian day, 0 for Sunday (std::chrono::weekday's encoding);
// none for a day that does not exist. mois 1..12, jour 1..31.
std::optional<int> JourDeLaSemaine(int annee, int mois, int jour);

} // namespace calendar
