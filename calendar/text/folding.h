#pragma once

#include <string>
#include <string_view>

// Case and accent folding, and the classes of characters, for the keyboard's completion
// (Windows-1252 bytes) and for the reader (code points).
namespace calendar {

// What a comparison of typed text with an item leaves aside.
enum class Pliage {
    Casse,          // the case: what typing into a field does
    CasseEtAccents, // the case and the accents: what the command line accepts as well
};

// A Windows-1252 byte folded under `pliage`: lower case, and without its accent for
// CasseEtAccents; any other byte unchanged.
unsigned char PlierOctet(char c, Pliage pliage);

// A combining accent after a letter: "e" U+0301 is "é".
constexpr bool EstAccent(char32_t c) {
    return c >= 0x300 && c <= 0x36F;
}

// C0 and C1 controls, DEL included.
constexpr bool EstControle(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool EstEspace(char32_t c);
bool EstApostrophe(char32_t c);
// A quoted date reads as the date.
bool EstGuillemet(char32_t c);
bool EstTrait(char32_t c);

// A letter in lower-case ASCII without its accent, "oe" for œ; empty for anything else.
std::string_view Plier(char32_t c);

// A UTF-8 text folded letter by letter, each space as " "; what is neither, and any malformed
// sequence, is left out.
std::string PlierTexte(std::string_view utf8);

} // namespace calendar
