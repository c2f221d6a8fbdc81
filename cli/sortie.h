#pragma once

#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>

// The files a command reads and the copies it writes: a copy is written whole beside its
// SORTIE, then renamed, never over the file read.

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

// Whether `sortie` is `fichier` itself, by another path or through a link.
bool MemeFichier(const std::string& fichier, const std::string& sortie);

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
