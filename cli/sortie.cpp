#include "sortie.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr std::size_t kBloc = 64 * 1024;

// The temporary copy, whose name the signal handler must reach: removed unless renamed.
char g_temporaire[4096];

void Effacer(int signal) {
    if (g_temporaire[0] != '\0')
        unlink(g_temporaire);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

std::string Dossier(const std::string& chemin) {
    const std::size_t barre = chemin.rfind('/');
    if (barre == std::string::npos)
        return ".";
    return barre == 0 ? "/" : chemin.substr(0, barre);
}

} // namespace

bool MemeFichier(const std::string& fichier, const std::string& sortie) {
    struct stat a, b;
    return stat(fichier.c_str(), &a) == 0 && stat(sortie.c_str(), &b) == 0 &&
           a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

int Copie::Ouvrir() {
    // A link is followed: the copy replaces the file it names and the link stays a link.
    struct stat lien;
    if (lstat(sortie_.c_str(), &lien) == 0 && S_ISLNK(lien.st_mode)) {
        if (char* vrai = realpath(sortie_.c_str(), nullptr)) {
            sortie_ = vrai;
            std::free(vrai);
        }
    }
    // A pipe or a device (/dev/stdout) is written into as it is: renaming over it would put a
    // file in its place, and a stream holds no older copy to keep whole.
    struct stat cible;
    const bool existe = stat(sortie_.c_str(), &cible) == 0;
    if (existe && !S_ISREG(cible.st_mode) && !S_ISDIR(cible.st_mode)) {
        fd_ = open(sortie_.c_str(), O_WRONLY);
        direct_ = fd_ >= 0;
        return direct_ ? 0 : errno;
    }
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
    // A file replaced keeps its permissions; a new one has those of any file the user makes,
    // not mkstemp's 0600.
    const mode_t masque = umask(0);
    umask(masque);
    fchmod(fd_, existe && S_ISREG(cible.st_mode) ? cible.st_mode & 07777 : 0666 & ~masque);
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
    if (direct_) {
        erreur_ = close(fd) != 0 ? errno : 0;
        return erreur_;
    }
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
