#pragma once

#include <array>
#include <string>
#include <string_view>

#include "command/conversion.h"

// Days written out in words as a register writes them, made apart from the reader, for its test
// and its benchmark.
namespace mots {

using namespace calendar;

// 1..99
inline std::string Lettres(int n) {
    static constexpr std::array<std::string_view, 17> kUnites = {
        "",     "un",  "deux", "trois", "quatre", "cinq",     "six",    "sept",  "huit",
        "neuf", "dix", "onze", "douze", "treize", "quatorze", "quinze", "seize",
    };
    static constexpr std::array<std::string_view, 7> kDizaines = {
        "", "dix", "vingt", "trente", "quarante", "cinquante", "soixante",
    };
    if (n <= 16)
        return std::string(kUnites[n]);
    if (n < 20)
        return "dix-" + std::string(kUnites[n - 10]);
    if (n >= 80)
        return n == 80 ? "quatre-vingts" : "quatre-vingt-" + Lettres(n - 80);
    if (n >= 70)
        return n == 71 ? "soixante et onze" : "soixante-" + Lettres(n - 60);
    std::string s(kDizaines[n / 10]);
    if (n % 10 == 1)
        s += " et un";
    else if (n % 10 != 0)
        s.append("-").append(kUnites[n % 10]);
    return s;
}

// "mil sept cent quatre-vingt-quatorze", and every other year "dix-sept cent …".
inline std::string An(int an) {
    const int siecle = an / 100, reste = an % 100;
    std::string s = siecle == 17 ? (an % 2 ? "dix-sept cent" : "mil sept cent")
                                 : (an % 2 ? "dix-huit cent" : "mil huit cent");
    return reste ? s + ' ' + Lettres(reste) : s;
}

inline std::string Jour(int n) {
    return n == 1 ? "premier" : Lettres(n);
}

inline constexpr std::array<std::string_view, 6> kOrdinaux = {
    "premier", "deuxième", "troisième", "quatrième", "cinquième", "sixième",
};
inline constexpr std::array<std::string_view, 12> kMoisRep = {
    "vendémiaire", "brumaire", "frimaire", "nivôse",   "pluviôse",  "ventôse",
    "germinal",    "floréal",  "prairial", "messidor", "thermidor", "fructidor",
};
inline constexpr std::array<std::string_view, 12> kMoisGreg = {
    "janvier", "février", "mars",      "avril",   "mai",      "juin",
    "juillet", "août",    "septembre", "octobre", "novembre", "décembre",
};

// "vingt-six messidor an deux", "troisième jour complémentaire an deux".
inline std::string Rep(const DateRep& d) {
    const std::string an = " an " + Lettres(d.an);
    if (d.mois == 13)
        return std::string(kOrdinaux[d.jour - 1]) + " jour complémentaire" + an;
    return Jour(d.jour) + ' ' + std::string(kMoisRep[d.mois - 1]) + an;
}

inline std::string Greg(const DateGreg& d) {
    return Jour(d.jour) + ' ' + std::string(kMoisGreg[d.mois - 1]) + ' ' + An(d.an);
}

} // namespace mots
