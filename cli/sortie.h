#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

// The copies a command writes: a copy is written whole beside its SORTIE, then renamed, never
// over the file read.

// Whether `sortie` is `fichier` itself, by another path or through a link.
bool MemeFichier(const std::string& fichier, const std::string& sortie);

// SORTIE being written: a temporary file in its folder, renamed to it once whole, and removed
// when it is given up, or when a signal ends the program; a SORTIE that is a pipe or a device
// is written into directly.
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
    bool direct_ = false; // SORTIE is a pipe or a device, written into with no temporary file
};
