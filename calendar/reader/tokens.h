#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

// The reader's first step: a text cut into tokens, words folded.
namespace calendar::lecteur {

// The longest date, a span of two dates in register words, has fewer than forty tokens.
constexpr std::size_t kMaxJetons = 64;
constexpr std::size_t kMaxMot = 40;     // folded bytes; the longest word read has 15
constexpr int kMaxChiffres = 999999999; // a number in figures; more is too big to be anything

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

struct Jeton {
    enum Sorte : unsigned char { Mot, Nombre, Arobase, Barre, Tiret, Glose, Invalide };
    Sorte sorte;
    Defaut defaut = Defaut::MotInconnu; // Invalide only
    bool colle = false;                 // nothing separates it from the token before
    bool pause = false;                 // a comma stands before it
    bool point = false;                 // a full stop follows it directly
    std::string_view plie = {};         // Mot and Arobase folded; Nombre: its letters ("er")
    std::string_view brut = {};         // as written, UTF-8
    int valeur = 0;                     // Nombre; Glose: the month it glosses
    int chiffres = 0;                   // Nombre: digits written
    char32_t caractere = 0;             // Invalide, Controle and Caractere
};

// Cuts a text into tokens, at most kMaxJetons of them, the last of which may be an Invalide
// that ends the text: nothing after the first fault is read.
class Lexeur {
public:
    explicit Lexeur(std::string_view texte);

    std::span<const Jeton> Jetons() const { return std::span(jetons_).first(n_); }

private:
    // Reads what starts at pos_; false once a fault ends the text.
    bool Avancer();

    bool Faute(Defaut defaut, std::size_t debut, char32_t c);

    bool Pousser(Jeton j, std::size_t debut);

    // Appends the letters from pos_ on to the folded text, up to kMaxMot of them; false when
    // there were more.
    bool PlierLettres(std::size_t& longueur);

    // After a word or a number: the apostrophe of "l'" joins the word, a full stop marks it.
    void Marquer(Jeton& j, std::size_t& longueur);

    bool LireMot(std::size_t debut);

    bool LireNombre(std::size_t debut);

    // After figures without letters: the marks that make them an ordinal ("1°", "2.e"), read
    // as the letter "e".
    void MarqueOrdinale(std::size_t& longueur);

    // "@#DFRENCH R@": the folded letters between the two signs, one space between words, as
    // PlierTexte folds them.
    bool LireArobase(std::size_t debut);

    // "(mois des vendanges)": what a month's name means, within brackets.
    bool LireGlose(std::size_t debut);

    std::string_view t_;
    std::size_t pos_ = 0;
    bool separe_ = true;
    bool pause_ = false;
    std::array<Jeton, kMaxJetons + 1> jetons_;
    std::size_t n_ = 0;
    std::array<char, (kMaxJetons + 1) * (kMaxMot + 1)> plie_;
    std::size_t np_ = 0;
};

} // namespace calendar::lecteur
