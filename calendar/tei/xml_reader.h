#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "text/codage.h"

// An XML file read through expat, block by block, as events that carry the byte offsets of the
// markup and text they come from. Comments, processing instructions and the DOCTYPE are never
// reported; internal entities are expanded in the text; an external entity is never fetched or
// read; an entity that would expand past a bound is refused before it is expanded.
namespace calendar::tei {

struct Attribut {
    std::string_view nom;
    std::string_view valeur; // as read: entities and character references expanded
};

// Where an event's bytes are in the file.
struct Lieu {
    std::uint64_t octet = 0;  // its first byte
    std::uint64_t taille = 0; // its bytes in the file: the reference of an expanded entity
};

class Ecouteur {
public:
    virtual ~Ecouteur() = default;
    // A start tag; an empty element's end follows with a size of 0.
    virtual void Debut(std::string_view nom, std::span<const Attribut> attributs,
                       const Lieu& lieu) = 0;
    virtual void Fin(std::string_view nom, const Lieu& lieu) = 0;
    // Text, UTF-8, as the file's characters give it (line ends as "\n").
    // `brut`: the file holds these very characters at lieu.octet, neither a reference nor a
    // line end made one.
    virtual void Texte(std::string_view utf8, const Lieu& lieu, bool brut) = 0;
    // A CDATA section starts (true) or ends.
    virtual void Cdata(bool debut) = 0;
};

struct ErreurXml {
    std::uint64_t ligne = 0;
    std::string raison; // in French
};

class LecteurXml {
public:
    explicit LecteurXml(Ecouteur& ecouteur);
    ~LecteurXml();
    LecteurXml(const LecteurXml&) = delete;
    LecteurXml& operator=(const LecteurXml&) = delete;

    // The next bytes of the file, cut anywhere; `dernier` for its end. False once the file is
    // found malformed: Erreur() says where and why.
    bool Lire(std::string_view octets, bool dernier);
    const std::optional<ErreurXml>& Erreur() const;
    // The file's encoding, for the bytes a copy adds; known once the file's first bytes and its
    // declaration are read. A file of one byte a character (ISO-8859-1, Windows-1252, US-ASCII)
    // is Ascii: the characters they all share.
    Codage CodageDuFichier() const;

    struct Analyseur; // expat's parser, and what the reading keeps from one event to the next

private:
    std::unique_ptr<Analyseur> analyseur_;
};

} // namespace calendar::tei
