#include "gedcom_command.h"

#include <algorithm>
#include <array>
#include <string>

#include "appel.h"
#include "batch.h"
#include "entree.h"
#include "gedcom/fichier.h"
#include "messages.h"
#include "request.h"
#include "sortie.h"
#include "text/text.h"

using namespace calendar;

namespace {

constexpr std::string_view kCommande = "gedcom";
constexpr std::string_view kAnnoter = "--annoter";
constexpr std::array<OptionAValeur, 1> kOptions = {{{kAnnoter}}};
constexpr std::string_view kUsageGedcom =
    "ovantel-convert : usage : ovantel-convert [-f FORMAT] gedcom FICHIER | "
    "ovantel-convert gedcom --annoter SORTIE FICHIER";
constexpr std::size_t kBloc = 64 * 1024;

std::string Place(const std::string& fichier, const ErreurGedcom& e) {
    return fichier + (e.ligne > 0 ? ", ligne " + std::to_string(e.ligne) : "") + " : " + e.raison;
}

std::string Ligne(const Trouvaille& f) {
    return std::to_string(f.ligne) + '\t' + f.texte + '\t' + f.reponse + '\t' + f.ou + '\n';
}

int Lister(const std::string& fichier, Format format) {
    Entree entree(fichier);
    if (!entree.Ouverte())
        return Echec(fichier + " : " + Cause(entree.Erreur()));
    SortieStandard out;
    Statut statut = kConverti;
    const auto erreur =
        ParcourirGedcom([&entree](char* t, std::size_t n) { return entree.Lire(t, n); }, format,
                        [&](Trouvaille&& f) {
                            statut = std::max(statut, StatutDe(f.issue));
                            out.Tampon() += Ligne(f);
                            if (out.Tampon().size() >= kBloc)
                                out.Vider();
                        });
    out.Vider();
    if (out.Echouee())
        return Echec("écriture impossible, " + Cause(out.Erreur()));
    if (entree.Erreur() != 0)
        return Echec(fichier + " : " + Cause(entree.Erreur()));
    if (erreur)
        return Echec(Place(fichier, *erreur));
    return statut;
}

int Annoter(const std::string& fichier, const std::string& sortie) {
    if (MemeFichier(fichier, sortie))
        return Echec(sortie + " : c'est le fichier lu ; il ne sera pas écrit par-dessus");
    Entree entree(fichier);
    if (!entree.Ouverte())
        return Echec(fichier + " : " + Cause(entree.Erreur()));
    Copie copie(sortie);
    if (const int e = copie.Ouvrir())
        return Echec(sortie + " : " + Cause(e));
    Statut statut = kConverti;
    const auto erreur =
        AnnoterFlux([&entree](char* t, std::size_t n) { return entree.Lire(t, n); },
                    [&copie](std::string_view octets) { return copie.Ecrire(octets); },
                    [&statut](Trouvaille&& f) { statut = std::max(statut, StatutDe(f.issue)); });
    if (copie.Erreur() != 0)
        return Echec(sortie + " : " + Cause(copie.Erreur()));
    if (entree.Erreur() != 0)
        return Echec(fichier + " : " + Cause(entree.Erreur()));
    if (erreur)
        return Echec(Place(fichier, *erreur));
    if (const int e = copie.Terminer())
        return Echec(sortie + " : " + Cause(e));
    return statut;
}

} // namespace

std::optional<int> CommandeGedcom(int argc, char** argv) {
    const std::string_view mot = MotDeCommande(argc, argv, kOptions);
    if (!EstCommande(mot, kCommande))
        return std::nullopt;
    const Appel appel = LireAppel(argc, argv, Ordre::Partout, kOptions);
    if (!appel.erreur.empty() || appel.mots.size() != 2) { // the command word and its file
        SignalerAppel(appel.erreur.empty() ? kUsageGedcom : appel.erreur);
        return kMauvaisAppel;
    }
    if (const std::string* sortie = appel.Valeur(kAnnoter))
        return Annoter(appel.mots[1], *sortie);
    return Lister(appel.mots[1], appel.format);
}
