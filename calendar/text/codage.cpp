#include "text/codage.h"

#include <cstring>
#include <optional>

#include "text/ansel.h"
#include "text/approche.h"
#include "text/text.h"

namespace calendar {

namespace {

constexpr std::string_view kRemplacement = "\xEF\xBF\xBD"; // U+FFFD

std::string Utf16VersUtf8(std::string_view octets, bool grosBout) {
    std::string out;
    out.reserve(octets.size() / 2);
    DecodeurUtf16 decodeur(grosBout);
    decodeur.Ajouter(octets, &out);
    decodeur.Finir(&out);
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

// The first byte from `pos` on that is not ASCII, or the end; eight bytes at a time.
std::size_t FinAscii(std::string_view octets, std::size_t pos) {
    for (std::uint64_t huit; pos + 8 <= octets.size(); pos += 8) {
        std::memcpy(&huit, octets.data() + pos, 8);
        if (huit & 0x8080808080808080u)
            break;
    }
    while (pos < octets.size() && static_cast<unsigned char>(octets[pos]) < 0x80)
        ++pos;
    return pos;
}

// UTF-8 as it is, each byte that does not belong to a valid sequence as U+FFFD, added to `out`.
// The valid runs are copied whole.
void AjouterUtf8Valide(std::string& out, std::string_view octets) {
    std::size_t pos = 0, copie = 0; // the bytes from `copie` to `pos` are valid, not yet copied
    while (pos < octets.size()) {
        pos = FinAscii(octets, pos);
        if (pos == octets.size())
            break;
        const std::size_t debut = pos;
        if (NextUtf8(octets, pos))
            continue;
        out.append(octets.substr(copie, debut - copie)).append(kRemplacement);
        pos = copie = debut + 1;
    }
    out.append(octets.substr(copie));
}

std::string Utf8Valide(std::string_view octets) {
    std::string out;
    out.reserve(octets.size());
    AjouterUtf8Valide(out, octets);
    return out;
}

std::string AsciiVersUtf8(std::string_view octets) {
    std::string out(octets);
    for (char& c : out)
        if (static_cast<unsigned char>(c) >= 0x80)
            c = '?';
    return out;
}

// The bytes of `cp` in an 8-bit encoding; none when it lacks the character.
std::optional<std::string> Exact(char32_t cp, Codage codage) {
    if (cp < 0x80)
        return std::string(1, static_cast<char>(cp));
    if (codage == Codage::Ansel)
        return EnAnsel(cp);
    if (codage != Codage::Cp1252)
        return std::nullopt;
    std::string utf8;
    AjouterUtf8(utf8, cp);
    return Utf8ToCp1252(utf8);
}

std::string EnOctets(std::string_view utf8, Codage codage, Substitut substitut) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::optional<char32_t> cp = NextUtf8(utf8, pos);
        if (!cp)
            out += '?';
        else if (auto octets = Exact(*cp, codage))
            out += *octets;
        else if (substitut == Substitut::Reference)
            out.append("&#").append(std::to_string(static_cast<std::uint32_t>(*cp))).append(";");
        else
            out += Approche(*cp).value_or("?");
    }
    return out;
}

} // namespace

void AjouterUtf8(std::string& out, char32_t cp) {
    char octets[4];
    out.append(octets, EncoderUtf8(octets, cp));
}

bool EstUtf8(std::string_view octets) {
    std::size_t pos = 0;
    while (pos < octets.size()) {
        if (static_cast<unsigned char>(octets[pos]) < 0x80) {
            ++pos;
            continue;
        }
        if (!NextUtf8(octets, pos))
            return false;
    }
    return true;
}

std::size_t Caracteres(std::string_view utf8) {
    std::size_t n = 0;
    for (const char c : utf8)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

void ValidateurUtf8::Ajouter(std::string_view bloc) {
    if (!utf8_)
        return;
    reste_.append(bloc);
    const std::size_t fin = reste_.size() - Entamee();
    utf8_ = EstUtf8(std::string_view(reste_).substr(0, fin));
    reste_.erase(0, fin);
}

// The bytes of a sequence that the end of reste_ cuts.
std::size_t ValidateurUtf8::Entamee() const {
    for (std::size_t k = 1; k <= 3 && k <= reste_.size(); ++k) {
        const auto c = static_cast<unsigned char>(reste_[reste_.size() - k]);
        if (c < 0x80)
            return 0;
        if ((c & 0xC0) == 0xC0)
            return (c >= 0xF0 ? 4u : c >= 0xE0 ? 3u : 2u) > k ? k : 0;
    }
    return 0;
}

void DecodeurUtf16::Unite(char32_t u, std::string* out) {
    nul_ = nul_ || u == 0;
    if (haut_ && u >= 0xDC00 && u < 0xE000) {
        if (out)
            AjouterUtf8(*out, 0x10000 + ((haut_ - 0xD800) << 10) + (u - 0xDC00));
        haut_ = 0;
        return;
    }
    if (haut_) { // a high surrogate without its low one
        valide_ = false;
        if (out)
            out->append(kRemplacement);
        haut_ = 0;
    }
    if (u >= 0xD800 && u < 0xDC00) {
        haut_ = u;
        return;
    }
    if (u >= 0xDC00 && u < 0xE000) {
        valide_ = false;
        u = 0xFFFD;
    }
    if (out)
        AjouterUtf8(*out, u);
}

void DecodeurUtf16::Ajouter(std::string_view bloc, std::string* out) {
    std::size_t i = 0;
    const auto unite = [this](unsigned a, unsigned b) {
        return grosBout_ ? a << 8 | b : b << 8 | a;
    };
    if (octet_ >= 0 && !bloc.empty()) {
        Unite(unite(unsigned(octet_), static_cast<unsigned char>(bloc[0])), out);
        octet_ = -1;
        i = 1;
    }
    for (; i + 1 < bloc.size(); i += 2)
        Unite(unite(static_cast<unsigned char>(bloc[i]), static_cast<unsigned char>(bloc[i + 1])),
              out);
    if (i < bloc.size())
        octet_ = static_cast<unsigned char>(bloc[i]);
}

void DecodeurUtf16::Finir(std::string* out) {
    for (const bool coupe : {haut_ != 0, octet_ >= 0}) { // a surrogate alone, half a code unit
        if (!coupe)
            continue;
        valide_ = false;
        if (out)
            out->append(kRemplacement);
    }
    haut_ = 0;
    octet_ = -1;
}

std::size_t Largeur(Codage codage) {
    return codage == Codage::Utf16Le || codage == Codage::Utf16Be ? 2 : 1;
}

void AjouterEnUtf8(std::string& out, std::string_view octets, Codage codage) {
    if (codage == Codage::Utf8)
        AjouterUtf8Valide(out, octets);
    else
        out.append(EnUtf8(octets, codage));
}

std::string EnUtf8(std::string_view octets, Codage codage) {
    switch (codage) {
    case Codage::Utf8:
        return Utf8Valide(octets);
    case Codage::Utf8Bom:
        return Utf8Valide(octets.substr(octets.starts_with(kBom) ? kBom.size() : 0));
    case Codage::Utf16Le:
        return Utf16VersUtf8(octets, false);
    case Codage::Utf16Be:
        return Utf16VersUtf8(octets, true);
    case Codage::Cp1252:
        return Cp1252ToUtf8(octets);
    case Codage::Ansel:
        return AnselVersUtf8(octets);
    case Codage::Ascii:
        return AsciiVersUtf8(octets);
    }
    return {};
}

std::string EnCodage(std::string_view utf8, Codage codage, Substitut substitut) {
    switch (codage) {
    case Codage::Utf8:
    case Codage::Utf8Bom:
        return std::string(utf8);
    case Codage::Utf16Le:
        return Utf8VersUtf16(utf8, false);
    case Codage::Utf16Be:
        return Utf8VersUtf16(utf8, true);
    case Codage::Cp1252:
        if (auto cp1252 = Utf8ToCp1252(utf8))
            return std::move(*cp1252);
        return EnOctets(utf8, codage, substitut);
    case Codage::Ansel:
    case Codage::Ascii:
        return EnOctets(utf8, codage, substitut);
    }
    return {};
}

} // namespace calendar
