#pragma once

#include <array>
#include <span>
#include <string>

#include "reader/lexicon.h"
#include "reader/words.h"

// The reader's second step: tokens grouped into the parts of a date (a number, a month, a
// GEDCOM word…).
namespace calendar::lecteur {

// What each token may be, looked up once for all the readings of a text.
struct Possible {
    const Sens* sens = nullptr;          // in the lexicon
    std::optional<nombres::Mot> chiffre; // a number word
    int romain = 0;
    bool ambigu = false; // "sept": a month or a number
};

Possible PossibleDe(const Jeton& j);

// Room for what each word of a text may be, left uninitialized: each is set as it is looked up.
struct Possibles {
    Possibles() {}
    union {
        std::array<Possible, kMaxJetons + 1> de;
    };
};

enum class Role : unsigned char {
    Nombre,
    Mois,
    Fete,
    Semaine,
    Decade,
    An,
    Calendrier,
    Qualif,
    Bet,
    And,
    From,
    To,
    Chiffres, // 14/07/1794, 1794-07-14
    Style,    // words that say a date's calendar after it: "vieux style"
    Glose,    // after a Republican month, the gloss of another: "fructidor (mois des moissons)"
    Erreur,
};

enum class Ecriture : unsigned char { Chiffres, Mots, Romain };

struct Element {
    Role role;
    int premier, dernier; // its tokens
    int valeur = 0;       // as Sens::valeur; Nombre: the number; Qualif: a Qualificatif
    Ecriture forme = Ecriture::Chiffres;
    int chiffres = 0;         // Nombre in figures
    bool ordinal = false;     // Nombre: "premier", "neuvième", "1er", "2°"
    bool dernierJour = false; // Nombre: "dernier", the last complementary day
    Calendrier calendrier = Calendrier::Republicain;
    int jour = 0, mois = 0, an = 0;     // Chiffres: as written, from 1
    Defaut defaut = Defaut::MotInconnu; // Erreur
    bool finDePhrase = false;           // Mois: a whole name, a full stop after it
    int formule = -1; // the last token of the Republic's formula right after it, if any
};

struct Texte {
    std::string_view texte;
    std::span<const Jeton> jetons;

    // The words from token a to token b as written, quoted as Citation quotes them.
    std::string Cite(int a, int b) const;
    std::string Cite(const Element& e) const { return Cite(e.premier, e.dernier); }
};

// Turns tokens into the parts of a date, skipping articles and the Republic's formulas.
// `mois` lists the ambiguous tokens read as months in this reading.
class Decoupage {
public:
    Decoupage(std::span<const Jeton> jetons, std::span<const Possible> possibles,
              std::span<const int> mois);

    std::span<const Element> Elements() const { return std::span(e_).first(n_); }

private:
    // Reads the part that starts at token i, moving i past it; false after an Erreur.
    bool Suivant(int& i);

    bool Pousser(Element e, int& i);
    bool Erreur(Defaut d, int premier, int dernier);
    bool AnApresSonRang(int i) const;

    bool LuCommeMois(int i) const;

    const Sens* SensDe(int i) const;
    Classe ClasseDe(int i, Classe sinon) const;
    // The first token from i on that is no article.
    int SansArticle(int i) const;
    bool EstMot(int i, std::string_view plie) const;

    bool EstChiffre(int i) const;

    bool Mot(int& i);

    // The Republic's formula, "République française", "une et indivisible", from i to
    // `dernier`: no part, but marked on the part before, whose date it may end.
    bool Formule(int& i, int dernier);

    // "vieux style", "de l'ère vulgaire", "du calendrier révolutionnaire": the calendar the date
    // before is of; false when the words at i are none of these.
    bool Style(int& i);

    // "jour" and "fête" say nothing by themselves: "jour de la Vertu", "1er jour
    // complémentaire", "le vingt-sixième jour de messidor".
    bool Jour(int& i);

    // A run of number words: "vingt-six", "mil sept cent quatre-vingt-quatorze". "et" belongs
    // to it only inside "vingt et un"; a comma ends it.
    bool MotsDeNombre(int& i);

    // "mois" after an ordinal: the months as the first registers of the calendar counted them,
    // "le premier mois" being vendémiaire; before a month's name, a word that says nothing.
    bool MotMois(int& i);

    // "année" after its number is "an" before it: "la seconde année" is "an second".
    bool Annee(int& i);

    bool Nombre(int& i);

    // Figures joined by "/" or "-": day/month/year or year-month-day.
    bool EnChiffres(int& i);

    std::span<const Jeton> j_;
    std::span<const Possible> p_;
    std::span<const int> mois_;
    union { // left uninitialized: each part is set whole as it is read
        std::array<Element, kMaxJetons + 1> e_;
    };
    std::size_t n_ = 0;
};

} // namespace calendar::lecteur
