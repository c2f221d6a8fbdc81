#include "text/codage.h"

#include "text/text.h"

namespace calendar {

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

Codage CodageDe(std::string_view octets) {
    if (octets.starts_with(kBom))
        return EstUtf8(octets.substr(kBom.size())) ? Codage::Utf8Bom : Codage::Cp1252;
    return EstUtf8(octets) ? Codage::Utf8 : Codage::Cp1252;
}

std::string EnUtf8(std::string_view octets, Codage codage) {
    switch (codage) {
    case Codage::Utf8:
        return std::string(octets);
    case Codage::Utf8Bom:
        return std::string(octets.substr(kBom.size()));
    case Codage::Cp1252:
        return Cp1252ToUtf8(octets);
    }
    return {};
}

std::string EnCodage(std::string_view utf8, Codage codage) {
    if (codage != Codage::Cp1252)
        return std::string(utf8);
    if (auto cp1252 = Utf8ToCp1252(utf8))
        return std::move(*cp1252);
    std::string out;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t debut = pos;
        const auto c = NextUtf8(utf8, pos);
        const auto octet = c ? Utf8ToCp1252(utf8.substr(debut, pos - debut)) : std::nullopt;
        out += octet ? *octet : "?";
    }
    return out;
}

} // namespace calendar
