#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace calendar {

// Numbers written out in French words, and Roman numerals. Words are folded: lower case ASCII,
// accents dropped, one word per hyphen-separated part ("quatre", "vingt", "quatorze").
namespace nombres {

// What a word does in a number written out.
enum class Emploi : unsigned char {
    Unite,   // un .. neuf: 1..9
    Dix,     // dix
    Ado,     // onze .. seize: 11..16
    Dizaine, // vingt, trente .. soixante
    Cent,
    Mille, // mil, mille
    Et,    // only in "vingt et un" .. "soixante et onze"
    Seul,  // premier, second: a whole number by itself
};

struct Mot {
    Emploi emploi;
    int valeur;
    bool ordinal; // "sixième": only the last word of a number may be one
};

// The word's part in a number, or none when it is no number word.
std::optional<Mot> MotDeNombre(std::string_view plie);

struct MotEcrit {
    std::string_view mot;
    Mot sens;
};
// Every number word with its part.
std::span<const MotEcrit> Mots();

struct Valeur {
    int valeur; // 1..999999
    bool ordinal;
};

// The number that the words form together, all of them, or none when they form no single number
// ("deux trois", "vingt un").
std::optional<Valeur> Lire(std::span<const Mot> mots);

// The value of a canonical Roman numeral of the letters i, v and x ("xiv"), 1..39; 0 for
// anything else. The other letters are left out: a Republican year never needs them, and "dix",
// "mil", "l" (of "l'an") and "ci" are words, never numerals, in a date.
int Romain(std::string_view plie);

// 1..39 in capitals, "XIV"; the empty text outside.
std::string EcrireRomain(int n);

} // namespace nombres

} // namespace calendar
