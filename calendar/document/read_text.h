#pragma once

#include <string>
#include <string_view>

#include "reader/answer.h"
#include "records/format.h"

namespace calendar {

// Answers "lire TEXTE": a date by itself, a date beside its equivalent, or else the one date
// that the finder of dates in running text finds among the words ("La loi du 22 thermidor an 5
// sur les émigrés"). A text in which it finds none, or more than one, gets the reader's reason.
Issue RepondreTexte(std::string_view texte, Format format, std::string& out);

} // namespace calendar
