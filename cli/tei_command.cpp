#include "tei_command.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "appel.h"
#include "batch.h"
#include "entree.h"
#include "messages.h"
#include "request.h"
#include "sortie.h"
#include "tei/tei_document.h"

using namespace calendar;

namespace {

constexpr std::string_view kCommande = "tei";
constexpr std::string_view kAnnoter = "--annoter";
constexpr std::string_view kBaliser = "--baliser";
constexpr std::string_view kCorriger = "--corriger";
constexpr std::array<OptionAValeur, 1> kOptions = {{{kAnnoter}}};
constexpr std::string_view kUsageTei =
    "ovantel-convert : usage : ovantel-convert [-f FORMAT] tei FICHIER... | "
    "ovantel-convert tei --annoter SORTIE [--baliser] [--corriger] FICHIER";
std::string Place(const std::string& fichier, const ErreurTei& e) {
    return fichier + (e.ligne > 0 ? ", ligne " + std::to_string(e.ligne) : "") + " : " + e.raison;
}

// The call without its two flags, which take no value: the rest is read as every command that
// takes files reads its call.
struct Drapeaux {
    std::vector<char*> arguments;
    OptionsTei options;
};

Drapeaux SansDrapeaux(int argc, char** argv) {
    Drapeaux d;
    bool fin = false;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        fin = fin || arg == "--";
        if (!fin && arg == kBaliser)
            d.options.baliser = true;
        else if (!fin && arg == kCorriger)
            d.options.corriger = true;
        else
            d.arguments.push_back(argv[i]);
    }
    d.arguments.push_back(nullptr);
    return d;
}

// Opens `fichier` and hands its reader to `faire`; its error, or the one reading it met.
template <typename Faire>
std::optional<std::string> Ouvrir(const std::string& fichier, Faire faire) {
    Entree entree = fichier == "-" ? Entree() : Entree(fichier); // "-": standard input
    if (!entree.Ouverte())
        return fichier + " : " + Cause(entree.Erreur());
    const auto erreur = faire([&entree](char* t, std::size_t n) { return entree.Lire(t, n); });
    if (entree.Erreur() != 0)
        return fichier + " : " + Cause(entree.Erreur());
    if (erreur)
        return Place(fichier, *erreur);
    return std::nullopt;
}

void Ligne(const std::string* fichier, const TrouvailleTei& f, SortieStandard& out) {
    std::string& b = out.Tampon();
    if (fichier)
        b.append(*fichier).append("\t");
    const Trouvaille& t = f.trouvaille;
    b.append(std::to_string(t.ligne)).append("\t").append(std::to_string(t.colonne));
    b.append("\t").append(t.texte).append("\t").append(t.reponse).append("\t");
    b.append(f.etat).append("\n");
}

// Each file is read once, whole, before any line is written: a file found malformed, however
// late, voids the listing. The lines held grow with the dates found, not with the files.
int Lister(const std::vector<std::string>& fichiers, Format format) {
    SortieStandard out;
    Statut statut = kConverti;
    for (const std::string& fichier : fichiers) {
        const std::string* nom = fichiers.size() > 1 ? &fichier : nullptr;
        const auto e = Ouvrir(fichier, [&](const LireOctets& lire) {
            return ParcourirTei(lire, format, [&](TrouvailleTei&& f) {
                statut = std::max(statut, StatutDe(f.trouvaille.issue));
                Ligne(nom, f, out);
            });
        });
        if (e) {
            out.Tampon().clear();
            return Echec(*e);
        }
    }
    if (!out.Vider()) {
        EcrireErreur(EcritureImpossible(out.Erreur()));
        return kMauvaisAppel;
    }
    return statut;
}

int Annoter(const std::string& fichier, const std::string& sortie, OptionsTei options) {
    if (MemeFichier(fichier, sortie))
        return Echec(sortie + " : c'est le fichier lu ; il ne sera pas écrit par-dessus");
    Copie copie(sortie);
    Statut statut = kConverti;
    int ouverture = 0; // why SORTIE's temporary file could not be made, named as SORTIE's alone
    const auto e = Ouvrir(fichier, [&](const LireOctets& lire) {
        if ((ouverture = copie.Ouvrir()) != 0)
            return std::optional<ErreurTei>();
        return AnnoterTei(
            lire, [&copie](std::string_view octets) { return copie.Ecrire(octets); }, options,
            [&statut](TrouvailleTei&& f) {
                statut = std::max(statut, StatutDe(f.trouvaille.issue));
            });
    });
    if (ouverture != 0)
        return Echec(sortie + " : " + Cause(ouverture));
    if (copie.Erreur() != 0)
        return Echec(sortie + " : " + Cause(copie.Erreur()));
    if (e)
        return Echec(*e);
    if (const int erreur = copie.Terminer())
        return Echec(sortie + " : " + Cause(erreur));
    return statut;
}

} // namespace

std::optional<int> CommandeTei(int argc, char** argv) {
    Drapeaux d = SansDrapeaux(argc, argv);
    const int n = static_cast<int>(d.arguments.size()) - 1;
    const std::string_view mot = MotDeCommande(n, d.arguments.data(), kOptions);
    if (!EstCommande(mot, kCommande))
        return std::nullopt;
    Appel appel = LireAppel(n, d.arguments.data(), Ordre::Partout, kOptions);
    if (!appel.erreur.empty()) {
        SignalerAppel(appel.erreur);
        return kMauvaisAppel;
    }
    const std::vector<std::string> fichiers(appel.mots.begin() + 1, appel.mots.end());
    const std::string* sortie = appel.Valeur(kAnnoter);
    const bool drapeaux = d.options.baliser || d.options.corriger;
    if (fichiers.empty() || (sortie && fichiers.size() != 1) || (drapeaux && !sortie)) {
        SignalerAppel(kUsageTei);
        return kMauvaisAppel;
    }
    if (sortie)
        return Annoter(fichiers.front(), *sortie, d.options);
    return Lister(fichiers, appel.format);
}
