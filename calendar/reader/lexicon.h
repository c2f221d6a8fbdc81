#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "date/days.h"
#include "reader/tokens.h"
#include "records/number_words.h"

// The words a date is read from, folded as the tokens are, with what each one means.
namespace calendar::lecteur {

enum class Classe : unsigned char {
    Mois,
    Fete,
    Semaine,
    Decade,
    An,
    Calendrier,
    AutreCalendrier,
    Qualif,
    Bet,
    And,
    From,
    To,
    Int,
    Article,
    Jour, // "jour", "fête": before a festival or "complémentaire", or after a day
    MotMois,
    Sans,
    Culottide,
    Republique,
    Francaise,
    Indivisible,
    Annee,   // "année", after its number: "la deuxième année"
    Dernier, // "dernier jour complémentaire"
};

struct Sens {
    Classe classe;
    int valeur = 0; // Mois: 1..13 or 1..12; Fete: 1..6; Semaine: 0 for Sunday; Decade: 0..9
    Calendrier calendrier = Calendrier::Republicain;
    bool entier = false; // Mois: the month's whole name, not an abbreviation
};

// What a word may be: a word of the lexicon, a number word, or both ("sept").
struct Fiche {
    const Sens* sens = nullptr;
    std::optional<nombres::Mot> chiffre;
};

// What the folded word `plie` may be; nothing for a word of neither kind.
Fiche FicheDe(std::string_view plie);

// Whether the tokens from k on say "de la République" ("2 de la république").
bool RepubliqueApres(std::span<const Jeton> jetons, int k);

} // namespace calendar::lecteur
