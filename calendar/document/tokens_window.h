#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "text/folding.h"
#include "text/text.h"

// The tokens of a window of text around a word that may be a date's, for the finder of dates.

namespace calendar::recherche {

constexpr std::size_t kMaxJetons = 256;
constexpr std::size_t kMaxPlie = 24; // folded bytes of a word; longer words are no date's

// Left uninitialized in bulk: a window's tokens are set as they are read.
struct Fragment {
    enum Sorte : unsigned char { Lettres, Chiffres, Signe };
    Sorte sorte;
    bool espace;           // blanks stand before it
    bool alinea;           // a blank line stands before it
    std::size_t debut;     // in the searched text
    std::size_t fin;       // just past it
    std::string_view plie; // Lettres: folded; Chiffres: the letters after the figures
    int valeur;            // Chiffres
    int chiffres;          // Chiffres: how many
};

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

// Cuts the bytes from `debut` to `fin` of `t` into tokens.
class Fenetre {
public:
    Fenetre(std::string_view t, std::size_t debut, std::size_t fin);

    // Without the last token when the window cuts the text after it: it may be cut too.
    std::span<const Fragment> Jetons(bool coupee) const {
        return std::span(jetons_).first(coupee && n_ > 0 ? n_ - 1 : n_);
    }

private:
    void Lire(Fragment& j, std::size_t& pos);
    std::string_view Plier(std::size_t& pos);

    std::string_view t_;
    std::array<Fragment, kMaxJetons> jetons_;
    std::size_t n_ = 0;
    std::array<char, kMaxJetons * kMaxPlie> plie_;
    std::size_t np_ = 0;
};

} // namespace calendar::recherche
