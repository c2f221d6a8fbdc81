#pragma once

#include <string>

// A file, or standard input, opened once. Reading blocks from it never waits on a second opening
// of the same path, so a pipe, a FIFO and a process substitution read as a file does.
class Entree {
public:
    // Standard input.
    Entree();
    // The file, opened at once: Erreur() then says why it could not be.
    explicit Entree(const std::string& chemin);
    ~Entree();
    Entree(const Entree&) = delete;
    Entree& operator=(const Entree&) = delete;

    bool Ouverte() const { return fd_ >= 0; }
    // Reads up to `taille` bytes; 0 at the end or on an error, which Erreur() then gives.
    std::size_t Lire(char* tampon, std::size_t taille);
    // Goes back to where the reading started; false when the input cannot (a pipe, a FIFO, a
    // terminal): what was read of it is then gone.
    bool Rembobiner();
    int Erreur() const { return erreur_; }

private:
    void Situer();

    int fd_;
    bool standard_;
    long long debut_ = -1; // the offset the reading started at; -1 when there is none
    int erreur_ = 0;
};
