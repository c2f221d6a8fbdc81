#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "text/text.h"

namespace calendar {

// A short Windows-1252 text made UTF-8 once, at compile time, in room of a fixed size so that
// it is copied in one stroke: the items and names an answer is written from.
struct Morceau {
    static constexpr std::size_t kPlace = 16; // bytes of UTF-8, the longest item's and more
    std::array<char, kPlace> octets{};
    std::size_t taille = 0;

    constexpr std::string_view Texte() const { return {octets.data(), taille}; }
};

// `cp1252` in UTF-8, its first letter in lower case when `minuscule` (an ASCII capital).
// Precondition: its UTF-8 form fits in Morceau::kPlace.
constexpr Morceau EnMorceau(std::string_view cp1252, bool minuscule = false) {
    Morceau m;
    for (const char c : cp1252) {
        const char octet = minuscule && m.taille == 0 && c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
        const FormeUtf8& forme = kFormesUtf8[static_cast<unsigned char>(octet)];
        for (std::size_t i = 0; i < forme.taille; ++i)
            m.octets[m.taille++] = forme.octets[i];
    }
    return m;
}

// A list of them, read as a Liste is: outside the list, the empty text.
template <std::size_t N> class Morceaux {
public:
    constexpr explicit Morceaux(std::span<const std::string_view, N> cp1252,
                                bool minuscule = false) {
        for (std::size_t i = 0; i < N; ++i)
            morceaux_[i] = EnMorceau(cp1252[i], minuscule);
    }

    constexpr const Morceau& operator[](int i) const {
        return i >= 0 && static_cast<std::size_t>(i) < N ? morceaux_[static_cast<std::size_t>(i)]
                                                         : kVide;
    }

private:
    static constexpr Morceau kVide{};
    std::array<Morceau, N> morceaux_{};
};

} // namespace calendar
