#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "conversion.h"

// How an answer is written.
enum class Format {
    Court, // the other calendar's three items: "14 Juillet 1794"
    Complet,
    Gedcom,
    Gedcom7,
};

// The format a command line names: "court", "complet", "gedcom" or "gedcom7".
std::optional<Format> FormatNomme(std::string_view name);
inline constexpr std::string_view kFormats = "court, complet, gedcom ou gedcom7";

// The answer for a converted day, UTF-8.
std::string Ecrire(const Jour& jour, Format format);
