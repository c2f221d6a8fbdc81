#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tei/xml_reader.h"

// The line and column of bytes of a file given block by block, asked about in the file's
// order: its line ends counted as XML counts them ("\r\n", "\n" or "\r" alone), its columns in
// characters, a byte-order mark none.
namespace calendar::tei {

class Lignes {
public:
    void Encoder(Codage codage) { codage_ = codage; }
    void Ajouter(std::string_view octets) { tenu_.append(octets); }
    // Line (1..) and column (1..) of the file's byte `octet`, at or after the last one asked
    // about (before it: that one's); the bytes before it are let go.
    std::pair<std::uint64_t, std::uint64_t> Ou(std::uint64_t octet);

private:
    // The code unit at `i` of tenu_.
    char32_t Unite(std::size_t i) const;
    void Compter(std::size_t i, std::size_t fin);
    void CompterSeize(std::size_t i, std::size_t fin);

    Codage codage_ = Codage::Utf8;
    std::string tenu_;       // the file's bytes from base_
    std::uint64_t base_ = 0; // of the file
    std::size_t lu_ = 0;     // of tenu_: where ligne_ and colonne_ are
    std::uint64_t ligne_ = 1;
    std::uint64_t colonne_ = 1;
    bool retour_ = false; // the character before lu_ is a "\r"
};

} // namespace calendar::tei
