#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gedcom/lecteur.h"

namespace calendar {

// The shapes of a GEDCOM date value.
enum class Forme {
    Simple,  // one date, with or without ABT, CAL, EST, BEF, AFT or INT
    Entre,   // BET x AND y
    Periode, // FROM x TO y
    Depuis,  // FROM x
    Jusqua,  // TO x
};

// One date of a value.
struct DateGedcom {
    // A French date as the reader of dates reads it ("@#DFRENCH R@ 2 COMP 8": its calendar and its
    // months in their standard names, its epoch left out); any other as written.
    std::string texte;
    bool francaise = false;
};

// A DATE value with a date of the French Republican calendar in it.
struct ValeurFrancaise {
    Forme forme = Forme::Simple;
    std::string qualificatif;      // "ABT", "CAL", "EST", "BEF", "AFT", or empty (INT: empty)
    std::vector<DateGedcom> dates; // 2 for Entre and Periode, else 1
    // Why the value may not mean what its writer meant, in French; empty when nothing is amiss.
    std::string avertissement;
    // False when its shape is none of the above: `dates` then holds the whole value as written.
    bool lisible = true;
};

// None when no date of `valeur` (its runs of blanks as single spaces) is French.
std::optional<ValeurFrancaise> AnalyserDate(std::string_view valeur, const Entete& entete);

} // namespace calendar
