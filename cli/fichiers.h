#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/format.h"

// The call of a command that works on files ("gedcom"), GNU style: its options stand before or
// after the command word and the files, until "--".

// An option of such a command that takes a value, besides -f/--format.
struct OptionFichiers {
    std::string_view nom; // "--annoter"
};

struct AppelFichiers {
    calendar::Format format = calendar::Format::Court;
    bool formatNomme = false; // -f or --format was given: else a command may choose its own
    std::vector<std::pair<std::string_view, std::string>> valeurs; // option, value, in order
    std::vector<std::string> fichiers;
    std::string erreur; // the message of a wrong call; empty when the call is right

    const std::string* Valeur(std::string_view option) const;
};

// The command word of a call: its first argument that is neither an option nor an option's
// value; empty when there is none. `options` are the value options of every such command.
std::string_view MotDeCommande(int argc, char** argv, std::span<const OptionFichiers> options);

// Reads the call of the command `commande`, whose word is in argv.
AppelFichiers LireAppelFichiers(int argc, char** argv, std::string_view commande,
                                std::span<const OptionFichiers> options);

// Why a system call failed, in French: "plus de place sur le disque".
std::string Cause(int erreur);
