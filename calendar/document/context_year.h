#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "date/days.h"
#include "document/date_reading.h"
#include "reader/reader.h"
#include "records/format.h"

// A Republican day written without its year ("le 30 vendémiaire dernier", "la séance du 12
// ventôse" under a heading of ventôse an II) takes it from the text around it, and only where
// the words or a heading say which: the finding then warns where its year came from.
namespace calendar::contexte {

// What the words after the day and month say of its year.
enum class Indice {
    Aucun,      // nothing: only a heading of the same month gives it
    Dernier,    // "dernier": the last such day before the date of reference
    Suivant,    // "suivant", "prochain": the first such day after it
    Courant,    // "courant": the month of the date of reference
    MemeMois,   // "dudit mois", "du même mois": the day alone is written, in that month
    Passe,      // an act named before it ("le décret du 11 fructidor"): under a heading of one
                // day, the last such day up to it
    NomDuJour,  // a day of the décade and its number ("dimanche Décadi 20"): in the month of the
                // date of reference, from its day to the end of the next décade
    Suite,      // the sentence of the last date goes on to it ("le 30 vendémiaire an IX …, le 30
                // brumaire"): a day soon after that one, in its year
    ActeDuJour, // an act named in the sentence of an entry's day, at a line's start ("3 vendém.
                // … au sujet des décrets des 5 et 13 fructidor"): the last such day before it
};

// Whether the day without a year takes it from the last heading, not the last date.
inline bool DuTitre(Indice indice) {
    return indice == Indice::Aucun || indice == Indice::Passe;
}

// The word after a month's name that says which year its day is of, folded; Aucun for any
// other word.
Indice IndiceDe(std::string_view plie);

// A day and month found without a year.
struct SansAn {
    Morceaux jourEtMois; // the tokens of the day and month; MemeMois: of the day
    Indice indice = Indice::Aucun;
    // A day OCR left unreadable: `jourEtMois` is the month alone, `equivalent` the Gregorian day
    // and month written beside it ("23 sept"), `coquille` the words misread. With no
    // equivalent, `coquille` is the month's name misread, and `jourEtMois` the day with the
    // month read implied.
    Morceaux equivalent = {};
    std::string coquille = {};
    std::optional<int> semaine = std::nullopt; // the weekday written before it, 0 for Sunday
};

// A dated finding before, which a day without a year may take its year from.
struct Reference {
    DateRep jour;            // its first day
    std::string texte;       // as written
    int ligne = 0;           // 1..
    bool republicain = true; // given in the Republican calendar
    std::size_t debut = 0;   // byte offset in the text
    bool unJour = false;     // names one day, not a month or a span
    std::size_t fin = 0;     // byte offset of its end
    bool entree = false;     // opens its line, as the day of an entry does
};

// Whether `entre`, the text from the end of a date to a day without a year, goes on with the
// sentence of that date: short, with no full stop that ends a sentence and no blank line.
bool MemePhrase(std::string_view entre);

// What a warning of a year taken from `texte`, at line `ligne`, starts with.
std::string AnneePrise(std::string_view texte, int ligne);

// The date `sans` names in the year the text around gives it, as a warning that says where the
// year came from: the words after it say how it stands to `derniere`, the last dated finding;
// with no such words, a heading of the same month, `entete`, gives it. None when neither says
// the year for sure.
std::optional<DateDite> Dater(const SansAn& sans, const std::optional<Reference>& derniere,
                              const std::optional<Reference>& entete, Format format);

} // namespace calendar::contexte
