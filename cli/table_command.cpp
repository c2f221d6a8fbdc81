#include "table_command.h"

#include <algorithm>
#include <array>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "appel.h"
#include "batch.h"
#include "document/encoding.h"
#include "entree.h"
#include "messages.h"
#include "request.h"
#include "sortie.h"
#include "table/csv.h"
#include "table/table_document.h"

using namespace calendar;

namespace {

constexpr std::string_view kCommande = "tableur";
constexpr std::string_view kColonne = "--colonne";
constexpr std::string_view kSortie = "-o";
constexpr std::array<OptionAValeur, 2> kOptions = {{{kColonne}, {kSortie}}};
constexpr std::string_view kUsageTableur =
    "ovantel-convert : usage : ovantel-convert [-f FORMAT] tableur [--colonne NOM|N] "
    "[-o SORTIE] FICHIER";
constexpr std::size_t kBloc = 64 * 1024;
// The records the column of dates is chosen from.
constexpr std::size_t kEchantillon = 1000;
// The first bytes the encoding is known from, held until it is: the table is read once, from a
// file or a pipe alike.
constexpr std::size_t kTete = 1 << 20;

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

// The encoding of a table that starts with `tete`; `fin` when that is the whole table.
Codage CodageDe(std::string_view tete, bool fin) {
    ValidateurUtf8 v;
    v.Ajouter(tete);
    if (!(fin ? v.Utf8() : v.Debut()))
        return Codage::Cp1252;
    return tete.starts_with(kBom) ? Codage::Utf8Bom : Codage::Utf8;
}

using Ecrire = std::function<bool(std::string_view)>;

// Reads the table and writes its copy; exit status, or a message with kMauvaisAppel.
int Copier(const std::string& fichier, Entree& entree, const std::optional<ColonneVoulue>& voulue,
           Format format, const Ecrire& ecrire) {
    std::string tete, tampon(kBloc, '\0');
    std::size_t n = 0;
    while (tete.size() < kTete && (n = entree.Lire(tampon.data(), tampon.size())) > 0)
        tete.append(tampon, 0, n);
    if (entree.Erreur() != 0)
        return Echec(fichier + " : " + Cause(entree.Erreur()));
    const Codage codage = CodageDe(tete, tete.size() < kTete);
    std::string_view debut = tete;
    if (codage == Codage::Utf8Bom) {
        if (!ecrire(kBom))
            return kMauvaisAppel;
        debut.remove_prefix(kBom.size());
    }
    Enregistrements enregistrements;
    std::vector<std::string> premiers;
    std::optional<ConversionTableau> conversion;
    bool refus = false;
    std::size_t convertis = 0;
    const auto convertir = [&](const std::string& e) {
        return ecrire(conversion->Convertir(e, convertis++ == 0, refus));
    };
    // The column chosen once the first records are in; they are then written.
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
    std::string e;
    for (bool fin = false; !fin;) {
        std::string_view bloc = debut;
        if (debut.empty()) {
            n = entree.Lire(tampon.data(), tampon.size());
            bloc = std::string_view(tampon.data(), n);
            fin = n == 0;
        }
        debut = {};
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

int VersSortie(const std::string& fichier, Entree& entree, const std::string& sortie,
               const std::optional<ColonneVoulue>& voulue, Format format) {
    if (MemeFichier(fichier, sortie))
        return Echec(sortie + " : c'est le fichier lu ; il ne sera pas écrit par-dessus");
    Copie copie(sortie);
    if (const int e = copie.Ouvrir())
        return Echec(sortie + " : " + Cause(e));
    const int statut = Copier(fichier, entree, voulue, format,
                              [&copie](std::string_view o) { return copie.Ecrire(o); });
    if (copie.Erreur() != 0)
        return Echec(sortie + " : " + Cause(copie.Erreur()));
    if (statut == kMauvaisAppel)
        return statut;
    if (const int e = copie.Terminer())
        return Echec(sortie + " : " + Cause(e));
    return statut;
}

int VersEcran(const std::string& fichier, Entree& entree,
              const std::optional<ColonneVoulue>& voulue, Format format) {
    Output out;
    const int statut = Copier(fichier, entree, voulue, format, [&out](std::string_view o) {
        out.Buffer().append(o);
        return out.Buffer().size() < kBloc || out.Flush();
    });
    if (!out.Flush()) {
        std::cerr << EcritureImpossible(out.Error()) << '\n';
        return kMauvaisAppel;
    }
    return statut;
}

} // namespace

std::optional<int> CommandeTableur(int argc, char** argv) {
    const std::string_view mot = MotDeCommande(argc, argv, kOptions);
    if (!EstCommande(mot, kCommande))
        return std::nullopt;
    const Appel appel = LireAppel(argc, argv, Ordre::Partout, kOptions);
    if (!appel.erreur.empty() || appel.mots.size() != 2) { // the command word and its file
        SignalerAppel(appel.erreur.empty() ? kUsageTableur : appel.erreur);
        return kMauvaisAppel;
    }
    const std::string& fichier = appel.mots[1];
    Entree entree = fichier == "-" ? Entree() : Entree(fichier);
    if (!entree.Ouverte())
        return Echec(fichier + " : " + Cause(entree.Erreur()));
    const Format format = appel.formatNomme ? appel.format : Format::Iso;
    const auto voulue = Voulue(appel.Valeur(kColonne));
    if (const std::string* sortie = appel.Valeur(kSortie))
        return VersSortie(fichier, entree, *sortie, voulue, format);
    return VersEcran(fichier, entree, voulue, format);
}
