#pragma once

namespace calendar {

// What became of a date read or found, for the reader, the finder, GEDCOM files and the
// command line's exit status alike; the reason, when there is one, travels beside it.
enum class Issue : unsigned char {
    Convertie,     // the date exists and lies within the period
    Refusee,       // the command refused it: it does not exist or lies outside the period
    Illisible,     // the reader's refusal: the text names no date, not one alone, or its two
                   // halves disagree; its reason is written after "Lecture: "
    Avertissement, // a value that may not be what its writer meant: converted, with why
};

} // namespace calendar
