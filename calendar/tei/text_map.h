#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "tei/xml_reader.h"

// Where each byte of the text read out of an XML file stands in the file. The text is the file's
// character data, line ends made "\n", entities expanded, and blanks added where markup parts two
// words.
namespace calendar::tei {

class Carte {
public:
    explicit Carte(Codage codage) : codage_(codage) {}

    void Encoder(Codage codage) { codage_ = codage; }
    // The text's next `taille` bytes, `utf8`, from the file at `lieu`; `brut` as Ecouteur says.
    void Ajouter(std::string_view utf8, const Lieu& lieu, bool brut, bool cdata);
    // A blank the file does not hold, where markup at `lieu` parts two words.
    void Blanc(const Lieu& lieu);

    std::uint64_t Taille() const { return taille_; }
    // Where the text's byte `texte` comes from; a byte of an expanded entity or of a line end
    // comes from the reference or the line end.
    std::uint64_t Ou(std::uint64_t texte) const;
    // The file's byte after the text's byte `texte - 1`.
    std::uint64_t Apres(std::uint64_t texte) const;
    // Whether the text's byte `texte` is in a CDATA section.
    bool EnCdata(std::uint64_t texte) const;
    // The bytes of the text before `texte` will not be asked about again.
    void Oublier(std::uint64_t texte);

private:
    struct Segment {
        std::uint64_t texte; // its first byte in the text
        std::uint64_t longueur;
        Lieu lieu;
        bool brut;
        bool cdata;
    };

    const Segment& De(std::uint64_t texte) const;
    // The file's bytes that the first `n` bytes of a raw segment's text take.
    std::uint64_t Octets(const Segment& s, std::uint64_t n) const;

    Codage codage_;
    std::deque<Segment> segments_;
    std::string texte_; // the text from byte base_ on
    std::uint64_t base_ = 0;
    std::uint64_t taille_ = 0;
};

} // namespace calendar::tei
