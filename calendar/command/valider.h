#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "command/field.h"
#include "date/days.h"

namespace calendar {

// The converter window's six date fields.
struct Formulaire {
    ChampDate& JourRep;
    ChampDate& MoisRep;
    ChampDate& AnRep;
    ChampDate& JourGreg;
    ChampDate& MoisGreg;
    ChampDate& AnGreg;
};

// What the command reads of one field: whether its text is empty, and its item index, -1 for
// none or for an index outside the field's list.
struct EtatChamp {
    bool vide = true;
    int index = -1;
};

struct Releve {
    EtatChamp jourRep, moisRep, anRep;
    EtatChamp jourGreg, moisGreg, anGreg;
};

// What the command does to the fields once its box is dismissed.
enum class Apres {
    Rien,
    EffacerJourRep,     // the text of the Republican day
    EffacerJourGreg,    // the text of the Gregorian day
    DeselectionnerGreg, // the three Gregorian fields
};

// What "Valider" does with what it read: the day it writes into the other calendar's fields
// first (a Gregorian year index 14 is past 1805 and writes no year), then the one box if any,
// then the fields it empties. Neither a day nor a box: there was nothing to convert.
// The one box the command shows, named; its texts are written out only when it is shown.
enum class Motif : unsigned char {
    Aucun,
    Remplir,          // kRemplir
    RepInvalide,      // kRepInvalide
    TropDeJoursCompl, // TropDeJoursCompl(count)
    DateLimite,       // kFin
    GregInvalide,     // kGregInvalide
    MoisCourt,        // kMoisCourt
    Debut,            // kDebut
};

struct Decision {
    std::optional<Jour> jour;
    Motif refus = Motif::Aucun;
    int joursCompl = 0; // for Motif::TropDeJoursCompl
    Apres apres = Apres::Rien;
};

// The box of `motif`, with its caption; `joursCompl` for Motif::TropDeJoursCompl.
Refus RefusDe(Motif motif, int joursCompl);

Decision Decider(const Releve& releve);

// What "Valider" gives for fields read as `releve`, the box named rather than written out, so
// that a refusal costs no text: the converted day, or else the box's motif (and for
// Motif::TropDeJoursCompl its count); Motif::Remplir when there is nothing to convert.
struct Conclusion {
    std::optional<Jour> jour;
    Motif refus = Motif::Aucun;
    int joursCompl = 0;
};
Conclusion Conclure(const Releve& releve);

// Shows a refusal to the user, in a box with one OK button, and returns once the user has
// dismissed it. Texts are Windows-1252.
using Montrer = std::function<void(const Refus& refus)>;

// The "Valider" command: converts whichever calendar the user filled in into the other one, or
// shows why it cannot, through `montrer`, once.
void Valider(const Formulaire& formulaire, const Montrer& montrer);

// The command's messages and captions, Windows-1252.
namespace messages {

inline constexpr std::string_view kRemplir = "Veuillez remplir tous les champs";
inline constexpr std::string_view kErreur = "erreur";

inline constexpr std::string_view kRepInvalide =
    "La date saisie ne se situe pas dans la p\xE9riode de validit\xE9 du calendrier "
    "r\xE9publicain ou l'un des champs n'est pas valide";
inline constexpr std::string_view kErreurSaisie = "Erreur de saisie";

// "5" or "6", the year's count of complementary days.
std::string TropDeJoursCompl(int count);
inline constexpr std::string_view kErreurDate = "Erreur de date";

inline constexpr std::string_view kFin =
    "Le calendrier r\xE9publicain a cess\xE9 d'exister le 1er Janvier 1806 (11 Niv\xF4se An XIV)";
inline constexpr std::string_view kDateLimite = "Date limite";

inline constexpr std::string_view kGregInvalide =
    "La date saisie se situe hors du champ de validit\xE9 du calendrier r\xE9publicain ou l'un "
    "des champs n'est pas valide";

inline constexpr std::string_view kMoisCourt = "Le mois choisi ne comporte pas tant de jours";
inline constexpr std::string_view kDateInvalide = "Date invalide";

inline constexpr std::string_view kDebut =
    "Le calendrier R\xE9publicain a commenc\xE9 (r\xE9troactivement) le 22 septembre 1792 (1er "
    "Vend\xE9maire de l'An I)";
inline constexpr std::string_view kGregorienneInvalide = "Date gr\xE9gorienne invalide";

} // namespace messages

} // namespace calendar
