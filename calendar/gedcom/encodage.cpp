#include "gedcom/encodage.h"

#include <array>

#include "gedcom/ansel.h"
#include "text/codage.h"
#include "text/text.h"

namespace calendar {

namespace {

constexpr std::string_view kRemplacement = "\xEF\xBF\xBD"; // U+FFFD

bool Commence(std::string_view octets, std::string_view debut) {
    return octets.substr(0, debut.size()) == debut;
}

char32_t Unite(std::string_view octets, std::size_t i, bool grosBout) {
    const auto a = static_cast<unsigned char>(octets[i]);
    const auto b = static_cast<unsigned char>(octets[i + 1]);
    return grosBout ? (a << 8 | b) : (b << 8 | a);
}

std::string Utf16VersUtf8(std::string_view octets, bool grosBout) {
    std::string out;
    out.reserve(octets.size() / 2);
    std::size_t i = 0;
    for (; i + 1 < octets.size(); i += 2) {
        const char32_t u = Unite(octets, i, grosBout);
        if (u >= 0xD800 && u < 0xDC00 && i + 3 < octets.size()) {
            const char32_t v = Unite(octets, i + 2, grosBout);
            if (v >= 0xDC00 && v < 0xE000) {
                AjouterUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (v - 0xDC00));
                i += 2;
                continue;
            }
        }
        if (u >= 0xD800 && u < 0xE000)
            out += kRemplacement;
        else
            AjouterUtf8(out, u);
    }
    if (i < octets.size())
        out += kRemplacement; // half a code unit
    return out;
}

void AjouterUnite(std::string& out, char32_t u, bool grosBout) {
    const char haut = static_cast<char>(u >> 8);
    const char bas = static_cast<char>(u & 0xFF);
    out += grosBout ? haut : bas;
    out += grosBout ? bas : haut;
}

std::string Utf8VersUtf16(std::string_view utf8, bool grosBout) {
    std::string out;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t cp = NextUtf8(utf8, pos).value_or(0xFFFD);
        if (cp >= 0x10000) {
            AjouterUnite(out, 0xD800 + ((cp - 0x10000) >> 10), grosBout);
            AjouterUnite(out, 0xDC00 + ((cp - 0x10000) & 0x3FF), grosBout);
        } else {
            AjouterUnite(out, cp, grosBout);
        }
    }
    return out;
}

// UTF-8 as it is, each byte that does not belong to a valid sequence as U+FFFD. The valid runs
// are copied whole.
std::string Utf8Valide(std::string_view octets) {
    std::string out;
    out.reserve(octets.size());
    std::size_t pos = 0, copie = 0; // the bytes from `copie` to `pos` are valid, not yet copied
    while (pos < octets.size()) {
        if (static_cast<unsigned char>(octets[pos]) < 0x80) {
            ++pos;
            continue;
        }
        const std::size_t debut = pos;
        if (NextUtf8(octets, pos))
            continue;
        out.append(octets.substr(copie, debut - copie)).append(kRemplacement);
        pos = copie = debut + 1;
    }
    return out.append(octets.substr(copie));
}

std::string AsciiVersUtf8(std::string_view octets) {
    std::string out(octets);
    for (char& c : out)
        if (static_cast<unsigned char>(c) >= 0x80)
            c = '?';
    return out;
}

// ASCII: each accented letter as its base letter.
std::string Utf8VersAscii(std::string_view utf8) {
    const std::string latin = Utf8ToCp1252(utf8).value_or(std::string(utf8));
    std::string out;
    for (const char c : latin) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x80) {
            out += c;
            continue;
        }
        const std::string lettre = Utf8VersAnsel(Cp1252ToUtf8(std::string_view(&c, 1)));
        out += lettre.size() == 2 ? lettre[1] : '?';
    }
    return out;
}

} // namespace

Debut LireDebut(std::string_view premiers) {
    if (Commence(premiers, kBom))
        return {Encodage::Utf8, kBom.size()};
    if (Commence(premiers, "\xFF\xFE"))
        return {Encodage::Utf16Le, 2};
    if (Commence(premiers, "\xFE\xFF"))
        return {Encodage::Utf16Be, 2};
    if (premiers.size() >= 2 && premiers[1] == '\0' && premiers[0] != '\0')
        return {Encodage::Utf16Le, 0};
    if (premiers.size() >= 2 && premiers[0] == '\0' && premiers[1] != '\0')
        return {Encodage::Utf16Be, 0};
    return {};
}

std::optional<Encodage> EncodageNomme(std::string_view nom) {
    if (nom == "UTF-8" || nom == "UTF8")
        return Encodage::Utf8;
    if (nom == "UNICODE")
        return Encodage::Utf16Le;
    if (nom == "ANSEL")
        return Encodage::Ansel;
    if (nom == "ASCII")
        return Encodage::Ascii;
    if (nom == "ANSI")
        return Encodage::Windows1252;
    return std::nullopt;
}

std::size_t Largeur(Encodage encodage) {
    return encodage == Encodage::Utf16Le || encodage == Encodage::Utf16Be ? 2 : 1;
}

std::string VersUtf8(Encodage encodage, std::string_view octets) {
    switch (encodage) {
    case Encodage::Utf8:
        return Utf8Valide(octets);
    case Encodage::Utf16Le:
        return Utf16VersUtf8(octets, false);
    case Encodage::Utf16Be:
        return Utf16VersUtf8(octets, true);
    case Encodage::Ansel:
        return AnselVersUtf8(octets);
    case Encodage::Ascii:
        return AsciiVersUtf8(octets);
    case Encodage::Windows1252:
        return Cp1252ToUtf8(octets);
    }
    return {};
}

std::string DepuisUtf8(Encodage encodage, std::string_view utf8) {
    switch (encodage) {
    case Encodage::Utf8:
        return std::string(utf8);
    case Encodage::Utf16Le:
        return Utf8VersUtf16(utf8, false);
    case Encodage::Utf16Be:
        return Utf8VersUtf16(utf8, true);
    case Encodage::Ansel:
        return Utf8VersAnsel(utf8);
    case Encodage::Ascii:
        return Utf8VersAscii(utf8);
    case Encodage::Windows1252:
        return Utf8ToCp1252(utf8).value_or(Utf8VersAscii(utf8));
    }
    return {};
}

} // namespace calendar
