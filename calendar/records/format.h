#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "date/days.h"

namespace calendar {

// How an answer is written.
enum class Format {
    Court,   // the other calendar's three items: "14 Juillet 1794"
    Complet, // both calendars in prose, with the day's names
    Gedcom,  // a GEDCOM 5.5.1 date value of the other calendar
    Gedcom7, // the same in GEDCOM 7
    Prose,   // the other calendar as French prose writes it: "14 juillet 1794"
    Iso,     // a Gregorian answer in ISO 8601, "1794-07-14"; a Republican one as `court`
};

// The name a command line gives each format. Index: Format.
inline constexpr std::array<std::string_view, 6> kNomsDesFormats = {"court",   "complet", "gedcom",
                                                                    "gedcom7", "prose",   "iso"};
// The same names in a sentence, for messages.
inline constexpr std::string_view kFormats = "court, complet, gedcom, gedcom7, prose ou iso";

// The format a command line names with one of kNomsDesFormats.
std::optional<Format> FormatNomme(std::string_view name);

// What a record says of how sure the date is.
enum class Qualificatif : unsigned char { Aucun, Vers, Calcule, Estime, Avant, Apres };

// The words of a GEDCOM date value, ASCII, and the French words `court` and `complet` write.
namespace gedcom {

inline constexpr std::array<std::string_view, 12> kMoisGreg = {
    "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC",
};
// Index: MoisRep's item index, COMP for the complementary days.
inline constexpr std::array<std::string_view, 13> kMoisRep = {
    "VEND", "BRUM", "FRIM", "NIVO", "PLUV", "VENT", "GERM",
    "FLOR", "PRAI", "MESS", "THER", "FRUC", "COMP",
};

// What stands before a Republican date; a Gregorian date is written bare.
inline constexpr std::string_view kFrench = "@#DFRENCH R@"; // 5.5.1
inline constexpr std::string_view kFrench7 = "FRENCH_R";

// A span of days: BET x AND y, FROM x TO y; FROM x or TO x alone.
inline constexpr std::string_view kEntre = "BET";
inline constexpr std::string_view kEt = "AND";
inline constexpr std::string_view kDe = "FROM";
inline constexpr std::string_view kA = "TO";
inline constexpr std::string_view kInterprete = "INT"; // a date interpreted from a phrase

struct Mot {
    std::string_view gedcom;
    std::string_view francais; // Windows-1252
};
// Index: Qualificatif.
inline constexpr std::array<Mot, 6> kQualificatifs = {{
    {"", ""},
    {"ABT", "vers"},
    {"CAL", "calcul\xE9"},
    {"EST", "estim\xE9"},
    {"BEF", "avant"},
    {"AFT", "apr\xE8s"},
}};

} // namespace gedcom

// The answer for a converted day, UTF-8: in `court` and the GEDCOM formats the calendar it was
// not given in, in `complet` the Republican date, " ; ", then the Gregorian date. A qualifier's
// word comes first.
std::string Ecrire(const Jour& jour, Format format,
                   Qualificatif qualificatif = Qualificatif::Aucun);

// The answer for a range, UTF-8, in the calendar its ends were not given in:
// "19 Juin 1794 – 18 Juillet 1794", "du jeudi 19 juin 1794 au vendredi 18 juillet 1794",
// "BET 19 JUN 1794 AND 18 JUL 1794", "1794-06-19/1794-07-18".
std::string Ecrire(const Plage& plage, Format format);

// A Gregorian date of any year as prose writes it, UTF-8: "1er janvier 1794", "octobre 1950",
// "1950". `jour` 1..31 and `mois` 1..12; none for a month or a year alone.
std::string EcrireGregorien(std::optional<int> jour, std::optional<int> mois, int annee);

// The same date as `court` writes a Gregorian day: "1 Janvier 1794", "Octobre 1950", "1950".
std::string EcrireGregorienCourt(std::optional<int> jour, std::optional<int> mois, int annee);

// A Gregorian day of any year in ISO 8601 as `iso` writes it: "1794-07-14", "1950-10-12".
std::string EcrireIso(const DateGreg& d);

// The command's refusal as one line, UTF-8: its caption, ": ", its message.
std::string Ecrire(const Refus& refus);

// The same answers appended to `utf8`, which then needs no allocation once it has the room.
void Ecrire(std::string& utf8, const Jour& jour, Format format,
            Qualificatif qualificatif = Qualificatif::Aucun);
void Ecrire(std::string& utf8, const Plage& plage, Format format);
void Ecrire(std::string& utf8, const Refus& refus);

} // namespace calendar
