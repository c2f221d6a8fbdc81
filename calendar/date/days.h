#pragma once

#include <string>

namespace calendar {

enum class Calendrier { Republicain, Gregorien };

// A day as its three fields hold it: item indexes.
struct DateRep {
    int jour; // 0..29
    int mois; // 0..12, 12 for the complementary days
    int an;   // 0..13, An I..XIV
    bool operator==(const DateRep&) const = default;
};

struct DateGreg {
    int jour; // 0..30
    int mois; // 0..11
    int an;   // 0..13, 1792..1805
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
