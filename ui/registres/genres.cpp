#include "genres.h"

#include <QFileInfo>
#include <algorithm>
#include <array>

#include "document/gedcom_document.h"
#include "document/text_document.h"
#include "table/table_document.h"
#include "table/table_reading.h"
#include "tei/file_text.h"
#include "tei/tei_document.h"
#include "text/fichier_texte.h"

using namespace calendar;

namespace {

struct Extension {
    const char* suffixe;
    Genre genre;
};
constexpr std::array<Extension, 6> kExtensions = {{{"ged", Genre::Gedcom},
                                                   {"gedcom", Genre::Gedcom},
                                                   {"xml", Genre::Tei},
                                                   {"tei", Genre::Tei},
                                                   {"csv", Genre::Tableau},
                                                   {"tsv", Genre::Tableau}}};

// The answer and the remark a spreadsheet's copy gets are the command's default: ISO dates.
constexpr Format kFormatTableau = Format::Iso;
// The window's texts, GEDCOM files and TEI files alike.
constexpr Format kFormat = Format::Prose;

QString DeUtf8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QString Raison(std::uint64_t ligne, const std::string& raison) {
    return ligne > 0 ? QString("ligne %1 : %2").arg(ligne).arg(DeUtf8(raison)) : DeUtf8(raison);
}

// A reader of `octets` that tells `progression` how far it is, and ends once it returns false.
LireOctets Lecteur(std::string_view octets, const Progression& progression) {
    return [octets, progression, fait = std::size_t{0}](char* t, std::size_t n) mutable {
        if (progression && !progression(fait, octets.size()))
            return std::size_t{0};
        const std::size_t k = std::min(n, octets.size() - fait);
        std::copy_n(octets.data() + fait, k, t);
        fait += k;
        return k;
    };
}

std::variant<DocumentLu, QString> LireTeiLu(std::string_view octets,
                                            const Progression& progression) {
    auto lu = LireTei(octets, kFormat, progression);
    if (const auto* erreur = std::get_if<ErreurTei>(&lu))
        return Raison(erreur->ligne, erreur->raison);
    auto& tei = std::get<TeiLu>(lu);
    return DocumentLu{std::move(tei.utf8), Trouvailles(std::move(tei.trouvailles)),
                      Propres{{}, std::move(tei.etats), false}};
}

std::variant<DocumentLu, QString> LireTableauLu(std::string_view octets,
                                                const Progression& progression) {
    auto lu = LireTableau(octets, std::nullopt, kFormatTableau, progression);
    if (const auto* raison = std::get_if<std::string>(&lu))
        return DeUtf8(*raison);
    auto& tableau = std::get<TableauLu>(lu);
    return DocumentLu{std::move(tableau.utf8), Trouvailles(std::move(tableau.trouvailles)),
                      Propres{std::move(tableau.reponses), std::move(tableau.remarques), true}};
}

// A text's findings held as they are found: never all of them twice.
DocumentLu LireTexteLu(std::string_view octets, const Progression& progression) {
    DocumentLu lu;
    bool prevu = false;
    lu.utf8 = TrouverDansTexte(
        octets, kFormat, [&lu](Trouvaille&& t) { lu.trouvailles.Ajouter(std::move(t)); },
        [&](std::size_t fait, std::size_t total) {
            if (!prevu && fait < total)
                lu.trouvailles.Prevoir(TrouvaillesPrevues(lu.trouvailles.size(), fait, total));
            prevu = true;
            return !progression || progression(fait, total);
        });
    return lu;
}

// The copy written into a string, or the reason `faire` gives.
template <typename Faire> std::variant<std::string, QString> EnMemoire(Faire faire) {
    std::string copie;
    const auto raison = faire([&copie](std::string_view o) {
        copie.append(o);
        return true;
    });
    if (raison)
        return *raison;
    return copie;
}

} // namespace

Genre GenreDe(std::string_view octets, const QString& nom) {
    const QString suffixe = QFileInfo(nom).suffix();
    for (const Extension& e : kExtensions)
        if (suffixe.compare(e.suffixe, Qt::CaseInsensitive) == 0)
            return e.genre;
    if (EstGedcom(octets))
        return Genre::Gedcom;
    return EstXml(octets) ? Genre::Tei : Genre::Texte;
}

std::variant<DocumentLu, QString> LireGenre(std::string_view octets, Genre genre,
                                            const Progression& progression) {
    switch (genre) {
    case Genre::Texte:
        if (ContientNul(octets, CodageDe(octets)))
            return DeUtf8(kOctetsNuls);
        return LireTexteLu(octets, progression);
    case Genre::Gedcom: {
        auto lu = LireGedcom(octets, kFormat, progression);
        if (const auto* erreur = std::get_if<ErreurGedcom>(&lu))
            return Raison(std::uint64_t(std::max(erreur->ligne, 0)), erreur->raison);
        auto& g = std::get<GedcomLu>(lu);
        return DocumentLu{std::move(g.utf8), Trouvailles(std::move(g.trouvailles)), {}};
    }
    case Genre::Tei:
        return LireTeiLu(octets, progression);
    case Genre::Tableau:
        return LireTableauLu(octets, progression);
    }
    return QString();
}

std::variant<std::string, QString> CopierGenre(std::string_view octets, Genre genre,
                                               const Progression& progression, OptionsTei tei) {
    switch (genre) {
    case Genre::Texte:
        return AnnoterTexte(octets, kFormat, nullptr, progression);
    case Genre::Gedcom: {
        auto copie = AnnoterGedcom(octets, progression);
        if (const auto* erreur = std::get_if<ErreurGedcom>(&copie))
            return DeUtf8(erreur->raison);
        return std::get<std::string>(std::move(copie));
    }
    case Genre::Tei:
        return EnMemoire([&](const EcrireOctets& ecrire) -> std::optional<QString> {
            const auto erreur =
                AnnoterTei(Lecteur(octets, progression), ecrire, tei, [](TrouvailleTei&&) {});
            if (erreur)
                return Raison(erreur->ligne, erreur->raison);
            return std::nullopt;
        });
    case Genre::Tableau:
        return EnMemoire([&](const EcrireOctets& ecrire) -> std::optional<QString> {
            bool refus = false;
            const auto raison = CopierTableau(Lecteur(octets, progression), ecrire, std::nullopt,
                                              kFormatTableau, refus);
            if (raison)
                return DeUtf8(*raison);
            return std::nullopt;
        });
    }
    return QString();
}
