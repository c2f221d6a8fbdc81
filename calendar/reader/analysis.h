#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>

#include "reader/parts.h"
#include "reader/reader.h"

// The reader's last step: the grammar of a date over its parts.
namespace calendar::lecteur {

struct Echec {
    int jeton; // where reading stopped, to tell which of two readings went further
    std::string raison;
};

// How far a date read from the first part goes, in running text.
struct Portee {
    int dernier = -1;   // its last token; -1 when it names no date
    bool annee = false; // a year was read after the month, though it may be refused
    bool bord = false;  // no fault cut the parts short: more tokens might have made more
    bool point = false; // its last word's own point ends it: "de la Rép."
};

// The date the parts name, or where and why reading stopped. With `portee`: the longest date
// from the first part that running text may hold, the parts after it left unread, and where it
// ends; running text asks more of a year (AnneeCourante).
std::variant<Lecture, Echec> Analyser(const Texte& texte, std::span<const Element> parties,
                                      Portee* portee = nullptr);

// Whether the number part `n`, after the month or festival part `avant` and the "an" or "année"
// part `an` (or none), is a year in running text, where figures after a month may count
// something ("le 5 thermidor 25 citoyens") or belong to another sentence ("thermidor. 7
// personnes", "messidor, 1794 hommes"). Text read whole takes any number there.
bool AnneeCourante(const Texte& texte, const Element& avant, const Element* an, const Element& n,
                   Calendrier calendrier);

// The month's name in lower case, UTF-8: "messidor".
std::string NomMois(const DateLue& d);

// "le 26 messidor an II", "le 1er janvier 1800": a day whose month exists.
std::string Ecrite(const DateLue& d);

// Why the day's name `nom`, of the décade or the week, does not go with the date `d`; none when
// it does.
std::optional<std::string> NomDuJourFaux(const Texte& t, const DateLue& d, const Element& nom);

} // namespace calendar::lecteur
