#pragma once

#include <string>
#include <string_view>

#include "command/field.h"
#include "command/message_box.h"

namespace calendar {

// The converter window's six date fields.
struct DateFields {
    DateField& JourRep;
    DateField& MoisRep;
    DateField& AnRep;
    DateField& JourGreg;
    DateField& MoisGreg;
    DateField& AnGreg;
};

// The "Valider" command: converts whichever calendar the user filled in into the other one, or
// shows why it cannot, with one message box.
void ValiderClick(const DateFields& fields, MessageBoxHost& app);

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
