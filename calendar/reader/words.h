#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "reader/reader.h"
#include "reader/tokens.h"

// The reader's first step: the lexer's tokens grouped into the words of a date.
namespace calendar::lecteur {

// The words of a date, each a token: "l'" with its apostrophe, "1°" and "2.e" as ordinals,
// "(mois des vendanges)" as the month it glosses, "(vieux style)" as its two words, "@#DFRENCH R@"
// as one word, a dash between figures as a sign of their own. Blanks, apostrophes, quotes, full
// stops and commas part words and are marked on them. At most kMaxJetons words, the last of which
// may be an Invalide that ends the text: nothing after the first fault is read.
class Mots {
public:
    // `jetons` cut from `texte`; `coupe`: the text goes on, unread, after the last of them.
    Mots(std::string_view texte, std::span<const Jeton> jetons, bool coupe = false);
    explicit Mots(const Morceaux& morceaux);
    // The whole of `texte`, `lexeur` cutting it window after window: only words count toward
    // kMaxJetons, however many signs stand between them.
    Mots(std::string_view texte, Lexeur& lexeur);

    std::span<const Jeton> Jetons() const { return std::span(mots_).first(n_); }

private:
    // Reads the words of `jetons` after those read; false once a fault ends the text.
    bool Lire(std::span<const Jeton> jetons);
    // Reads the word at token i_, moving past it; false once a fault ends the text.
    bool Avancer();
    // Copies the folded letters of the words from `premier` on that the lexer holds into plie_,
    // before it cuts another window.
    void Garder(std::size_t premier);
    // A word the text leaves implied, after the last read.
    bool Implicite(Jeton::Sorte sorte, std::string_view plie, int valeur);

    // A word of the reader's own, of the bytes from `debut` to `fin`.
    static Jeton De(Jeton::Sorte sorte, std::size_t debut, std::size_t fin);

    bool Faute(Defaut defaut, std::size_t debut, std::size_t fin, char32_t c);
    bool Pousser(Jeton j);

    // Whether token k follows the one before with nothing between them.
    bool Colle(std::size_t k) const { return k < f_.size() && !f_[k].espace; }
    bool Signe(std::size_t k, char32_t c) const;
    // The last token of the run of letters from token k on, "_" among them, and the bytes they
    // fold to.
    std::size_t FinDesLettres(std::size_t k, std::size_t& octets) const;

    // The folded letters of tokens a to b, after `devant`.
    std::string_view Joindre(std::size_t a, std::size_t b, std::string_view devant);

    bool Mot();
    bool Nombre();
    // After figures without letters: the marks that make them an ordinal ("1°", "2.e"), read
    // as the letter "e".
    void MarqueOrdinale(Jeton& j);
    // After a word or a number: the apostrophe of "l'" joins the word, a full stop marks it.
    void Marquer(Jeton& j);
    bool Arobase();
    bool Glose();
    // "(vieux style)": the two words that say a date's calendar, within brackets that close at
    // token k, read as the words, the first from "(" on, the second up to ")".
    bool Style(std::size_t k);

    std::string_view t_;
    std::span<const Jeton> f_;
    std::size_t i_ = 0;
    // The first token of the window was cut again where the window before stopped reading, and
    // blanks stood before it if `espaceAvant_`.
    bool reprise_ = false;
    bool espaceAvant_ = false;
    bool separe_ = true;
    bool pause_ = false;
    bool arret_ = false;
    std::array<Jeton, kMaxJetons + 1> mots_;
    std::size_t n_ = 0;
    std::array<char, (kMaxJetons + 1) * (kMaxMot + 1)> plie_;
    std::size_t np_ = 0;
};

} // namespace calendar::lecteur
