#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "command/issue.h"
#include "date/days.h"
#include "document/octets.h"
#include "records/format.h"
#include "text/codage.h"

// A table of dates (CSV or TSV), copied with two columns added right after its dates: the
// answer, and a remark: the refusal when the date is refused, the reason of a warning. Every
// other byte is the table's.
namespace calendar {

// The column a call names: its number from 1, or its title.
struct ColonneVoulue {
    std::optional<std::size_t> numero;
    std::string titre; // UTF-8
};

// How the table is read, from its first records.
struct PlanTableau {
    char separateur = ',';
    std::size_t colonne = 0;  // 0..
    bool entete = false;      // the first record holds the titles
    std::string titre;        // of the column, UTF-8; empty without titles
    bool republicaine = true; // its dates are as often Republican as not: answers Gregorian
};

// The plan of a table whose first records (in `codage`, without a byte-order mark) are
// `premiers`: the column named, or else the one whose cells are most often dates. A message in
// French when there is none.
std::variant<PlanTableau, std::string> Planifier(std::span<const std::string> premiers,
                                                 Codage codage,
                                                 const std::optional<ColonneVoulue>& voulue);

// The first records of a table its column of dates is chosen from.
inline constexpr std::size_t kEchantillonTableau = 1000;
// The first bytes of a table its encoding is known from.
inline constexpr std::size_t kTeteTableau = 1 << 20;

// The encoding of a table that starts with `tete`, its first kTeteTableau bytes or less; `fin` when
// that is the whole table.
Codage CodageDuTableau(std::string_view tete, bool fin);

// What the two columns added hold for a date cell, UTF-8, before they are made fields. A cell
// with a formula's first character ("=", "+", "-", "@") never comes from us: such a text is
// written after an apostrophe.
struct ReponseCellule {
    std::string reponse;
    std::string remarque;
    std::string ligne; // the whole answer: the refusal, or "Avertissement : … ; READING"
    Issue issue = Issue::Convertie;
    std::optional<Plage> jours; // converted
    bool vide = true;           // a blank cell, which gets blank cells
};

class ConversionTableau {
public:
    ConversionTableau(PlanTableau plan, Codage codage, Format format)
        : plan_(std::move(plan)), codage_(codage),
          lecture_(Largeur(codage) == 2 ? Codage::Utf8 : codage), format_(format),
          separateur_(EnCodage(std::string(1, plan_.separateur), codage)) {}

    // The record, in the table's encoding, as the copy holds it, its line end kept; `premier`
    // for the table's first.
    // `refus` becomes true when its date is refused or only read with a warning.
    std::string Convertir(std::string_view enregistrement, bool premier, bool& refus);
    // The answer to a cell's value, as read: in the table's encoding, UTF-8 for UTF-16.
    const ReponseCellule& Repondre(const std::string& valeur);

private:
    struct Reponse {
        ReponseCellule cellule;
        std::string reponse; // in the table's encoding, as a field
        std::string remarque;
    };
    const Reponse& Deja(const std::string& valeur);

    PlanTableau plan_;
    Codage codage_;
    Codage lecture_; // of the values: the table's, UTF-8 for UTF-16
    Format format_;
    std::string separateur_;                        // in the table's encoding
    std::unordered_map<std::string, Reponse> deja_; // the answers of values seen, bounded
};

// Why a table whose quote opened on line `ligne` (1..) is never closed is refused.
std::string GuillemetJamaisFerme(std::size_t ligne);

// Reads a table through `lire` and writes its copy through `ecrire`, in memory bounded by a
// record: the encoding known from its first megabyte, the column from its first thousand records.
// None, or why the table cannot be copied (in French); `refus` tells whether a date was refused or
// only read with a warning.
// A write that fails stops the copy, which the caller knows of.
std::optional<std::string> CopierTableau(const LireOctets& lire, const EcrireOctets& ecrire,
                                         const std::optional<ColonneVoulue>& voulue, Format format,
                                         bool& refus);

} // namespace calendar
