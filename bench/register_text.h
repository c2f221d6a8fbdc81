#pragma once

// A register-style text for the benchmarks: paragraphs of about 400 bytes, each with one date
// in one of the forms records use.

#include <random>
#include <string>

#include "calendar_days.h"
#include "day_words.h"

namespace registre {

using namespace calendar;
using namespace histoire;

constexpr const char* kRomains[] = {"I",    "II", "III", "IV", "V",   "VI",   "VII",
                                    "VIII", "IX", "X",   "XI", "XII", "XIII", "XIV"};

// A date in one of the forms records use.
inline std::string DateDeRegistre(std::mt19937& alea) {
    const sys_days jour = kPremierJour + days{alea() % 4848};
    const DateRep r = RepOf(jour);
    const DateGreg g = GregOf(jour);
    const std::string rep = r.mois == 13 ? mots::Rep(r)
                                         : std::to_string(r.jour) + " " +
                                               std::string(mots::kMoisRep[r.mois - 1]) + " an " +
                                               kRomains[r.an - 1];
    const std::string greg = std::to_string(g.jour) + " " +
                             std::string(mots::kMoisGreg[g.mois - 1]) + " " + std::to_string(g.an);
    switch (alea() % 5) {
    case 0:
        return "le " + mots::Rep(r);
    case 1:
        return "le " + rep;
    case 2:
        return "le " + rep + " (" + greg + ")";
    case 3:
        return "le " + greg;
    default:
        return "le " + rep + " de la République française, une et indivisible";
    }
}

// One paragraph of a register with one date in one of the forms records use, and words that
// look like dates but are none.
inline std::string Paragraphe(std::mt19937& alea) {
    const std::string date = DateDeRegistre(alea);
    return "Par-devant nous, officier public de la commune, est comparu au Champ-de-Mars, " + date +
           ", à sept heures du matin, le citoyen Pierre Lenoir, âgé de vingt-six ans et deux "
           "mois, cultivateur, lequel nous a déclaré que sa femme est accouchée en la maison "
           "commune, tome II du registre, page " +
           std::to_string(alea() % 400) + ".\n";
}

// A line with a date and nothing else, as in a list of acts: a date every few dozen bytes.
inline std::string LigneDense(std::mt19937& alea) {
    return DateDeRegistre(alea) + ".\n";
}

} // namespace registre
