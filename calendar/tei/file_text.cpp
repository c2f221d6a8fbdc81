#include "tei/file_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "text/codage.h"
#include "text/fichier_texte.h"
#include "text/text.h"

namespace calendar {

namespace {

enum class Sorte { Utf8, Utf16Le, Utf16Be, Cp1252 };

Sorte SorteDe(std::string_view octets) {
    if (octets.starts_with("\xFF\xFE") || octets.starts_with(std::string_view("<\0", 2)))
        return Sorte::Utf16Le;
    if (octets.starts_with("\xFE\xFF") || octets.starts_with(std::string_view("\0<", 2)))
        return Sorte::Utf16Be;
    return CodageDe(octets) == Codage::Cp1252 ? Sorte::Cp1252 : Sorte::Utf8;
}

// The bytes before the text: a byte-order mark.
std::size_t Marque(std::string_view octets, Sorte sorte) {
    if (sorte == Sorte::Utf8)
        return octets.starts_with(kBom) ? kBom.size() : 0;
    if (sorte == Sorte::Cp1252)
        return 0;
    return octets.starts_with("\xFF\xFE") || octets.starts_with("\xFE\xFF") ? 2 : 0;
}

// Appends UTF-16 `octets`, whole code units, as UTF-8; a lone surrogate as U+FFFD.
void AjouterUtf16(std::string& utf8, std::string_view octets, bool gros) {
    const auto unite = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(octets[i]);
        const auto b = static_cast<unsigned char>(octets[i + 1]);
        return gros ? char32_t(a << 8 | b) : char32_t(b << 8 | a);
    };
    std::array<char, 4> tampon{};
    for (std::size_t i = 0; i + 1 < octets.size(); i += 2) {
        char32_t c = unite(i);
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < octets.size() && unite(i + 2) >= 0xDC00 &&
            unite(i + 2) < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (unite(i + 2) - 0xDC00);
            i += 2;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD;
        }
        utf8.append(tampon.data(), EncoderUtf8(tampon.data(), c));
    }
}

void Ajouter(std::string& utf8, std::string_view octets, Sorte sorte) {
    if (sorte == Sorte::Cp1252)
        AjouterEnUtf8(utf8, octets);
    else if (sorte == Sorte::Utf8)
        utf8.append(octets);
    else
        AjouterUtf16(utf8, octets, sorte == Sorte::Utf16Be);
}

// Where a date is in the file: its first byte, and the byte after its last.
using Octets = std::pair<std::uint64_t, std::uint64_t>;

// The file's text as UTF-8, and each finding's place in it.
std::string Decoder(std::string_view octets, const std::vector<Octets>& places,
                    std::vector<Trouvaille>& trouvailles) {
    const Sorte sorte = SorteDe(octets);
    const std::size_t marque = Marque(octets, sorte);
    // Every first byte and byte after, by where it is: (byte, finding * 2 + 1 for an end).
    std::vector<std::pair<std::uint64_t, std::size_t>> bornes;
    for (std::size_t i = 0; i < places.size(); ++i) {
        bornes.emplace_back(places[i].first, 2 * i);
        bornes.emplace_back(places[i].second, 2 * i + 1);
    }
    std::sort(bornes.begin(), bornes.end());
    std::string utf8;
    utf8.reserve(octets.size());
    std::size_t lu = marque;
    for (const auto& [octet, k] : bornes) {
        const std::size_t jusque = std::clamp<std::size_t>(octet, lu, octets.size());
        Ajouter(utf8, octets.substr(lu, jusque - lu), sorte);
        lu = jusque;
        Trouvaille& t = trouvailles[k / 2];
        if (k % 2 == 0)
            t.debut = utf8.size();
        else
            t.longueur = utf8.size() - std::min(t.debut, utf8.size());
    }
    Ajouter(utf8, octets.substr(lu), sorte);
    return utf8;
}

} // namespace

std::variant<TeiLu, ErreurTei> LireTei(std::string_view octets, Format format,
                                       const Progression& progression) {
    TeiLu lu;
    bool coupe = false;
    std::size_t fait = 0;
    const auto lire = [&](char* tampon, std::size_t taille) -> std::size_t {
        if (coupe || (progression && !progression(fait, octets.size()))) {
            coupe = true;
            return 0;
        }
        const std::size_t n = std::min(taille, octets.size() - fait);
        std::copy_n(octets.data() + fait, n, tampon);
        fait += n;
        return n;
    };
    std::vector<Octets> places;
    auto erreur = ParcourirTei(lire, format, [&](TrouvailleTei&& t) {
        lu.trouvailles.push_back(std::move(t.trouvaille));
        lu.etats.push_back(std::move(t.etat));
        places.emplace_back(t.octet, t.fin);
    });
    if (coupe)
        return TeiLu{};
    if (erreur)
        return std::move(*erreur);
    lu.utf8 = Decoder(octets, places, lu.trouvailles);
    return lu;
}

bool EstXml(std::string_view octets) {
    const Sorte sorte = SorteDe(octets);
    std::string debut;
    const std::string_view tete = octets.substr(Marque(octets, sorte), 256);
    if (sorte == Sorte::Utf16Le || sorte == Sorte::Utf16Be)
        for (std::size_t i = sorte == Sorte::Utf16Le ? 0 : 1; i < tete.size(); i += 2)
            debut += tete[i];
    else
        debut = tete;
    const std::size_t k = debut.find_first_not_of(" \t\r\n");
    if (k == std::string::npos)
        return false;
    const std::string_view texte = std::string_view(debut).substr(k);
    constexpr std::array<std::string_view, 4> kDebuts = {"<?xml", "<TEI", "<tei:TEI",
                                                         "<!DOCTYPE TEI"};
    return std::any_of(kDebuts.begin(), kDebuts.end(),
                       [texte](std::string_view d) { return texte.starts_with(d); });
}

} // namespace calendar
