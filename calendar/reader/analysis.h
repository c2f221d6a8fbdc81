#pragma once

#include <span>
#include <string>
#include <variant>

#include "reader/parts.h"
#include "reader/reader.h"

// The reader's last step: the grammar of a date over its parts.
namespace calendar::lecteur {

struct Echec {
    int jeton; // where reading stopped, to tell which of two readings went further
    std::string raison;
};

// The date the parts name, or where and why reading stopped.
std::variant<Lecture, Echec> Analyser(const Texte& texte, std::span<const Element> parties);

// The month's name in lower case, UTF-8: "messidor".
std::string NomMois(const DateLue& d);

} // namespace calendar::lecteur
