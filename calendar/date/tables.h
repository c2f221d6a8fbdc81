#pragma once

#include <array>
#include <string_view>

#include "date/days.h"
#include "date/item_list.h"

namespace calendar {

// The six fields' item lists, Windows-1252.
namespace items {

inline constexpr std::array<std::string_view, 31> kJours = {
    "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13", "14", "15", "16",
    "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30", "31",
};

// Hex escapes stop at the first non-hex digit, so a literal is split before one.
inline constexpr std::array<std::string_view, 13> kMoisRep = {
    "Vend\xE9miaire",
    "Brumaire",
    "Frimaire",
    "Niv\xF4se",
    "Pluvi\xF4se",
    "Vent\xF4se",
    "Germinal",
    "Flor\xE9"
    "al",
    "Prairial",
    "Messidor",
    "Thermidor",
    "Fructidor",
    "Compl\xE9mentaire",
};

inline constexpr std::array<std::string_view, 14> kAnRep = {
    "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII", "XIII", "XIV",
};

inline constexpr std::array<std::string_view, 12> kMoisGreg = {
    "Janvier",
    "F\xE9vrier",
    "Mars",
    "Avril",
    "Mai",
    "Juin",
    "Juillet",
    "Ao\xFBt",
    "Septembre",
    "Octobre",
    "Novembre",
    "D\xE9"
    "cembre",
};

inline constexpr std::array<std::string_view, 14> kAnGreg = {
    "1792", "1793", "1794", "1795", "1796", "1797", "1798",
    "1799", "1800", "1801", "1802", "1803", "1804", "1805",
};

inline constexpr Liste JourRep{std::span(kJours).first<30>()};
inline constexpr Liste MoisRep{kMoisRep};
inline constexpr Liste AnRep{kAnRep};
inline constexpr Liste JourGreg{kJours};
inline constexpr Liste MoisGreg{kMoisGreg};
inline constexpr Liste AnGreg{kAnGreg};

} // namespace items

// A day's item indexes in its calendar's three fields.
struct Rangs {
    int jour;
    int mois;
    int an;
};

// Item i of a day, month or An list shows the value i + 1; item i of the Gregorian year list,
// the year kAnneeDeLAnI + i. A value that no item shows has an index outside the list.
constexpr int RangDe(int valeur) { // a day or a month
    return valeur - 1;
}
constexpr int ValeurDe(int rang) {
    return rang + 1;
}
constexpr int RangAn(Calendrier c, int an) {
    return c == Calendrier::Republicain ? an - 1 : an - kAnneeDeLAnI;
}
constexpr int AnDe(Calendrier c, int rang) {
    return c == Calendrier::Republicain ? rang + 1 : rang + kAnneeDeLAnI;
}

constexpr Rangs RangsDe(const DateRep& d) {
    return {RangDe(d.jour), RangDe(d.mois), RangAn(Calendrier::Republicain, d.an)};
}
constexpr Rangs RangsDe(const DateGreg& d) {
    return {RangDe(d.jour), RangDe(d.mois), RangAn(Calendrier::Gregorien, d.an)};
}
constexpr DateRep RepDe(const Rangs& r) {
    return {ValeurDe(r.jour), ValeurDe(r.mois), AnDe(Calendrier::Republicain, r.an)};
}
constexpr DateGreg GregDe(const Rangs& r) {
    return {ValeurDe(r.jour), ValeurDe(r.mois), AnDe(Calendrier::Gregorien, r.an)};
}

} // namespace calendar
