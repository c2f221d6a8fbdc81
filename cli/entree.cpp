#include "entree.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Entree::Entree() : fd_(STDIN_FILENO), standard_(true) {
    Situer();
}

Entree::Entree(const std::string& chemin) : fd_(open(chemin.c_str(), O_RDONLY)), standard_(false) {
    if (fd_ < 0)
        erreur_ = errno;
    else
        Situer();
}

void Entree::Situer() {
    // Only a regular file gives the same bytes again: a terminal seeks without going back.
    struct stat etat;
    if (fstat(fd_, &etat) == 0 && S_ISREG(etat.st_mode))
        debut_ = lseek(fd_, 0, SEEK_CUR);
}

Entree::~Entree() {
    if (fd_ >= 0 && !standard_)
        close(fd_);
}

std::size_t Entree::Lire(char* tampon, std::size_t taille) {
    ssize_t lus;
    do
        lus = read(fd_, tampon, taille);
    while (lus < 0 && errno == EINTR);
    if (lus < 0)
        erreur_ = errno;
    return lus > 0 ? static_cast<std::size_t>(lus) : 0;
}

bool Entree::Rembobiner() {
    return debut_ >= 0 && lseek(fd_, debut_, SEEK_SET) == debut_;
}
