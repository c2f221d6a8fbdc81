#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "command/issue.h"
#include "command/valider.h"
#include "date/days.h"
#include "records/format.h"

// What became of a request; the command line's exit status.
enum Statut {
    kConverti = 0,
    kRefuse = 1,       // a date refused or only read with a warning, or a text names none
    kMauvaisAppel = 2, // the words do not make a request
};

// The exit status of a date's outcome, in every command: a warning is a doubtful reading the
// user must look at, as a refusal is.
constexpr Statut StatutDe(calendar::Issue issue) {
    return issue == calendar::Issue::Convertie ? kConverti : kRefuse;
}

// Answers one request, the words of a line ("rep 26 messidor II"; "rep messidor II" or "rep II"
// for the range of days of a month or a year; "lire" and a text to read as a date), by appending
// exactly one line of UTF-8, without its newline, to `out`. Words are separated by spaces, tabs and
// line breaks; each date word is typed into its field as at the keyboard.
Statut Repondre(std::string_view ligne, calendar::Format format, std::string& out);

// Whether `mot` is the command word `commande` ("lire", "trouver", "annoter", "gedcom"): whole,
// in any case; unlike a calendar word, never cut short.
bool EstCommande(std::string_view mot, std::string_view commande);

// The command word of a text read as a date.
inline constexpr std::string_view kLire = "lire";

// What separates the words of a request.
inline constexpr std::string_view kBlancs = " \t\n\v\f\r";

// Whether `c` is one of kBlancs, from a table rather than a search through them for every byte
// of a line.
inline constexpr std::array<bool, 256> kEstBlanc = [] {
    std::array<bool, 256> blanc{};
    for (char c : kBlancs)
        blanc[static_cast<unsigned char>(c)] = true;
    return blanc;
}();
constexpr bool EstBlanc(char c) {
    return kEstBlanc[static_cast<unsigned char>(c)];
}

// The usage line of a wrong call, UTF-8.
inline constexpr std::string_view kUsage =
    "ovantel-convert : usage : ovantel-convert [--format FORMAT] rep|greg [[JOUR] MOIS] AN | "
    "lire TEXTE";
