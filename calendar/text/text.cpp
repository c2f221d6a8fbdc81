#include "text/text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "text/codage.h"
#include "text/folding.h"

namespace calendar {

namespace {

constexpr char32_t kNone = 0xFFFD; // the replacement character

std::optional<unsigned char> OctetDe(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<unsigned char>(cp);
    for (std::size_t i = 0; i < 32; ++i)
        if (const char32_t c = Caractere1252(static_cast<unsigned char>(0x80 + i));
            c == cp && c != kNone)
            return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

// Each accented letter of Windows-1252 as its base letter and combining accent: grave U+0300,
// acute U+0301, circumflex U+0302, tilde U+0303, diaeresis U+0308, ring U+030A, cedilla U+0327,
// caron U+030C.
struct Decomposee {
    char base;
    char32_t accent;
    unsigned char lettre;
};
constexpr Decomposee kDecomposees[] = {
    {'A', 0x300, 0xC0}, {'A', 0x301, 0xC1}, {'A', 0x302, 0xC2}, {'A', 0x303, 0xC3},
    {'A', 0x308, 0xC4}, {'A', 0x30A, 0xC5}, {'C', 0x327, 0xC7}, {'E', 0x300, 0xC8},
    {'E', 0x301, 0xC9}, {'E', 0x302, 0xCA}, {'E', 0x308, 0xCB}, {'I', 0x300, 0xCC},
    {'I', 0x301, 0xCD}, {'I', 0x302, 0xCE}, {'I', 0x308, 0xCF}, {'N', 0x303, 0xD1},
    {'O', 0x300, 0xD2}, {'O', 0x301, 0xD3}, {'O', 0x302, 0xD4}, {'O', 0x303, 0xD5},
    {'O', 0x308, 0xD6}, {'U', 0x300, 0xD9}, {'U', 0x301, 0xDA}, {'U', 0x302, 0xDB},
    {'U', 0x308, 0xDC}, {'Y', 0x301, 0xDD}, {'a', 0x300, 0xE0}, {'a', 0x301, 0xE1},
    {'a', 0x302, 0xE2}, {'a', 0x303, 0xE3}, {'a', 0x308, 0xE4}, {'a', 0x30A, 0xE5},
    {'c', 0x327, 0xE7}, {'e', 0x300, 0xE8}, {'e', 0x301, 0xE9}, {'e', 0x302, 0xEA},
    {'e', 0x308, 0xEB}, {'i', 0x300, 0xEC}, {'i', 0x301, 0xED}, {'i', 0x302, 0xEE},
    {'i', 0x308, 0xEF}, {'n', 0x303, 0xF1}, {'o', 0x300, 0xF2}, {'o', 0x301, 0xF3},
    {'o', 0x302, 0xF4}, {'o', 0x303, 0xF5}, {'o', 0x308, 0xF6}, {'u', 0x300, 0xF9},
    {'u', 0x301, 0xFA}, {'u', 0x302, 0xFB}, {'u', 0x308, 0xFC}, {'y', 0x301, 0xFD},
    {'y', 0x308, 0xFF}, {'Y', 0x308, 0x9F}, {'S', 0x30C, 0x8A}, {'s', 0x30C, 0x9A},
    {'Z', 0x30C, 0x8E}, {'z', 0x30C, 0x9E}};

// The letter that `base` followed by the combining accent `cp` composes, if Windows-1252 has it.
std::optional<unsigned char> Composer(char base, char32_t cp) {
    for (const Decomposee& d : kDecomposees)
        if (d.base == base && d.accent == cp)
            return d.lettre;
    return std::nullopt;
}

bool Commence(std::string_view item, std::string_view tape, Pliage pliage) {
    if (tape.size() > item.size())
        return false;
    for (std::size_t i = 0; i < tape.size(); ++i)
        if (PlierOctet(item[i], pliage) != PlierOctet(tape[i], pliage))
            return false;
    return true;
}

} // namespace

std::optional<char32_t> NextUtf8(std::string_view s, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(s[pos++]);
    if (lead < 0x80)
        return lead;
    int extra = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1, cp = lead & 0x1F, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2, cp = lead & 0x0F, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3, cp = lead & 0x07, min = 0x10000;
    } else {
        return std::nullopt;
    }
    for (int i = 0; i < extra; ++i) {
        if (pos >= s.size())
            return std::nullopt;
        const auto cont = static_cast<unsigned char>(s[pos++]);
        if ((cont & 0xC0) != 0x80)
            return std::nullopt;
        cp = (cp << 6) | (cont & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return std::nullopt;
    return cp;
}

void AjouterEnUtf8(std::string& out, std::string_view cp1252) {
    const auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    if (std::all_of(cp1252.begin(), cp1252.end(), ascii)) {
        out.append(cp1252); // the same bytes in both
        return;
    }
    // Room for the longest form, three bytes a character, and the padding of the last one; cut
    // to what was written.
    const std::size_t debut = out.size();
    out.resize(debut + 3 * cp1252.size() + 1);
    char* end = out.data() + debut;
    for (char c : cp1252) {
        const FormeUtf8& forme = kFormesUtf8[static_cast<unsigned char>(c)];
        std::memcpy(end, forme.octets.data(), forme.octets.size());
        end += forme.taille;
    }
    out.resize(static_cast<std::size_t>(end - out.data()));
}

std::string Cp1252ToUtf8(std::string_view cp1252) {
    std::string out;
    AjouterEnUtf8(out, cp1252);
    return out;
}

std::optional<std::string> Utf8ToCp1252(std::string_view utf8) {
    const auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    if (std::all_of(utf8.begin(), utf8.end(), ascii))
        return std::string(utf8); // the same bytes in both
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto cp = NextUtf8(utf8, pos);
        if (!cp)
            return std::nullopt;
        if (EstAccent(*cp)) {
            const auto composed = out.empty() ? std::nullopt : Composer(out.back(), *cp);
            if (!composed)
                return std::nullopt;
            out.back() = static_cast<char>(*composed);
            continue;
        }
        const auto byte = OctetDe(*cp);
        if (!byte)
            return std::nullopt;
        out.push_back(static_cast<char>(*byte));
    }
    return out;
}

std::string Citation(std::string_view text, std::size_t longueur) {
    std::string out;
    AjouterCitation(out, text, longueur);
    return out;
}

void AjouterCitation(std::string& out, std::string_view text, std::size_t longueur) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size() && count < longueur; ++count) {
        const std::size_t start = pos;
        auto cp = NextUtf8(text, pos);
        if (!cp)
            pos = start + 1; // one replacement for each byte that starts no character
        const bool control = cp && EstControle(*cp);
        if (!cp || control)
            AjouterUtf8(out, kNone);
        else
            out.append(text.substr(start, pos - start));
    }
}

int Completer(Liste items, std::string_view tape, Pliage pliage) {
    for (int i = 0; i < items.Nombre(); ++i)
        if (Commence(items[i], tape, pliage))
            return i;
    return -1;
}

} // namespace calendar
