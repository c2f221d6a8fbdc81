#pragma once

#include <optional>
#include <string_view>

namespace calendar {

// The nearest ASCII form of a character, for a file whose encoding lacks it: an accented letter
// as its letter ("é" as "e", "œ" as "oe"), a dash as "-", a typographic quote as a straight
// one, a combining accent as nothing. None for a character with no such form.
std::optional<std::string_view> Approche(char32_t cp);

} // namespace calendar
