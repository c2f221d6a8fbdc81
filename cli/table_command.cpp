#include "table_command.h"

#include <algorithm>
#include <array>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "batch.h"
#include "document/encoding.h"
#include "fichiers.h"
#include "request.h"
#include "sortie.h"
#include "table/csv.h"
#include "table/table_document.h"

using namespace calendar;

namespace {

constexpr std::string_view kCommande = "tableur";
constexpr std::string_view kColonne = "--colonne";
constexpr std::string_view kSortie = "-o";
constexpr std::array<OptionFichiers, 2> kOptions = {{{kColonne}, {kSortie}}};
constexpr std::string_view kUsageTableur =
    "ovantel-convert : usage : ovantel-convert [-f FORMAT] tableur [--colonne NOM|N] "
    "[-o SORTIE] FICHIER";
constexpr std::string_view kAide = "Essayez « ovantel-convert --help ».";
constexpr std::size_t kBloc = 64 * 1024;
// The records the column of dates is chosen from.
constexpr std::size_t kEchantillon = 1000;

int Echec(const std::string& message) {
    std::cerr << "ovantel-convert : " << message << '\n';
    return kMauvaisAppel;
}

std::optional<ColonneVoulue> Voulue(const std::string* colonne) {
    if (!colonne)
        return std::nullopt;
    const bool chiffres =
        !colonne->empty() && colonne->size() < 10 &&
        std::all_of(colonne->begin(), colonne->end(), [](char c) { return c >= '0' && c <= '9'; });
    if (chiffres)
        return ColonneVoulue{std::stoul(*colonne), {}};
    return ColonneVoulue{std::nullopt, *colonne};
}

// The table's encoding, from all its bytes; 0 or why it cannot be read.
int CodageDuFichier(const std::string& fichier, Codage& codage) {
    Entree entree(fichier);
    if (entree.Fd() < 0)
        return errno;
    ValidateurUtf8 v;
    std::string tampon(kBloc, '\0');
    bool bom = false, premier = true;
    while (const std::size_t n = entree.Lire(tampon.data(), tampon.size())) {
        const std::string_view bloc(tampon.data(), n);
        if (premier)
            bom = bloc.starts_with(kBom);
        premier = false;
        v.Ajouter(bloc);
    }
    codage = !v.Utf8() ? Codage::Cp1252 : bom ? Codage::Utf8Bom : Codage::Utf8;
    return entree.Erreur();
}

using Ecrire = std::function<bool(std::string_view)>;

// Reads the table and writes its copy; exit status, or a message with kMauvaisAppel.
int Copier(const std::string& fichier, Codage codage, const std::optional<ColonneVoulue>& voulue,
           Format format, const Ecrire& ecrire) {
    Entree entree(fichier);
    if (entree.Fd() < 0)
        return Echec(fichier + " : " + Cause(errno));
    Enregistrements enregistrements;
    std::vector<std::string> premiers;
    std::optional<ConversionTableau> conversion;
    bool refus = false, tete = true;
    std::size_t convertis = 0;
    const auto convertir = [&](const std::string& e) {
        return ecrire(conversion->Convertir(e, convertis++ == 0, refus));
    };
    const auto planifier = [&]() -> std::optional<int> {
        const auto plan = Planifier(premiers, codage, voulue);
        if (const auto* message = std::get_if<std::string>(&plan))
            return Echec(fichier + " : " + *message);
        conversion.emplace(std::get<PlanTableau>(plan), codage, format);
        for (const std::string& e : premiers)
            if (!convertir(e))
                return kMauvaisAppel;
        premiers.clear();
        return std::nullopt;
    };
    std::string tampon(kBloc, '\0'), e;
    for (bool fin = false; !fin;) {
        const std::size_t n = entree.Lire(tampon.data(), tampon.size());
        fin = n == 0;
        std::string_view bloc(tampon.data(), n);
        if (tete && codage == Codage::Utf8Bom && bloc.starts_with(kBom)) {
            if (!ecrire(kBom))
                return kMauvaisAppel;
            bloc.remove_prefix(kBom.size());
        }
        tete = false;
        enregistrements.Ajouter(bloc);
        while (enregistrements.Suivant(e, fin)) {
            if (conversion) {
                if (!convertir(e))
                    return kMauvaisAppel;
                continue;
            }
            premiers.push_back(e);
            if (premiers.size() == kEchantillon)
                if (const auto statut = planifier())
                    return *statut;
        }
    }
    if (entree.Erreur() != 0)
        return Echec(fichier + " : " + Cause(entree.Erreur()));
    if (!conversion)
        if (const auto statut = planifier())
            return *statut;
    return refus ? kRefuse : kConverti;
}

int VersSortie(const std::string& fichier, const std::string& sortie, Codage codage,
               const std::optional<ColonneVoulue>& voulue, Format format) {
    if (MemeFichier(fichier, sortie))
        return Echec(sortie + " : c'est le fichier lu ; il ne sera pas écrit par-dessus");
    Copie copie(sortie);
    if (const int e = copie.Ouvrir())
        return Echec(sortie + " : " + Cause(e));
    const int statut = Copier(fichier, codage, voulue, format,
                              [&copie](std::string_view o) { return copie.Ecrire(o); });
    if (copie.Erreur() != 0)
        return Echec(sortie + " : " + Cause(copie.Erreur()));
    if (statut == kMauvaisAppel)
        return statut;
    if (const int e = copie.Terminer())
        return Echec(sortie + " : " + Cause(e));
    return statut;
}

int VersEcran(const std::string& fichier, Codage codage, const std::optional<ColonneVoulue>& voulue,
              Format format) {
    Output out;
    const int statut = Copier(fichier, codage, voulue, format, [&out](std::string_view o) {
        out.Buffer().append(o);
        return out.Buffer().size() < kBloc || out.Flush();
    });
    if (!out.Flush())
        return Echec("écriture impossible, " + Cause(out.Error()));
    return statut;
}

} // namespace

std::optional<int> CommandeTableur(int argc, char** argv) {
    const std::string_view mot = MotDeCommande(argc, argv, kOptions);
    if (!EstCommande(mot, kCommande))
        return std::nullopt;
    const AppelFichiers appel = LireAppelFichiers(argc, argv, mot, kOptions);
    if (!appel.erreur.empty()) {
        std::cerr << appel.erreur << '\n' << kAide << '\n';
        return kMauvaisAppel;
    }
    if (appel.fichiers.size() != 1) {
        std::cerr << kUsageTableur << '\n' << kAide << '\n';
        return kMauvaisAppel;
    }
    const std::string& fichier = appel.fichiers.front();
    Codage codage = Codage::Utf8;
    if (const int e = CodageDuFichier(fichier, codage))
        return Echec(fichier + " : " + Cause(e));
    const Format format = appel.formatNomme ? appel.format : Format::Iso;
    const auto voulue = Voulue(appel.Valeur(kColonne));
    if (const std::string* sortie = appel.Valeur(kSortie))
        return VersSortie(fichier, *sortie, codage, voulue, format);
    return VersEcran(fichier, codage, voulue, format);
}
