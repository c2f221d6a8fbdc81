#pragma once

// The fuzz run's hostile inputs, each drawn from its seed alone: request lines for the batch,
// GEDCOM files and texts.

#include <cstddef>
#include <random>
#include <string>
#include <utility>
#include <vector>

struct HostileLines {
    std::vector<std::string> lines; // without their newlines
    // The lines that name a whole date, each with what it converts to.
    std::vector<std::pair<std::size_t, std::string>> whole;
};

HostileLines HostileBatch(unsigned seed, int count);

// Mutated and cut GEDCOM files (the reference files beside the project when they are there, and
// one of our own), random bytes, lines of 1 MB.
std::vector<std::string> HostileGedcom(std::mt19937& random);

// Hostile texts for `trouver` and `annoter`: binary, NUL bytes, a register with bytes of any
// kind, a hundred thousand dates in one line.
struct HostileText {
    const char* nom;
    std::string octets;
    long dates = -1;     // how many `trouver` finds, when the text says so
    bool annoter = true; // annotated too; the longest are only searched, to keep this short
    bool texte = true;   // false: it holds U+0000, and is no text
};
std::vector<HostileText> HostileTexts(std::mt19937& rng);

std::string Slurp(const std::string& path);
