#include "gedcom_command.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "appel.h"
#include "batch.h"
#include "entree.h"
#include "gedcom/fichier.h"
#include "messages.h"
#include "request.h"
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

// The temporary copy, whose name the signal handler must reach: removed unless renamed.
char g_temporaire[4096];

void Effacer(int signal) {
    if (g_temporaire[0] != '\0')
        unlink(g_temporaire);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

int Echec(const std::string& message) {
    std::cerr << "ovantel-convert : " << message << '\n';
    return kMauvaisAppel;
}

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
    Output out;
    Statut statut = kConverti;
    const auto erreur =
        ParcourirGedcom([&entree](char* t, std::size_t n) { return entree.Lire(t, n); }, format,
                        [&](Trouvaille&& f) {
                            statut = std::max(statut, StatutDe(f.issue));
                            out.Buffer() += Ligne(f);
                            if (out.Buffer().size() >= kBloc)
                                out.Flush();
                        });
    out.Flush();
    if (out.Failed())
        return Echec("écriture impossible, " + Cause(out.Error()));
    if (entree.Erreur() != 0)
        return Echec(fichier + " : " + Cause(entree.Erreur()));
    if (erreur)
        return Echec(Place(fichier, *erreur));
    return statut;
}

std::string Dossier(const std::string& chemin) {
    const std::size_t barre = chemin.rfind('/');
    if (barre == std::string::npos)
        return ".";
    return barre == 0 ? "/" : chemin.substr(0, barre);
}

// Whether `sortie` is `fichier` itself, by another path or through a link.
bool MemeFichier(const std::string& fichier, const std::string& sortie) {
    struct stat a, b;
    return stat(fichier.c_str(), &a) == 0 && stat(sortie.c_str(), &b) == 0 &&
           a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// SORTIE being written: a temporary file in its folder, renamed to it once whole, and removed
// when it is given up, or when a signal ends the program.
class Copie {
public:
    explicit Copie(std::string sortie) : sortie_(std::move(sortie)) {}
    ~Copie() { Abandonner(); }
    Copie(const Copie&) = delete;
    Copie& operator=(const Copie&) = delete;

    // 0, or why the temporary file cannot be made.
    int Ouvrir();
    // False once a write has failed; Erreur() then says why.
    bool Ecrire(std::string_view octets);
    // Writes what is left and puts the copy in SORTIE's place; 0 or why it could not.
    int Terminer();
    int Erreur() const { return erreur_; }

private:
    bool Vider();
    void Abandonner();

    std::string sortie_;
    std::string tampon_;
    int fd_ = -1;
    int erreur_ = 0;
};

int Copie::Ouvrir() {
    const std::string modele = Dossier(sortie_) + "/.ovantel-XXXXXX";
    if (modele.size() >= sizeof g_temporaire)
        return ENAMETOOLONG;
    std::strcpy(g_temporaire, modele.c_str());
    for (const int s : {SIGINT, SIGTERM, SIGHUP, SIGPIPE})
        std::signal(s, Effacer);
    fd_ = mkstemp(g_temporaire);
    if (fd_ < 0) {
        g_temporaire[0] = '\0';
        return errno;
    }
    const mode_t masque = umask(0);
    umask(masque);
    fchmod(fd_, 0666 & ~masque); // as any file the user makes, not mkstemp's 0600
    return 0;
}

bool Copie::Vider() {
    std::string_view reste = tampon_;
    while (!reste.empty()) {
        const ssize_t n = write(fd_, reste.data(), reste.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            erreur_ = n < 0 ? errno : EIO;
            return false;
        }
        reste.remove_prefix(static_cast<std::size_t>(n));
    }
    tampon_.clear();
    return true;
}

bool Copie::Ecrire(std::string_view octets) {
    tampon_.append(octets);
    return tampon_.size() < kBloc || Vider();
}

int Copie::Terminer() {
    if (!Vider())
        return erreur_;
    const int fd = std::exchange(fd_, -1);
    if (fsync(fd) != 0 || close(fd) != 0 || rename(g_temporaire, sortie_.c_str()) != 0) {
        erreur_ = errno;
        return erreur_;
    }
    g_temporaire[0] = '\0';
    return 0;
}

void Copie::Abandonner() {
    if (fd_ >= 0)
        close(std::exchange(fd_, -1));
    if (g_temporaire[0] != '\0')
        unlink(g_temporaire);
    g_temporaire[0] = '\0';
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
