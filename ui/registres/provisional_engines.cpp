// A stand-in for the reader of running text, until the real one is in the calendar library: a
// text's dates are its lines that read whole as one date, and its annotated copy is the input
// unchanged.

#include <algorithm>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "document/text_document.h"
#include "reader/answer.h"
#include "reader/reader.h"
#include "text/text.h"

namespace calendar {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::size_t kPas = 1 << 16; // bytes between two reports of progress

bool EstUtf8(std::string_view octets) {
    for (std::size_t pos = 0; pos < octets.size();)
        if (!NextUtf8(octets, pos))
            return false;
    return true;
}

std::string EnUtf8(std::string_view octets) {
    if (octets.starts_with(kBom))
        octets.remove_prefix(kBom.size());
    return EstUtf8(octets) ? std::string(octets) : Cp1252ToUtf8(octets);
}

std::string UnSeulBlanc(std::string_view texte) {
    std::string out;
    for (char c : texte) {
        const bool blanc = c == ' ' || c == '\t';
        if (!blanc || out.empty() || out.back() != ' ')
            out.push_back(blanc ? ' ' : c);
    }
    return out;
}

int Colonne(std::string_view ligne, std::size_t octet) {
    int colonne = 1;
    for (std::size_t i = 0; i < octet; ++i)
        colonne += (static_cast<unsigned char>(ligne[i]) & 0xC0) != 0x80;
    return colonne;
}

// One finding for `valeur`, at byte `debut` of the text, on line `ligne` that starts at byte
// `debutLigne`; none when it names no date.
std::optional<Trouvaille> Trouver(std::string_view texte, std::size_t debutLigne, std::size_t debut,
                                  std::string_view valeur, int ligne, Format format) {
    if (!std::holds_alternative<Lecture>(Lire(valeur)))
        return std::nullopt;
    Trouvaille t;
    t.ligne = ligne;
    t.colonne = Colonne(texte.substr(debutLigne), debut - debutLigne);
    t.debut = debut;
    t.longueur = valeur.size();
    t.texte = UnSeulBlanc(valeur);
    t.etat = RepondreLecture(valeur, format, t.reponse) == Issue::Convertie ? Etat::Converti
                                                                            : Etat::Refuse;
    return t;
}

std::string_view SansBlancs(std::string_view s, std::size_t& avant) {
    const std::size_t debut = s.find_first_not_of(" \t");
    if (debut == std::string_view::npos)
        return avant = s.size(), std::string_view{};
    avant = debut;
    return s.substr(debut, s.find_last_not_of(" \t") + 1 - debut);
}

// Calls `chaque(ligne, debut, contenu)` for each line of `texte`, whatever its line end; false
// when `progression` stopped it.
template <typename F>
bool ParLigne(std::string_view texte, const Progression& progression, F chaque) {
    int ligne = 1;
    std::size_t signale = 0;
    for (std::size_t debut = 0; debut < texte.size(); ++ligne) {
        std::size_t fin = texte.find_first_of("\r\n", debut);
        if (fin == std::string_view::npos)
            fin = texte.size();
        chaque(ligne, debut, texte.substr(debut, fin - debut));
        debut = fin + (fin < texte.size() && texte.compare(fin, 2, "\r\n") == 0 ? 2 : 1);
        if (progression && debut - signale >= kPas) {
            signale = debut;
            if (!progression(std::min(debut, texte.size()), texte.size()))
                return false;
        }
    }
    return true;
}

} // namespace

TexteLu TrouverDansTexte(std::string_view octets, Format format, const Progression& progression) {
    TexteLu lu{EnUtf8(octets), {}};
    const std::string_view texte = lu.utf8;
    ParLigne(texte, progression, [&](int ligne, std::size_t debut, std::string_view contenu) {
        std::size_t avant = 0;
        const std::string_view valeur = SansBlancs(contenu, avant);
        if (valeur.empty())
            return;
        if (auto t = Trouver(texte, debut, debut + avant, valeur, ligne, format))
            lu.trouvailles.push_back(std::move(*t));
    });
    return lu;
}

std::string AnnoterTexte(std::string_view octets, Format) {
    return std::string(octets);
}

} // namespace calendar
