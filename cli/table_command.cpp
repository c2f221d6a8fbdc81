#include "table_command.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>

#include "appel.h"
#include "batch.h"
#include "entree.h"
#include "messages.h"
#include "request.h"
#include "sortie.h"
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

// Reads the table and writes its copy; exit status, or a message with kMauvaisAppel.
int Copier(const std::string& fichier, Entree& entree, const std::optional<ColonneVoulue>& voulue,
           Format format, const EcrireOctets& ecrire) {
    bool refus = false;
    const auto raison =
        CopierTableau([&entree](char* t, std::size_t n) { return entree.Lire(t, n); }, ecrire,
                      voulue, format, refus);
    if (entree.Erreur() != 0)
        return Echec(fichier + " : " + Cause(entree.Erreur()));
    if (raison)
        return Echec(fichier + " : " + *raison);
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

int Impossible(int erreur) {
    EcrireErreur(EcritureImpossible(erreur));
    return kMauvaisAppel;
}

// The copy is held in an unnamed temporary file until the table is read whole: a table found
// malformed, however late, writes nothing; memory stays bounded by a record.
int VersEcran(const std::string& fichier, Entree& entree,
              const std::optional<ColonneVoulue>& voulue, Format format) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> tenue(std::tmpfile(), std::fclose);
    if (!tenue)
        return Impossible(errno);
    int erreur = 0;
    const int statut = Copier(fichier, entree, voulue, format, [&](std::string_view o) {
        if (std::fwrite(o.data(), 1, o.size(), tenue.get()) != o.size())
            erreur = errno != 0 ? errno : EIO;
        return erreur == 0;
    });
    if (statut == kMauvaisAppel)
        return statut;
    if (erreur != 0 || std::fflush(tenue.get()) != 0)
        return Impossible(erreur != 0 ? erreur : errno);
    std::rewind(tenue.get());
    SortieStandard out;
    std::string& tampon = out.Tampon();
    tampon.resize(kBloc);
    for (std::size_t n; (n = std::fread(tampon.data(), 1, kBloc, tenue.get())) > 0;) {
        tampon.resize(n);
        if (!out.Vider())
            break;
        tampon.resize(kBloc);
    }
    tampon.clear();
    return out.Vider() ? statut : Impossible(out.Erreur());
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
