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
    bool entier = false; // the month's whole name: a point after it ends a sentence
};

class Mois {
public:
    Mois();

    // Whether a word of `octets` bytes whose first two letters fold to `a` and `b` may be a
    // month's name.
    bool Peut(char a, char b, std::size_t octets) const {
        return octets < 32 && (tailles_[Paire(a, b)] >> octets & 1u);
    }

    // Whether an ASCII word of `taille` letters starting with `mot` may be a month's name or
    // "mois": most words are told apart here, by their first four letters, before any folding.
    bool Debute(const char* mot, std::size_t taille) const {
        const auto lettre = [mot](std::size_t i) {
            return static_cast<std::size_t>((mot[i] | 0x20) - 'a');
        };
        const std::uint32_t suites = suites_[(lettre(0) * 26 + lettre(1)) * 26 + lettre(2)];
        if (taille == 3)
            return suites >> 26 & 1u;
        return (mot[3] | 0x20) < 'a' || (mot[3] | 0x20) > 'z' || (suites >> lettre(3) & 1u);
    }

    std::optional<Calendrier> De(std::string_view plie) const {
        const MotDeMois* m = Trouver(plie);
        return m ? std::optional(m->calendrier) : std::nullopt;
    }

    // Whether `plie` is a month's whole name, not an abbreviation.
    bool Entier(std::string_view plie) const {
        const MotDeMois* m = Trouver(plie);
        return m && m->entier;
    }

private:
    const MotDeMois* Trouver(std::string_view plie) const {
        const auto it =
            std::lower_bound(mots_.begin(), mots_.end(), plie,
                             [](const MotDeMois& m, std::string_view p) { return m.mot < p; });
        return it == mots_.end() || it->mot != plie ? nullptr : &*it;
    }

    static std::size_t Paire(char a, char b) {
        return static_cast<std::size_t>((a - 'a') * 26 + (b - 'a'));
    }

    std::vector<MotDeMois> mots_;
    std::array<std::uint32_t, 26 * 26> tailles_{}; // the byte lengths each pair begins
    // by the first three letters: the fourth letters that follow them, bit 26 for none
    std::array<std::uint32_t, 26 * 26 * 26> suites_{};
};

// Every word that names a month, folded, sorted: the calendar's names, their first four
// letters, GEDCOM's, the abbreviations and the spellings records attest.
const Mois& LesMois();

// Whether the word at `pos`, of `taille` bytes, may name a month or be "mois".
bool Candidat(std::string_view t, std::size_t pos, std::size_t taille);

// Whether the word t[debut, fin) ends a line with a hyphen, and with the word that starts the
// next makes a month's whole name: "ven-" and "tôse".
bool CoupeEnFinDeLigne(std::string_view t, std::size_t debut, std::size_t fin);

// The Republican month's whole name, folded, that the folded word `plie` is one letter off,
// its first letter right, as OCR misreads a name ("fractidor"); empty for a name itself, for any
// other word, and for a word one letter off two names.
std::string_view MoisAUneLettrePres(std::string_view plie);

// Whether the word t[pos, fin), followed by "an" and a year's first character, may be a
// Republican month's name that OCR misread by one letter: "22 fractidor an 5".
bool MoisMalLuApres(std::string_view t, std::size_t pos, std::size_t fin);
// Whether the word t[pos, fin) may be a Republican month's name that OCR misread by one letter.
bool NomMalLu(std::string_view t, std::size_t pos, std::size_t fin);
inline bool MoisMalLu(std::string_view t, std::size_t pos, std::size_t fin) {
    if (fin - pos < 6 || fin - pos > 13)
        return false;
    // "des 5 et 13 fractidor": after a day in figures, the text around may give its year
    if (pos >= 2 && t[pos - 1] == ' ' && t[pos - 2] >= '0' && t[pos - 2] <= '9')
        return NomMalLu(t, pos, fin);
    // most words are told apart by their length and the letter after them: "an", "de l'an"
    if (fin + 4 >= t.size() || t[fin] != ' ')
        return false;
    const char c = static_cast<char>(t[fin + 1] | 0x20);
    return (c == 'a' || c == 'd' || c == 'l' || c == ' ') && MoisMalLuApres(t, pos, fin);
}

// A date's words as a finding shows them: on one line, each run of blanks one space, a month's
// name cut at a line's end ("ven-" and "tôse") written whole.
std::string TexteTrouve(std::string_view texte);

// The end of the word that starts at `pos`.
std::size_t FinDuMot(std::string_view t, std::size_t pos);

// What the bytes around a word that may be a month's name say before any token is cut: "mois"
// after no ordinal, and a name joined to the word before it ("le Champ-de-Mars", "vingt-sept"),
// begin no date.
bool Plausible(std::string_view t, std::size_t debut, std::size_t fin);

} // namespace calendar::recherche
