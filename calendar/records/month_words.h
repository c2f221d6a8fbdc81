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
    int mois; // 1..13 or 1..12, as DateRep and DateGreg hold it
    Calendrier calendrier;
};

constexpr Calendrier R = Calendrier::Republicain;
constexpr Calendrier G = Calendrier::Gregorien;

// Beside the first four letters of each Republican month, and of GEDCOM's, which the reader
// takes from the calendar's own tables.
inline constexpr Mot kAbreges[] = {
    {"vendem", 1, R},
    {"niv", 4, R},
    {"prair", 9, R},
    {"therm", 11, R},
    {"fruct", 12, R},
    {"complementaires", kComplementaire, R},
    {"sansculottide", kComplementaire, R},
    {"sansculottides", kComplementaire, R},
    {"janv", 1, G},
    {"fevr", 2, G},
    {"fev", 2, G},
    {"avr", 4, G},
    {"juil", 7, G},
    {"sept", 9, G},
    {"oct", 10, G},
    {"octob", 10, G},
    {"nov", 11, G},
    {"dec", 12, G},
    {"xbre", 12, G},
};

// Spellings of the period found in registers and their transcriptions.
inline constexpr Mot kGraphies[] = {
    {"termidor", 11, R},
    {"nivos", 4, R},
    {"vendemaire", 1, R},
    {"sanculotide", kComplementaire, R},
    {"sanculotides", kComplementaire, R},
    {"sansculotide", kComplementaire, R},
    {"sansculotides", kComplementaire, R},
    {"aoust", 8, G},
    {"febvrier", 2, G},
};

// What the Republican months' names mean, as a gloss after the name gives it: "15 vendémiaire
// (mois des vendanges) an II".
inline constexpr Mot kSens[] = {
    {"mois des vendanges", 1, R}, {"mois des brumes", 2, R},     {"mois des frimas", 3, R},
    {"mois des neiges", 4, R},    {"mois des pluies", 5, R},     {"mois des vents", 6, R},
    {"mois des semences", 7, R},  {"mois des fleurs", 8, R},     {"mois des prairies", 9, R},
    {"mois des moissons", 10, R}, {"mois de la chaleur", 11, R}, {"mois des fruits", 12, R},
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
