#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "command/conversion.h"
#include "command/range.h"
#include "reader/reader.h"
#include "records/format.h"

namespace calendar {

// What a reason is given after, when a text names no date: "Lecture: il manque l'année".
inline constexpr std::string_view kLecture = "Lecture: ";
// Why a span of days is none.
inline constexpr std::string_view kAvantLaPremiere = "la seconde date vient avant la première";

// Converts a whole date as read through the command: what the three words of the same date
// typed into its fields give, refusals included.
Resultat ConvertirLue(const DateLue& date);

// Whether an answer is a converted date or range, or a refusal: the command's, or why a text
// names no date.
enum class Issue { Convertie, Refusee };

// A month or a year alone: its range of days, or the command's refusal for its first day.
ResultatPlage CouvrirLue(const DateLue& date);

// The days a date read names: its one day, or the days of its month or year; or the command's
// refusal of it.
ResultatPlage PlageDe(const DateLue& date);

// Answers a date read with one line appended to `out`, as RepondreLecture does; `jours`, when
// given, receives the days of a date or a span converted, and is left as it is otherwise.
Issue RepondreLue(const Lecture& lecture, Format format, std::string& out,
                  std::optional<Plage>* jours = nullptr);

// Answers a text read as a date with one line appended to `out`: the date converted as a whole
// date's three words are, its qualifier kept; a month or a year alone as its range of days; a BET
// or FROM span as the range from the first day of its first end to the last day of its last.
Issue RepondreLecture(std::string_view texte, Format format, std::string& out,
                      std::optional<Plage>* jours = nullptr);

} // namespace calendar
