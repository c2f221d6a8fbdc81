#include "text/ansel.h"

#include <array>
#include <optional>

#include "text/codage.h"
#include "text/text.h"

namespace calendar {

namespace {

constexpr char32_t kAucun = 0xFFFD;

// Code points of bytes 0xA0..0xFF; below 0xE0 letters and signs, from 0xE0 combining accents.
constexpr std::array<char32_t, 96> kHaut = {
    kAucun, 0x0141, 0x00D8, 0x0110, 0x00DE, 0x00C6, 0x0152, 0x02B9, // A0
    0x00B7, 0x266D, 0x00AE, 0x00B1, 0x01A0, 0x01AF, 0x02BC, kAucun, // A8
    0x02BB, 0x0142, 0x00F8, 0x0111, 0x00FE, 0x00E6, 0x0153, 0x02BA, // B0
    0x0131, 0x00A3, 0x00F0, kAucun, 0x01A1, 0x01B0, 0x25A1, 0x25A0, // B8
    0x00B0, 0x2113, 0x2117, 0x00A9, 0x266F, 0x00BF, 0x00A1, 0x00DF, // C0
    0x20AC, kAucun, kAucun, kAucun, kAucun, 0x0065, 0x006F, 0x00DF, // C8
    kAucun, kAucun, kAucun, kAucun, kAucun, kAucun, kAucun, kAucun, // D0
    kAucun, kAucun, kAucun, kAucun, kAucun, kAucun, kAucun, kAucun, // D8
    0x0309, 0x0300, 0x0301, 0x0302, 0x0303, 0x0304, 0x0306, 0x0307, // E0
    0x0308, 0x030C, 0x030A, 0xFE20, 0xFE21, 0x0315, 0x030B, 0x0310, // E8
    0x0327, 0x0328, 0x0323, 0x0324, 0x0325, 0x0333, 0x0332, 0x0326, // F0
    0x031C, 0x032E, 0xFE22, 0xFE23, kAucun, kAucun, 0x0313, kAucun, // F8
};

bool EstOctetAccent(unsigned char octet) {
    return octet >= 0xE0 && kHaut[octet - 0xA0] != kAucun;
}

char32_t PointDe(unsigned char octet) {
    if (octet < 0x80)
        return octet;
    return octet >= 0xA0 ? kHaut[octet - 0xA0] : kAucun;
}

// The letter `lettre` under the accents `accents` (ANSEL bytes), as UTF-8.
void Lettre(std::string& out, char32_t lettre, std::string_view accents) {
    std::string decompose;
    AjouterUtf8(decompose, lettre);
    for (const char a : accents)
        AjouterUtf8(decompose, PointDe(static_cast<unsigned char>(a)));
    if (accents.size() == 1) {
        const std::optional<std::string> compose = Utf8ToCp1252(decompose);
        if (compose && compose->size() == 1) {
            out += Cp1252ToUtf8(*compose);
            return;
        }
    }
    out += decompose;
}

// An accented letter of Windows-1252 as ANSEL writes it: accent byte, then letter.
std::optional<std::string> Decompose(char32_t cp) {
    for (unsigned accent = 0xE0; accent <= 0xFE; ++accent) {
        if (!EstOctetAccent(static_cast<unsigned char>(accent)))
            continue;
        for (char lettre : std::string_view("AEIOUYCNSZaeiouycnsz")) {
            std::string essai(1, lettre);
            AjouterUtf8(essai, PointDe(static_cast<unsigned char>(accent)));
            const std::optional<std::string> compose = Utf8ToCp1252(essai);
            if (compose && compose->size() == 1 && Cp1252ToUtf8(*compose) != essai) {
                std::string forme;
                AjouterUtf8(forme, cp);
                if (Cp1252ToUtf8(*compose) == forme)
                    return std::string{static_cast<char>(accent), lettre};
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::string AnselVersUtf8(std::string_view ansel) {
    std::string out;
    out.reserve(ansel.size());
    std::size_t i = 0;
    while (i < ansel.size()) {
        const std::size_t debut = i;
        while (i < ansel.size() && EstOctetAccent(static_cast<unsigned char>(ansel[i])))
            ++i;
        const std::string_view accents = ansel.substr(debut, i - debut);
        if (i == ansel.size()) {
            Lettre(out, U' ', accents); // accents at the end: on a space
            break;
        }
        Lettre(out, PointDe(static_cast<unsigned char>(ansel[i])), accents);
        ++i;
    }
    return out;
}

std::optional<std::string> EnAnsel(char32_t cp) {
    if (cp < 0x80)
        return std::string(1, static_cast<char>(cp));
    // From the top: ß is GEDCOM's 0xCF rather than MARC's 0xC7.
    for (std::size_t i = 0x40; i-- > 0;)
        if (kHaut[i] == cp && cp != kAucun)
            return std::string(1, static_cast<char>(0xA0 + i));
    return Decompose(cp);
}

} // namespace calendar
