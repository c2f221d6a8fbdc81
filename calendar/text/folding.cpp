#include "text/folding.h"

#include <array>

#include "text/text.h"

namespace calendar {

namespace {

constexpr unsigned char Minuscule(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 0x20;
    switch (c) {
    case 0x8A: // Š
    case 0x8C: // Œ
    case 0x8E: // Ž
        return c + 0x10;
    case 0x9F: // Ÿ
        return 0xFF;
    default:
        return c;
    }
}

// The base letter of a lower-case accented letter; other bytes unchanged.
constexpr unsigned char SansAccent(unsigned char c) {
    if (c >= 0xE0 && c <= 0xE5)
        return 'a';
    if (c >= 0xE8 && c <= 0xEB)
        return 'e';
    if (c >= 0xEC && c <= 0xEF)
        return 'i';
    if ((c >= 0xF2 && c <= 0xF6) || c == 0xF8)
        return 'o';
    if (c >= 0xF9 && c <= 0xFC)
        return 'u';
    switch (c) {
    case 0xE7:
        return 'c';
    case 0xF1:
        return 'n';
    case 0xFD:
    case 0xFF:
        return 'y';
    case 0x9A:
        return 's';
    case 0x9E:
        return 'z';
    default:
        return c;
    }
}

// Each byte folded under each Pliage, looked up rather than worked out: completion folds every
// byte it compares, on every typed character.
constexpr auto kFolded = [] {
    std::array<std::array<unsigned char, 256>, 2> folded{};
    for (int c = 0; c < 256; ++c) {
        const unsigned char minuscule = Minuscule(static_cast<unsigned char>(c));
        folded[0][static_cast<std::size_t>(c)] = minuscule;
        folded[1][static_cast<std::size_t>(c)] = SansAccent(minuscule);
    }
    return folded;
}();

// U+00C0..U+00FF without case or accent; empty for the signs among them (×, ÷) and the
// letters no French word holds (ð, þ, ß).
constexpr std::array<std::string_view, 32> kLatin1 = {
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    "",  "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "",  "",
};

} // namespace

unsigned char PlierOctet(char c, Pliage pliage) {
    return kFolded[pliage == Pliage::CasseEtAccents][static_cast<unsigned char>(c)];
}

bool EstEspace(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == 0xA0 ||
           c == 0x2007 || c == 0x2009 || c == 0x202F;
}

bool EstApostrophe(char32_t c) {
    return c == '\'' || c == '`' || c == 0xB4 || c == 0x2018 || c == 0x2019 || c == 0x02BC;
}

bool EstGuillemet(char32_t c) {
    return c == '"' || c == 0xAB || c == 0xBB || c == 0x201C || c == 0x201D;
}

bool EstTrait(char32_t c) {
    return c == '-' || c == 0x2010 || c == 0x2011;
}

std::string_view Plier(char32_t c) {
    static constexpr std::string_view kLettres = "abcdefghijklmnopqrstuvwxyz";
    if (c >= 'a' && c <= 'z')
        return kLettres.substr(c - 'a', 1);
    if (c >= 'A' && c <= 'Z')
        return kLettres.substr(c - 'A', 1);
    if (c >= 0xC0 && c <= 0xFF)
        return c == 0xFF ? "y" : kLatin1[(c - 0xC0) % 32]; // capitals lie 32 below
    switch (c) {
    case '_': // of GEDCOM's FRENCH_R
        return "_";
    case 0x152: // Œ
    case 0x153:
        return "oe";
    case 0x178: // Ÿ
        return "y";
    case 0x1D49: // ᵉ of 1ᵉʳ
        return "e";
    case 0x2B3: // ʳ
        return "r";
    default:
        return {};
    }
}

std::string PlierTexte(std::string_view utf8) {
    std::string out;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto c = NextUtf8(utf8, pos);
        if (c)
            out += EstEspace(*c) ? " " : Plier(*c);
    }
    return out;
}

} // namespace calendar
