#pragma once

#include <string>

#include "gedcom/valeur_date.h"
#include "records/format.h"

namespace calendar {

// The answer for a value with a French date, in `format`.
struct Reponse {
    std::string texte; // the equivalent, or the refusal as `lire` gives it
    bool refusee = false;
};

// A value whose dates are all French, as `lire` answers it; in a span whose other end is of
// another calendar, the French end as the day that bounds the span (its first day at the
// start, its last at the end) and the other end as written; FROM or TO alone likewise.
Reponse Repondre(const ValeurFrancaise& valeur, Format format);

} // namespace calendar
