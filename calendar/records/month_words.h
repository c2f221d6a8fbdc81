#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "date/tables.h"

// Words for the months beside the names the calendar gave them, folded (lower-case ASCII,
// accents dropped): the abbreviations records use, and the spellings they attest. Each is
// listed because a record writes it, never because it looks like a month's name.
namespace calendar::mots_des_mois {

struct Mot {
    std::string_view plie;
    int mois; // the item index in the calendar's month field
    Calendrier calendrier;
};

constexpr Calendrier R = Calendrier::Republicain;
constexpr Calendrier G = Calendrier::Gregorien;

// Beside the first four letters of each Republican month, and of GEDCOM's, which the reader
// takes from the calendar's own tables.
inline constexpr Mot kAbreges[] = {
    {"vendem", 0, R},
    {"niv", 3, R},
    {"prair", 8, R},
    {"therm", 10, R},
    {"fruct", 11, R},
    {"complementaires", kRangComplementaire, R},
    {"sansculottide", kRangComplementaire, R},
    {"sansculottides", kRangComplementaire, R},
    {"janv", 0, G},
    {"fevr", 1, G},
    {"fev", 1, G},
    {"avr", 3, G},
    {"juil", 6, G},
    {"sept", 8, G},
    {"oct", 9, G},
    {"octob", 9, G},
    {"nov", 10, G},
    {"dec", 11, G},
    {"xbre", 11, G},
};

// Spellings of the period found in registers and their transcriptions.
inline constexpr Mot kGraphies[] = {
    {"termidor", 10, R},
    {"nivos", 3, R},
    {"vendemaire", 0, R},
    {"sanculotide", kRangComplementaire, R},
    {"sanculotides", kRangComplementaire, R},
    {"sansculotide", kRangComplementaire, R},
    {"sansculotides", kRangComplementaire, R},
    {"aoust", 7, G},
    {"febvrier", 1, G},
};

// What the Republican months' names mean, as a gloss after the name gives it: "15 vendémiaire
// (mois des vendanges) an II".
inline constexpr Mot kSens[] = {
    {"mois des vendanges", 0, R}, {"mois des brumes", 1, R},     {"mois des frimas", 2, R},
    {"mois des neiges", 3, R},    {"mois des pluies", 4, R},     {"mois des vents", 5, R},
    {"mois des semences", 6, R},  {"mois des fleurs", 7, R},     {"mois des prairies", 8, R},
    {"mois des moissons", 9, R},  {"mois de la chaleur", 10, R}, {"mois des fruits", 11, R},
};

// A word that names a month, folded.
struct MotDuMois {
    std::string plie;
    int mois; // as Mot::mois
    Calendrier calendrier;
    bool entier = false; // the calendar's whole name of the month, not an abbreviation
};

// Every word that names a month, the one list the reader and the finder of dates map from: the
// calendar's names and the first four letters of the Republican ones, GEDCOM's codes, then
// kAbreges and kGraphies. A word may come twice ("oct": French and GEDCOM).
std::vector<MotDuMois> TousLesMots();

} // namespace calendar::mots_des_mois
