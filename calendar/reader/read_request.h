#pragma once

#include <string>
#include <string_view>

#include "command/conversion.h"
#include "command/request.h"
#include "reader/reader.h"

namespace calendar {

// The word that makes the rest of a request a text to read as a date.
inline constexpr std::string_view kLire = "lire";

// What a reason is given after, when a text names no date: "Lecture: il manque l'année".
inline constexpr std::string_view kLecture = "Lecture: ";

// Converts a whole date as read through the command: what the three words of the same date
// typed into its fields give, refusals included.
Resultat ConvertirLue(const DateLue& date);

// Answers "lire TEXTE" with one line appended to `out`: the date converted as "rep"/"greg" lines
// answer it, its qualifier kept; a month or a year alone as its range of days; a BET or FROM
// span as the range from the first day of its first end to the last day of its last.
Statut RepondreLecture(std::string_view texte, Format format, std::string& out);

} // namespace calendar
