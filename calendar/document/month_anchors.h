#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "date/days.h"

// The words where the finder of dates starts looking: the names of months, "mois", and what the
// bytes around them say before any token is cut.

namespace calendar::recherche {

struct MotDeMois {
    std::string mot;
    Calendrier calendrier;
};

class Mois {
public:
    Mois();

    // Whether a word of `octets` bytes whose first two letters fold to `a` and `b` may be a
    // month's name.
    bool Peut(char a, char b, std::size_t octets) const {
        return octets < 32 && (tailles_[Paire(a, b)] >> octets & 1u);
    }

    std::optional<Calendrier> De(std::string_view plie) const {
        const auto it =
            std::lower_bound(mots_.begin(), mots_.end(), plie,
                             [](const MotDeMois& m, std::string_view p) { return m.mot < p; });
        if (it == mots_.end() || it->mot != plie)
            return std::nullopt;
        return it->calendrier;
    }

private:
    static std::size_t Paire(char a, char b) {
        return static_cast<std::size_t>((a - 'a') * 26 + (b - 'a'));
    }

    std::vector<MotDeMois> mots_;
    std::array<std::uint32_t, 26 * 26> tailles_{}; // the byte lengths each pair begins
};

// Every word that names a month, folded, sorted: the calendar's names, their first four
// letters, GEDCOM's, the abbreviations and the spellings records attest.
const Mois& LesMois();

// Whether the word at `pos`, of `taille` bytes, may name a month or be "mois".
bool Candidat(std::string_view t, std::size_t pos, std::size_t taille);

// The end of the word that starts at `pos`.
std::size_t FinDuMot(std::string_view t, std::size_t pos);

// What the bytes around a word that may be a month's name say before any token is cut: "mois"
// after no ordinal, and a name joined to the word before it ("le Champ-de-Mars", "vingt-sept"),
// begin no date.
bool Plausible(std::string_view t, std::size_t debut, std::size_t fin);

} // namespace calendar::recherche
