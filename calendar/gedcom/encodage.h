#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "text/codage.h"

namespace calendar {

// What the first bytes of a GEDCOM file tell of its encoding: a byte-order mark, or the pattern
// of "0" in UTF-16. A UTF-8 file with a mark is Codage::Utf8: the mark is skipped by its length.
struct Debut {
    std::optional<Codage> codage; // none: an 8-bit file, whose HEAD.CHAR tells
    std::size_t marque = 0;       // the byte-order mark's length, 0..3
};
Debut LireDebut(std::string_view premiers);

// The encoding HEAD.CHAR names ("ANSI": Windows-1252); none for an unknown name.
std::optional<Codage> CodageNomme(std::string_view nom);

} // namespace calendar
