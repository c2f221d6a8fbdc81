#include "document/text_document.h"

#include "document/date_reading.h"
#include "document/finder.h"
#include "text/codage.h"

namespace calendar {

namespace {

// A long text is searched through in blocks of this size, progress reported after each.
constexpr std::size_t kBloc = 1 << 20;

} // namespace

TexteLu TrouverDansTexte(std::string_view octets, Format format, const Progression& progression) {
    TexteLu lu;
    lu.utf8 = EnUtf8(octets, CodageDe(octets));
    Chercheur chercheur(format, [&lu](Trouvaille&& t) { lu.trouvailles.push_back(std::move(t)); });
    const std::string_view texte = lu.utf8;
    for (std::size_t fait = 0; fait < texte.size();) {
        const std::size_t bloc = std::min(kBloc, texte.size() - fait);
        chercheur.Ajouter(texte.substr(fait, bloc));
        fait += bloc;
        if (progression && !progression(fait, texte.size()))
            return lu;
    }
    chercheur.Finir();
    return lu;
}

std::string AnnoterTexte(std::string_view octets, Format format, bool* refus,
                         const Progression& progression) {
    const Codage codage = CodageDe(octets);
    const TexteLu lu = TrouverDansTexte(octets, format, progression);
    const std::size_t marque = codage == Codage::Utf8Bom ? kBom.size() : 0;
    std::string out;
    out.reserve(octets.size() + octets.size() / 16);
    std::size_t copie = 0; // in `octets`
    std::size_t avant = 0; // in `lu.utf8`, where `copie` stands
    for (const Trouvaille& t : lu.trouvailles) {
        if (refus && t.etat != Etat::Converti)
            *refus = true;
        if (t.avecEquivalent && t.etat == Etat::Converti)
            continue; // the text gives the answer already
        const std::size_t fin = t.debut + t.longueur;
        const std::size_t jusque =
            codage == Codage::Cp1252
                ? copie + Caracteres(std::string_view(lu.utf8).substr(avant, fin - avant))
                : marque + fin;
        out.append(octets.substr(copie, jusque - copie));
        out += EnCodage(" [" + t.reponse + "]", codage);
        copie = jusque;
        avant = fin;
    }
    out.append(octets.substr(copie));
    return out;
}

std::optional<DateLue> JourCite(std::string_view ligne) {
    if (auto jour = JourEntierDit(ligne))
        return jour;
    std::vector<Trouvaille> trouvailles;
    Chercheur chercheur(Format::Court,
                        [&trouvailles](Trouvaille&& t) { trouvailles.push_back(std::move(t)); });
    chercheur.Ajouter(ligne);
    chercheur.Finir();
    if (trouvailles.size() != 1 || trouvailles[0].etat != Etat::Converti)
        return std::nullopt;
    return JourEntierDit(trouvailles[0].texte);
}

} // namespace calendar
