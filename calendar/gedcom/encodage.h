#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace calendar {

// The character sets a GEDCOM file may be written in.
enum class Encodage { Utf8, Utf16Le, Utf16Be, Ansel, Ascii, Windows1252 };

// What the first bytes of a file tell: a byte-order mark, or the pattern of "0" in UTF-16.
struct Debut {
    std::optional<Encodage> encodage; // none: an 8-bit file, whose HEAD.CHAR tells
    std::size_t marque = 0;           // the byte-order mark's length, 0..3
};
Debut LireDebut(std::string_view premiers);

// The character set HEAD.CHAR names ("ANSI": Windows-1252); none for an unknown name.
std::optional<Encodage> EncodageNomme(std::string_view nom);

// 1 or 2, the bytes of a code unit.
std::size_t Largeur(Encodage encodage);

// A line of the file (or a part) as UTF-8; what cannot be read becomes U+FFFD.
std::string VersUtf8(Encodage encodage, std::string_view octets);

// The same, added to `out`.
void AjouterEnUtf8(std::string& out, Encodage encodage, std::string_view octets);

// UTF-8 text written in the file's set; a character it lacks is written as close as it can be
// ("é" as "e" in ASCII), else as '?'.
std::string DepuisUtf8(Encodage encodage, std::string_view utf8);

} // namespace calendar
