#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "command/conversion.h"
#include "reader/tokens.h"
#include "records/format.h"

namespace calendar {

// A date as a text names it, in its own calendar, by its values (as DateRep and DateGreg hold
// them). A number that names no item (day 32, An XV, 1810) is kept: the command refuses it as it
// refuses a typed text that completes no item.
struct DateLue {
    Calendrier calendrier;
    std::optional<int> jour; // none for a month or a year alone
    std::optional<int> mois; // none for a year alone
    int an;
    bool operator==(const DateLue&) const = default;
};

// GEDCOM's two forms of a span of days: BET x AND y, FROM x TO y.
enum class Bornes { Aucune, Entre, Periode };

struct Lecture {
    Qualificatif qualificatif = Qualificatif::Aucun; // Aucun whenever `bornes` is not
    Bornes bornes = Bornes::Aucune;
    DateLue date;                              // the date, or the first end of a span
    std::optional<DateLue> fin = std::nullopt; // the last end of a span, in the same calendar
    bool operator==(const Lecture&) const = default;
};

// Why a text names no date, in French, UTF-8: "il manque l'année".
struct ErreurLecture {
    std::string raison;
    bool operator==(const ErreurLecture&) const = default;
};

using Lu = std::variant<Lecture, ErreurLecture>;

// Reads what a UTF-8 text names. Time is linear in the text's length and memory is bounded:
// a text of more words than any date holds is refused once they are counted.
Lu Lire(std::string_view texte);

// Reads what the tokens `jetons` of `texte`, as the lexer cut them, name: those of a date
// within a longer text, read where they lie. `coupe`: the text goes on, uncut, after them.
Lu Lire(std::string_view texte, std::span<const lecteur::Jeton> jetons, bool coupe = false);

// A date read from the first of some tokens as far as it goes.
struct LuDepuis {
    Lu lu;
    std::size_t jetons = 0; // the date's tokens, the first of those given; 0 when none
    bool annee = false;     // a year was read after the month, though it may be refused
    bool bord = false;      // no word that no date holds came after it: more might be read
};

// Reads from the first of `jetons` the longest date that running text may hold there, the
// tokens after it left unread. Its grammar is `Lire`'s, but a number after a month is its year
// only where running text writes one, and a Gregorian day's Republican year only with the
// Republic's name after it. When a gloss after the date disagrees with it ("18 brumaire an
// VIII, vieux style"), `lu` says why, and `jetons` reaches the gloss's end.
LuDepuis LireDepuis(std::string_view texte, std::span<const lecteur::Jeton> jetons,
                    bool coupe = false);

// What the text around gives a day written without its month or its year, read as if written
// after it: a Republican month and year.
struct Sousentendu {
    std::optional<int> mois = std::nullopt; // 1..13
    std::optional<int> an = std::nullopt;   // An I is 1
};

// A date written in pieces: a day listed apart from the month and year it shares ("le 13 et le
// 23 fructidor an VI"), or one whose year the text around gives.
struct Morceaux {
    std::string_view texte;
    std::array<std::span<const lecteur::Jeton>, 3> jetons = {}; // runs of its tokens, in order
    Sousentendu sousentendu = {};
};

// Reads the pieces one after the other, as if blanks parted them, then what they leave implied.
Lu Lire(const Morceaux& morceaux);

// The same, as LireDepuis reads: `jetons` counts the tokens of the last piece that the date
// holds, the first ones of it.
LuDepuis LireDepuis(const Morceaux& morceaux);

// The day a text names by itself, as its calendar's three fields can hold it: a whole date, with
// no qualifier and no span, whose items all exist. None for any other text.
std::optional<DateLue> JourEntier(std::string_view texte);
std::optional<DateLue> JourEntier(const Lu& lu);

} // namespace calendar
