#include "tei/file_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "text/codage.h"
#include "text/fichier_texte.h"

namespace calendar {

namespace {

// UTF-16 when the first bytes say so, else what CodageDe finds.
Codage CodageDuTexte(std::string_view octets) {
    if (octets.starts_with("\xFF\xFE") || octets.starts_with(std::string_view("<\0", 2)))
        return Codage::Utf16Le;
    if (octets.starts_with("\xFE\xFF") || octets.starts_with(std::string_view("\0<", 2)))
        return Codage::Utf16Be;
    return CodageDe(octets);
}

// A run of the text's bytes after its mark, whole characters.
void Ajouter(std::string& utf8, std::string_view octets, Codage codage) {
    if (codage == Codage::Utf8 || codage == Codage::Utf8Bom)
        utf8.append(octets); // the whole file is strict UTF-8
    else
        AjouterEnUtf8(utf8, octets, codage);
}

// Where a date is in the file: its first byte, and the byte after its last.
using Octets = std::pair<std::uint64_t, std::uint64_t>;

// The file's text as UTF-8, and each finding's place in it.
std::string Decoder(std::string_view octets, const std::vector<Octets>& places,
                    std::vector<Trouvaille>& trouvailles) {
    const Codage codage = CodageDuTexte(octets);
    const std::size_t marque = Marque(octets, codage);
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
        Ajouter(utf8, octets.substr(lu, jusque - lu), codage);
        lu = jusque;
        Trouvaille& t = trouvailles[k / 2];
        if (k % 2 == 0)
            t.debut = utf8.size();
        else
            t.longueur = utf8.size() - std::min(t.debut, utf8.size());
    }
    Ajouter(utf8, octets.substr(lu), codage);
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
    const Codage codage = CodageDuTexte(octets);
    std::string debut;
    const std::string_view tete = octets.substr(Marque(octets, codage), 256);
    if (Largeur(codage) == 2)
        for (std::size_t i = codage == Codage::Utf16Le ? 0 : 1; i < tete.size(); i += 2)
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
