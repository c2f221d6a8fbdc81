#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "date/item_list.h"
#include "text/folding.h"

namespace calendar {

// Every text the calendar holds or shows is Windows-1252; these are the only conversions.
std::string Cp1252ToUtf8(std::string_view cp1252);
// The same, appended to `out`: no allocation once `out` has the room.
void AjouterEnUtf8(std::string& out, std::string_view cp1252);
// Empty when the input is not UTF-8 or holds a character Windows-1252 cannot represent. A letter
// followed by a combining accent ("e" U+0301) is taken as the accented letter it composes.
std::optional<std::string> Utf8ToCp1252(std::string_view utf8);

// Reads one strict UTF-8 sequence at `pos` (< utf8.size()), advancing `pos` past what it read;
// empty for a malformed one.
std::optional<char32_t> NextUtf8(std::string_view utf8, std::size_t& pos);

// The user's own text as a message may quote it: its first 40 characters, as UTF-8, with every
// byte that is not valid UTF-8 and every control character (line breaks, escapes, NUL) shown as
// U+FFFD, so the quotation is always valid UTF-8 and on one line.
std::string Citation(std::string_view text);

// The first item, from item 0, that begins with `typed` under `match`; -1 for none.
int CompleteItem(Liste items, std::string_view typed, Match match = Match::IgnoreCase);

} // namespace calendar
