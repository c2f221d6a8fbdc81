#pragma once

#include <string>

#include "records/format.h"
#include "request.h"

// Standard output, written in blocks. A failed write is kept, not thrown: the program ends with
// its message once it has nothing more to do.
class SortieStandard {
public:
    ~SortieStandard() { Vider(); }

    std::string& Tampon() { return tampon_; }
    // Writes what is buffered; false once any write has failed.
    bool Vider();
    bool Echouee() const { return erreur_ != 0; }
    int Erreur() const { return erreur_; }

private:
    std::string tampon_;
    int erreur_ = 0;
};

// Answers each line of standard input with one line of standard output and gives the worst
// status of them all. An answer is written as soon as the input has no further line waiting.
Statut RepondreEntree(calendar::Format format, SortieStandard& out);
