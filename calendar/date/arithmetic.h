#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <optional>

#include "date/days.h"

namespace calendar {

// The converter's period: 1 Vendémiaire I (22 September 1792) to 10 Nivôse XIV (31 December
// 1805), as item indexes.
inline constexpr DateRep kDebutRep{0, 0, 0};
inline constexpr DateRep kFinRep{9, 3, 13};
inline constexpr DateGreg kDebutGreg{21, 8, 0};
inline constexpr DateGreg kFinGreg{30, 11, 13};

namespace tables {

inline constexpr std::array<int, 12> kJoursMois = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Row 0: the days before month m (0..12) of a common year; row 1, of a leap year.
inline constexpr std::array<std::array<int, 13>, 2> kAvantMois = [] {
    std::array<std::array<int, 13>, 2> avant{};
    for (std::size_t m = 0; m < kJoursMois.size(); ++m)
        for (std::size_t bissextile = 0; bissextile < 2; ++bissextile)
            avant[bissextile][m + 1] =
                avant[bissextile][m] + kJoursMois[m] + (m == 1 ? int(bissextile) : 0);
    return avant;
}();

// Index g is the Gregorian year 1792 + g (1792..1807).
inline constexpr std::array<int, 16> kJourNivose = {12, 12, 12, 12, 11, 12, 12, 12,
                                                    11, 11, 11, 11, 10, 11, 11, 11};

// Index r + 1 is An r + 1, the Republican year that ends in September 1792 + r + 1.
inline constexpr std::array<int, 15> kJoursCompl = {5, 5, 5, 6, 5, 5, 5, 6, 5, 5, 5, 6, 5, 5, 5};

constexpr std::size_t Index(int i) {
    return static_cast<std::size_t>(i);
}

} // namespace tables

// Whether 1792 + g has 29 February: 1796 and 1804. 1792 and any g outside the list (no year)
// count as common years, as the converter always counted them.
constexpr bool Bissextile(int g) {
    return g == 4 || g == 12;
}

// The days of year 1792 + g before its month `mois` (0..12).
constexpr int AvantMois(int mois, int g) {
    return tables::kAvantMois[Bissextile(g) ? 1 : 0][tables::Index(mois)];
}

// The days of Gregorian month `mois` (0..11) in year 1792 + g.
constexpr int JoursDuMois(int mois, int g) {
    return AvantMois(mois + 1, g) - AvantMois(mois, g);
}

// The month (0..11) of day `jourAn` (0..365, 0 for 1 January) of year 1792 + g.
constexpr int MoisDuJour(int jourAn, int g) {
    // A month has at most 31 days and the months before it at most 7 fewer than 31 each, so
    // this is the month or the one before it.
    const int mois = jourAn / 31;
    return mois + (jourAn >= AvantMois(mois + 1, g));
}

// The complementary days of An r + 1, r -1..13; -1 stands for the year that would have ended in
// September 1792, a filler that keeps the arithmetic right for that year.
constexpr int JoursComplementaires(int r) {
    return tables::kJoursCompl[tables::Index(r + 1)];
}

// The day of Nivôse (1..31 counted from 1 Nivôse) on which 1 January 1792 + g falls, g 0..15.
constexpr int JourNivose(int g) {
    return tables::kJourNivose[tables::Index(g)];
}

// The day of the year (1..390 for months of 30 days) of `d`.
constexpr int JourDeLAnRep(const DateRep& d) {
    return d.jour + 30 * d.mois + 1;
}

// The same day in the other calendar, for a day inside the period with a day its month has
// (for the Gregorian side, 22 September 1792 onwards). Past 1805 the year index is 14.
constexpr DateGreg VersGregorien(const DateRep& d) {
    // 1 January is day 90 + n of the Republican year, n its day of Nivôse, and day 122 counted
    // from 1 September.
    const int depuisSeptembre = JourDeLAnRep(d) + 32 - JourNivose(d.an + 1); // 0 for 1 September
    constexpr int kSeptembreADecembre = 122;
    int an = d.an;
    int jourAn = depuisSeptembre - kSeptembreADecembre; // 0 for 1 January of the next year
    if (jourAn < 0)
        jourAn = AvantMois(8, an) + depuisSeptembre;
    else
        ++an;
    const int mois = MoisDuJour(jourAn, an);
    return {jourAn - AvantMois(mois, an), mois, an};
}

constexpr DateRep VersRepublicain(const DateGreg& d) {
    const int jourAn = d.jour + AvantMois(d.mois, d.an); // 0 for 1 January
    const int n = JourNivose(d.an);
    const int debutCompl = 271 - n;                                  // from 1 January
    const int debutAn = debutCompl + JoursComplementaires(d.an - 1); // 1 Vendémiaire
    if (jourAn >= debutAn) {
        const int jour = jourAn - debutAn;
        return {jour % 30, jour / 30, d.an};
    }
    if (jourAn >= debutCompl)
        return {jourAn - debutCompl, 12, d.an - 1};
    const int jour = jourAn + n - 1; // 0 for 1 Nivôse
    return {jour % 30, jour / 30 + 3, d.an - 1};
}

// The Gregorian day `d` on std::chrono's count of days, to compare days and count them.
std::chrono::sys_days JourSysteme(const DateGreg& d);

// The weekday of a proleptic Gregorian day, 0 for Sunday (std::chrono::weekday's encoding);
// none for a day that does not exist. mois 1..12, jour 1..31.
std::optional<int> JourDeLaSemaine(int annee, int mois, int jour);

} // namespace calendar
