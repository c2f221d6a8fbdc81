#include "gedcom_command.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "batch.h"
#include "fichiers.h"
#include "gedcom/fichier.h"
#include "request.h"
#include "text.h"

namespace {

constexpr std::string_view kCommande = "gedcom";
constexpr std::string_view kAnnoter = "--annoter";
constexpr std::array<OptionFichiers, 1> kOptions = {{{kAnnoter}}};
constexpr std::string_view kUsageGedcom =
    "ovantel-convert : usage : ovantel-convert [-f FORMAT] gedcom FICHIER | "
    "ovantel-convert gedcom --annoter SORTIE FICHIER";
constexpr std::string_view kAide = "Essayez « ovantel-convert --help ».";
constexpr std::size_t kBloc = 64 * 1024;

// A file open for reading, closed at the end.
class Entree {
public:
    explicit Entree(const std::string& chemin) : fd_(open(chemin.c_str(), O_RDONLY)) {}
    ~Entree() {
        if (fd_ >= 0)
            close(fd_);
    }
    Entree(const Entree&) = delete;
    Entree& operator=(const Entree&) = delete;

    int Fd() const { return fd_; }
    int Erreur() const { return erreur_; }
    // Reads up to `taille` bytes; 0 at the end or on an error, which Erreur() then gives.
    std::size_t Lire(char* tampon, std::size_t taille) {
        ssize_t lus;
        do
            lus = read(fd_, tampon, taille);
        while (lus < 0 && errno == EINTR);
        if (lus < 0)
            erreur_ = errno;
        return lus > 0 ? static_cast<std::size_t>(lus) : 0;
    }

private:
    int fd_;
    int erreur_ = 0;
};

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
    if (entree.Fd() < 0)
        return Echec(fichier + " : " + Cause(errno));
    Output out;
    Statut statut = kConverti;
    const auto erreur =
        ParcourirGedcom([&entree](char* t, std::size_t n) { return entree.Lire(t, n); }, format,
                        [&](Trouvaille&& f) {
                            if (f.etat == Etat::Refuse)
                                statut = kRefuse;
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

// Writes the whole of `octets` to `fd`; false, with errno, when it cannot.
bool Ecrire(int fd, std::string_view octets) {
    while (!octets.empty()) {
        const ssize_t n = write(fd, octets.data(), octets.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        octets.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

int Annoter(const std::string& fichier, const std::string& sortie) {
    if (MemeFichier(fichier, sortie))
        return Echec(sortie + " : c'est le fichier lu ; il ne sera pas écrit par-dessus");
    Entree entree(fichier);
    if (entree.Fd() < 0)
        return Echec(fichier + " : " + Cause(errno));
    const std::string modele = Dossier(sortie) + "/.ovantel-XXXXXX";
    if (modele.size() >= sizeof g_temporaire)
        return Echec(sortie + " : chemin trop long");
    std::strcpy(g_temporaire, modele.c_str());
    std::signal(SIGINT, Effacer);
    std::signal(SIGTERM, Effacer);
    std::signal(SIGHUP, Effacer);
    const int fd = mkstemp(g_temporaire);
    if (fd < 0) {
        g_temporaire[0] = '\0';
        return Echec(sortie + " : " + Cause(errno));
    }
    const mode_t masque = umask(0);
    umask(masque);
    fchmod(fd, 0666 & ~masque);
    int erreurEcriture = 0;
    Statut statut = kConverti;
    const auto erreur = AnnoterFlux([&entree](char* t, std::size_t n) { return entree.Lire(t, n); },
                                    [&](std::string_view octets) {
                                        if (Ecrire(fd, octets))
                                            return true;
                                        erreurEcriture = errno;
                                        return false;
                                    },
                                    [&statut](Trouvaille&& f) {
                                        if (f.etat == Etat::Refuse)
                                            statut = kRefuse;
                                    });
    std::string message;
    bool ferme = false;
    if (erreurEcriture != 0)
        message = sortie + " : " + Cause(erreurEcriture);
    else if (entree.Erreur() != 0)
        message = fichier + " : " + Cause(entree.Erreur());
    else if (erreur)
        message = Place(fichier, *erreur);
    else if (fsync(fd) != 0 || (ferme = true, close(fd) != 0))
        message = sortie + " : " + Cause(errno);
    else if (rename(g_temporaire, sortie.c_str()) != 0)
        message = sortie + " : " + Cause(errno);
    else
        g_temporaire[0] = '\0';
    if (!message.empty()) {
        if (!ferme)
            close(fd);
        unlink(g_temporaire);
        g_temporaire[0] = '\0';
        return Echec(message);
    }
    return statut;
}

} // namespace

std::optional<int> CommandeGedcom(int argc, char** argv) {
    if (MotDeCommande(argc, argv, kOptions) != kCommande)
        return std::nullopt;
    const AppelFichiers appel = LireAppelFichiers(argc, argv, kCommande, kOptions);
    if (!appel.erreur.empty()) {
        std::cerr << appel.erreur << '\n' << kAide << '\n';
        return kMauvaisAppel;
    }
    if (appel.fichiers.size() != 1) {
        std::cerr << kUsageGedcom << '\n' << kAide << '\n';
        return kMauvaisAppel;
    }
    if (const std::string* sortie = appel.Valeur(kAnnoter))
        return Annoter(appel.fichiers.front(), *sortie);
    return Lister(appel.fichiers.front(), appel.format);
}
