#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "text/folding.h"
#include "text/text.h"

// The letters and blanks of a UTF-8 text as the cutting of words sees them, with a shorter road
// for ASCII, which most of a text is.
namespace calendar {

// The folded form of the letter at `pos`, moving past it; none for anything but a letter. A
// combining accent folds to nothing.
inline std::optional<std::string_view> Lettre(std::string_view t, std::size_t& pos) {
    const auto c = static_cast<unsigned char>(t[pos]);
    if (c < 0x80) { // the road most letters take
        static constexpr std::string_view kMinuscules = "abcdefghijklmnopqrstuvwxyz";
        if ((c | 0x20) < 'a' || (c | 0x20) > 'z')
            return std::nullopt;
        ++pos;
        return kMinuscules.substr(static_cast<std::size_t>((c | 0x20) - 'a'), 1);
    }
    std::size_t suite = pos;
    const auto cp = NextUtf8(t, suite);
    if (!cp)
        return std::nullopt;
    const std::string_view l = EstAccent(*cp) ? std::string_view("") : Plier(*cp);
    if (l.empty() && !EstAccent(*cp))
        return std::nullopt;
    pos = suite;
    return l;
}

// The bytes of the blank at `pos`: an ASCII one, a no-break or thin space; 0 for none.
inline std::size_t TailleDuBlanc(std::string_view t, std::size_t pos) {
    const auto c = static_cast<unsigned char>(t[pos]);
    if (c < 0x80) // space, \t, \n, \v, \f, \r
        return c == ' ' || (c >= '\t' && c <= '\r') ? 1 : 0;
    std::size_t suite = pos;
    const auto cp = NextUtf8(t, suite);
    return cp && EstEspace(*cp) ? suite - pos : 0;
}

inline bool EstLettreAscii(char c) {
    return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
}

inline bool EstChiffre(char c) {
    return c >= '0' && c <= '9';
}

} // namespace calendar
