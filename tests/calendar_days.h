#pragma once

#include <array>
#include <chrono>

#include "command/conversion.h"

// The calendar as history records it, for expectations computed apart from the command.
namespace histoire {

using namespace calendar;

using namespace std::chrono;

// 1 Vendémiaire of An I to An XIV, then of An XV as the end bound.
inline constexpr std::array<sys_days, 15> kNouvelAn = {
    1792y / 9 / 22, 1793y / 9 / 22, 1794y / 9 / 22, 1795y / 9 / 23, 1796y / 9 / 22,
    1797y / 9 / 22, 1798y / 9 / 22, 1799y / 9 / 23, 1800y / 9 / 23, 1801y / 9 / 23,
    1802y / 9 / 23, 1803y / 9 / 24, 1804y / 9 / 23, 1805y / 9 / 23, 1806y / 9 / 23,
};
inline constexpr sys_days kPremierJour = kNouvelAn[0];
inline constexpr sys_days kDernierJour = 1805y / 12 / 31;

// The day `jour` of the month `mois` (13 for the complementary days) of An `an`, counted from
// the year's first day as history gives it.
inline sys_days Rep(int jour, int mois, int an) {
    return kNouvelAn[static_cast<std::size_t>(an - 1)] + days{(mois - 1) * 30 + jour - 1};
}

inline DateRep RepOf(sys_days day) {
    int an = 0;
    while (kNouvelAn[static_cast<std::size_t>(an + 1)] <= day)
        ++an;
    const int k = (day - kNouvelAn[static_cast<std::size_t>(an)]).count();
    return {k % 30 + 1, k / 30 + 1, an + 1};
}

inline DateGreg GregOf(sys_days day) {
    const year_month_day ymd{day};
    return {static_cast<int>(unsigned(ymd.day())), static_cast<int>(unsigned(ymd.month())),
            int(ymd.year())};
}

inline Jour JourOf(sys_days day, Calendrier donne) {
    return {RepOf(day), GregOf(day), donne};
}

} // namespace histoire
