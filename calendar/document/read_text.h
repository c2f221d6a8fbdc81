#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "reader/answer.h"
#include "records/format.h"

namespace calendar {

// Answers "lire TEXTE": a date by itself, a date beside its equivalent, or else the one date
// that the finder of dates in running text finds among the words ("La loi du 22 thermidor an 5
// sur les émigrés"). A text in which it finds none, or more than one, gets the reader's reason.
// `jours`, when given, receives the days of the date converted.
Issue RepondreTexte(std::string_view texte, Format format, std::string& out,
                    std::optional<Plage>* jours = nullptr);

} // namespace calendar
