#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace calendar {

// ANSEL (ANSI Z39.47) with the GEDCOM additions, the default character set of GEDCOM 5.5 and
// 5.5.1. Its accents are combining bytes written before their letter, where Unicode writes them
// after.

// Every byte that is no ANSEL character becomes U+FFFD. A letter with its accent becomes the one
// accented letter of Windows-1252 it composes, if there is one, else the letter and a combining
// accent.
std::string AnselVersUtf8(std::string_view ansel);

// The ANSEL bytes of one character; none for a character ANSEL cannot write.
std::optional<std::string> EnAnsel(char32_t cp);

} // namespace calendar
