#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "tei/xml_reader.h"

// The copy of a file being written: its bytes held from the first place a change may still come
// to, and the changes, each a few bytes taken out and others put in at a byte of the file. All
// the rest is written as the file holds it.
namespace calendar::tei {

class Copie {
public:
    using Sortie = std::function<bool(std::string_view)>;

    explicit Copie(Sortie ecrire) : ecrire_(std::move(ecrire)) {}

    void Encoder(Codage codage) { codage_ = codage; }
    // The file's next bytes.
    void Ajouter(std::string_view octets);
    // Replaces `retire` bytes at `octet` by `utf8`, written in the file's encoding, a character
    // it lacks as a character reference. Changes at one byte are made in the order they were
    // asked for.
    void Changer(std::uint64_t octet, std::uint64_t retire, std::string_view utf8);
    // The file's bytes from `octet`, `taille` of them; they must still be held.
    std::string_view Octets(std::uint64_t octet, std::uint64_t taille) const;
    // Writes what comes before `octet`: no change will come there any more.
    bool Ecrire(std::uint64_t octet);
    bool Finir() { return Ecrire(base_ + tenu_.size()); }
    bool Echec() const { return echec_; }

private:
    struct Changement {
        std::uint64_t retire;
        std::string octets;
    };

    Sortie ecrire_;
    Codage codage_ = Codage::Utf8;
    std::string tenu_;       // the file's bytes from base_
    std::uint64_t base_ = 0; // of the file
    std::multimap<std::uint64_t, Changement> changements_;
    bool echec_ = false;
};

} // namespace calendar::tei
