#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

// A text cut into tokens, words folded, each where it lies in the text: what the finder of dates
// looks around a month's name in, and what the reader reads a date from.
namespace calendar::lecteur {

// The longest date, a span of two dates in register words, has fewer than forty words.
constexpr std::size_t kMaxJetons = 64;
constexpr std::size_t kMaxMot = 40;      // folded bytes; the longest word read has 15
constexpr int kMaxChiffres = 999999999;  // a number in figures; more is too big to be anything
constexpr std::size_t kMaxFenetre = 256; // tokens cut at once

enum class Defaut : unsigned char {
    Utf8,
    Controle,
    Caractere,
    TropLong,
    MotInconnu,
    TropGrand,
    Forme,
    NombreInvalide,
    CalendrierNonLu,
    Interprete,
    Place,
};

// Left uninitialized in bulk: tokens are set as they are read.
struct Jeton {
    // The lexer gives Mot, Nombre and Signe; the reader groups them into the others.
    enum Sorte : unsigned char { Mot, Nombre, Signe, Arobase, Barre, Tiret, Glose, Invalide };
    Sorte sorte;
    bool espace;       // blanks stand before it
    bool alinea;       // a blank line stands before it
    bool colle;        // the reader's: nothing parts it from the word before
    bool pause;        // the reader's: a comma stands before it
    bool arret;        // the reader's: a full stop stands before it, no word's own point
    bool point;        // the reader's: a full stop follows it directly
    bool deborde;      // Mot and Nombre: more letters than kMaxMot, the first ones folded
    bool grand;        // Nombre: more than kMaxChiffres
    Defaut defaut;     // Invalide
    std::size_t debut; // in the text cut
    std::size_t fin;   // just past it
    // Mot and Arobase folded; Nombre: the letters after the figures ("er"); Signe: as written
    std::string_view plie;
    int valeur;         // Nombre; Glose: the month it glosses
    int chiffres;       // Nombre: digits written
    char32_t caractere; // Signe, 0 for a byte that is no UTF-8; Invalide: the one at fault
};

// Cuts the bytes from `debut` to `fin` of a text into tokens, as many as `jetons` holds, their
// words folded into `plie`, which holds kMaxMot bytes for each token: the number of tokens cut.
// `plein`: it stopped there, before `fin`.
std::size_t Couper(std::string_view t, std::size_t debut, std::size_t fin, std::span<Jeton> jetons,
                   std::span<char> plie, bool& plein);

// Cuts the bytes from `debut` to `fin` of a text into tokens, at most kMaxFenetre of them.
class Lexeur {
public:
    Lexeur() {} // its arrays left uninitialized, even when made as Lexeur()
    Lexeur(std::string_view t, std::size_t debut, std::size_t fin) { Couper(t, debut, fin); }
    explicit Lexeur(std::string_view t) : Lexeur(t, 0, t.size()) {}

    // Cuts anew, the tokens cut before forgotten.
    void Couper(std::string_view t, std::size_t debut, std::size_t fin) {
        n_ = lecteur::Couper(t, debut, fin, jetons_, plie_, plein_);
    }

    // Without the last token when the text goes on after `fin`: it may be cut too.
    std::span<const Jeton> Jetons(bool coupee = false) const {
        return std::span(jetons_).first(coupee && n_ > 0 ? n_ - 1 : n_);
    }
    // Whether it stopped at kMaxFenetre tokens before `fin`.
    bool Plein() const { return plein_; }

private:
    std::array<Jeton, kMaxFenetre> jetons_;
    std::size_t n_ = 0;
    bool plein_ = false;
    std::array<char, kMaxFenetre * kMaxMot> plie_;
};

} // namespace calendar::lecteur
