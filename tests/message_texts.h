#pragma once

// The command's message sentences and captions as the user reads them, UTF-8: the one place the
// tests pin them. Texts_MessagesAsWritten checks the program's own against these; every other
// test refers to them.

#include <string>
#include <string_view>

namespace texte {

inline constexpr std::string_view kRemplir = "Veuillez remplir tous les champs";
inline constexpr std::string_view kErreur = "erreur";
inline constexpr std::string_view kRepInvalide =
    "La date saisie ne se situe pas dans la période de validité du calendrier républicain ou "
    "l'un des champs n'est pas valide";
inline constexpr std::string_view kErreurSaisie = "Erreur de saisie";
inline constexpr std::string_view kCinqJours =
    "Cette année n'a comporté que 5 jours complémentaires";
inline constexpr std::string_view kSixJours =
    "Cette année n'a comporté que 6 jours complémentaires";
inline constexpr std::string_view kErreurDate = "Erreur de date";
inline constexpr std::string_view kFin =
    "Le calendrier républicain a cessé d'exister le 1er Janvier 1806 (11 Nivôse An XIV)";
inline constexpr std::string_view kDateLimite = "Date limite";
inline constexpr std::string_view kGregInvalide =
    "La date saisie se situe hors du champ de validité du calendrier républicain ou l'un des "
    "champs n'est pas valide";
inline constexpr std::string_view kMoisCourt = "Le mois choisi ne comporte pas tant de jours";
inline constexpr std::string_view kDateInvalide = "Date invalide";
inline constexpr std::string_view kDebut = "Le calendrier Républicain a commencé (rétroactivement) "
                                           "le 22 septembre 1792 (1er Vendémaire de l'An I)";
inline constexpr std::string_view kGregorienneInvalide = "Date grégorienne invalide";

// A refusal as the command line and the reader write it: "caption: text".
inline std::string Refus(std::string_view caption, std::string_view text) {
    return std::string(caption) + ": " + std::string(text);
}

} // namespace texte
