#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/format.h"

// The one reader of the command line's options, for every form of call.

// An option that takes a value, besides -f/--format ("--annoter").
struct OptionAValeur {
    std::string_view nom;
};

enum class Ordre {
    Devant,  // a request: its options stand before its words, which start at the first argument
             // that is not one ("rep -1 …" is then a word)
    Partout, // a command that works on files, GNU style: options before or after the command
             // word and the files, until "--"; "-" is a file, standard input
};

struct Appel {
    calendar::Format format = calendar::Format::Court;
    bool formatNomme = false; // -f or --format was given: else a command may choose its own
    std::vector<std::pair<std::string_view, std::string>> valeurs; // option, value, in order
    std::vector<std::string> mots; // a request's words, or the command word and the files
    std::string erreur;            // the message of a wrong call; empty when the call is right

    const std::string* Valeur(std::string_view option) const;
};

Appel LireAppel(int argc, char** argv, Ordre ordre, std::span<const OptionAValeur> options = {});

// The command word of a call whose options may stand anywhere: its first argument that is
// neither an option nor an option's value; empty when there is none.
std::string_view MotDeCommande(int argc, char** argv, std::span<const OptionAValeur> options);
