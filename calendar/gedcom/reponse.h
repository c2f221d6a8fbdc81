#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "command/issue.h"
#include "gedcom/valeur_date.h"
#include "records/format.h"

namespace calendar {

// The answer for a value with a French date, in `format`.
struct Reponse {
    std::string texte;              // the equivalent, or the refusal as `lire` gives it
    Issue issue = Issue::Convertie; // Avertissement: converted, with `avertissement`
    // The days the value names, when answered; of a span with one French end, those of that
    // end unless the other one is a day, a month or a year of the period.
    std::optional<Plage> jours = std::nullopt;
    // Why the value may not mean what its writer meant, in French; empty when nothing is amiss.
    std::string avertissement = {};
};

// A value whose dates are all French, as `lire` answers it; in a span whose other end is of
// another calendar, the French end as the day that bounds the span (its first day at the
// start, its last at the end) and the other end as written; FROM or TO alone likewise.
Reponse Repondre(const ValeurFrancaise& valeur, Format format);

// The answer the listing of a GEDCOM file gives for a value: Repondre's, a refusal for one it
// cannot read, and for a warning "Avertissement : why ; lue en républicain : " and the answer.
Reponse Listee(const ValeurFrancaise& valeur, Format format);

// A DATE value as the listing answers it, and its qualifier ("ABT": Vers), written before a day.
struct Jugement {
    Reponse reponse;
    Qualificatif qualificatif = Qualificatif::Aucun;
};

// The listing's answers to a file's DATE values: a value the file repeats is read and answered
// once, as long as no more than a few thousand others come between.
class Reponses {
public:
    explicit Reponses(Format format) : format_(format) {}
    // None when `valeur` (its runs of blanks as single spaces) names no French date.
    const std::optional<Jugement>& De(const std::string& valeur, const Entete& entete);

private:
    Format format_;
    std::unordered_map<std::string, std::optional<Jugement>> lues_;
};

} // namespace calendar
