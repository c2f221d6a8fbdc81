#pragma once

#include <string>

namespace calendar {

enum class Calendrier { Republicain, Gregorien };

// The Gregorian year in whose September An I began.
inline constexpr int kAnneeDeLAnI = 1792;

// The month of the five or six complementary days, after the twelve months of 30 days.
inline constexpr int kComplementaire = 13;

// A day as it is written. A value holds what it was given: Existe and Valide
// (date/arithmetic.h) say whether it names a day.
struct DateRep {
    int jour; // 1..30, 1..6 for the complementary days
    int mois; // 1..13, kComplementaire for the complementary days
    int an;   // 1..14, An I..XIV
    bool operator==(const DateRep&) const = default;
};

struct DateGreg {
    int jour; // 1..31
    int mois; // 1..12
    int an;   // 1792..1805; 1806 for a day the command converts past the period
    bool operator==(const DateGreg&) const = default;
};

// One day that the command converted, in both calendars.
struct Jour {
    DateRep rep;
    DateGreg greg;
    Calendrier donne; // the calendar the day was given in
    bool operator==(const Jour&) const = default;
};

// The days from `premier` to `dernier`, both given in the same calendar: a month or a year given
// alone, or any two ends a reader found.
struct Plage {
    Jour premier;
    Jour dernier;
    bool operator==(const Plage&) const = default;
};

// The one message box the command showed instead of converting. Windows-1252.
struct Refus {
    std::string titre;
    std::string texte;
    bool operator==(const Refus&) const = default;
};

} // namespace calendar
