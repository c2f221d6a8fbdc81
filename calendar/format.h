#pragma once

#include <string>

#include "conversion.h"

// How an answer is written.
enum class Format {
    Court, // the other calendar's three items: "14 Juillet 1794"
    Complet,
    Gedcom,
    Gedcom7,
};

// The answer for a converted day, UTF-8.
std::string Ecrire(const Jour& jour, Format format);
