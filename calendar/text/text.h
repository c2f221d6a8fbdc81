#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "date/item_list.h"
#include "text/codage.h"
#include "text/folding.h"

namespace calendar {

// The character a Windows-1252 byte stands for; U+FFFD for the five bytes it leaves undefined.
constexpr char32_t Caractere1252(unsigned char octet) {
    constexpr char32_t kNone = 0xFFFD;
    // Bytes 0x80..0x9F.
    constexpr std::array<char32_t, 32> kHigh = {
        0x20AC, kNone,  0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, kNone,  0x017D, kNone,  kNone,  0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, kNone,  0x017E, 0x0178,
    };
    return octet >= 0x80 && octet <= 0x9F ? kHigh[octet - 0x80] : octet;
}

// The UTF-8 form of each Windows-1252 byte, padded to four bytes so that it is copied whole.
struct FormeUtf8 {
    std::array<char, 4> octets{};
    std::size_t taille = 0;
};
inline constexpr std::array<FormeUtf8, 256> kFormesUtf8 = [] {
    std::array<FormeUtf8, 256> formes;
    for (std::size_t b = 0; b < formes.size(); ++b) {
        char* const debut = formes[b].octets.data();
        formes[b].taille = static_cast<std::size_t>(
            EncoderUtf8(debut, Caractere1252(static_cast<unsigned char>(b))) - debut);
    }
    return formes;
}();

// Every text the calendar holds or shows is Windows-1252; these are the only conversions.
std::string Cp1252ToUtf8(std::string_view cp1252);
// The same, appended to `out`: no allocation once `out` has the room.
void AjouterEnUtf8(std::string& out, std::string_view cp1252);
// Empty when the input is not UTF-8 or holds a character Windows-1252 cannot represent. A letter
// followed by a combining accent ("e" U+0301) is taken as the accented letter it composes.
std::optional<std::string> Utf8ToCp1252(std::string_view utf8);

// Reads one strict UTF-8 sequence at `pos` (< utf8.size()), advancing `pos` past what it read;
// empty for a malformed one.
std::optional<char32_t> NextUtf8(std::string_view utf8, std::size_t& pos);

// The user's own text as a message may quote it: its first `longueur` characters, as UTF-8, with
// every byte that is not valid UTF-8 and every control character (line breaks, escapes, NUL)
// shown as U+FFFD, so the quotation is always valid UTF-8 and on one line. A file's name is
// quoted whole: cut, it would name another file.
constexpr std::size_t kCitation = 40;
std::string Citation(std::string_view text, std::size_t longueur = kCitation);
// The same, appended to `out`.
void AjouterCitation(std::string& out, std::string_view text, std::size_t longueur = kCitation);

// The first item, from item 0, that begins with `tape` under `pliage`; -1 for none.
int Completer(Liste items, std::string_view tape, Pliage pliage = Pliage::Casse);

} // namespace calendar
