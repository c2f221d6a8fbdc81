#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/codage.h"

// Tables as CSV and TSV files hold them (RFC 4180): records end at a line end outside quotes; a
// field in quotes may hold separators, line ends and quotes written twice. Fields are read as
// bytes, in any encoding whose separators, quotes and line ends are ASCII; records are cut in
// UTF-16 too.
namespace calendar {

// Cuts a table's bytes, given block by block, into its records, each with its line end. In
// UTF-16, by its code units, from the first one after its mark.
class Enregistrements {
public:
    explicit Enregistrements(Codage codage = Codage::Utf8)
        : largeur_(Largeur(codage)), grosBout_(codage == Codage::Utf16Be) {}
    void Ajouter(std::string_view bloc) { reste_.append(bloc); }
    // The next whole record into `enregistrement`; at the end (`fin`), the last one even
    // without its line end. False when none is whole yet, or when the table ends inside quotes.
    bool Suivant(std::string& enregistrement, bool fin);
    // The line (1..) where a quote opened that the table never closes; none until its end.
    std::optional<std::size_t> GuillemetOuvert() const { return ouvert_; }

private:
    // The line of the quote still open in the record at debut_.
    std::size_t LigneDuGuillemet() const;
    // The ASCII character the code unit at `i` of reste_ is; '\0' when it is none.
    char Ascii(std::size_t i) const {
        if (largeur_ == 1)
            return reste_[i];
        const char haut = reste_[grosBout_ ? i : i + 1], bas = reste_[grosBout_ ? i + 1 : i];
        return haut == '\0' && static_cast<unsigned char>(bas) < 0x80 ? bas : '\0';
    }
    // The line ends among the code units of reste_ from `debut` to `fin`.
    std::size_t FinsDeLigne(std::size_t debut, std::size_t fin) const;

    std::size_t largeur_; // 1 or 2, the bytes of a code unit
    bool grosBout_;

    std::string reste_;
    std::size_t ligne_ = 1; // 1..: the line at debut_
    std::optional<std::size_t> ouvert_;
    std::size_t debut_ = 0;   // of reste_: the next record
    std::size_t lu_ = 0;      // of reste_: scanned
    bool guillemets_ = false; // at lu_, inside quotes
};

// A field's bytes in its record, quotes included.
struct Champ {
    std::size_t debut;
    std::size_t fin;
};

// The record's line end: "\r\n", "\n" or none.
std::string_view FinDeLigne(std::string_view enregistrement);

// The fields of a record, its line end left out. A record with no bytes but its line end has
// one field, empty.
std::vector<Champ> Champs(std::string_view enregistrement, char separateur);

// A field's value: its quotes taken off, a quote written twice made one.
std::string Valeur(std::string_view enregistrement, const Champ& champ);

// `valeur` as a field: in quotes when it holds the separator, a quote or a line end.
std::string EnChamp(std::string_view valeur, char separateur);

// A list for a spreadsheet in a French locale to open, as the document window and the page
// export theirs: UTF-8 with a byte-order mark first, cells separated by semicolons, CRLF line
// ends.
inline constexpr std::string_view kDebutDeListe = kBom;

// A cell a spreadsheet would take for a formula (one that begins with "=", "+", "-", "@", a tab
// or a carriage return) with a "'" in front of it, so that it is shown as the text it is and
// never run; any other cell as it is.
std::string Inerte(std::string cellule);

// One row of such a list, its line end included: each cell made Inerte, then put in quotes when
// it holds a semicolon, a quote or a line end.
std::string LigneDeListe(const std::vector<std::string_view>& cellules);

// The separator of a table whose first record is `premier`: the one of tab, semicolon, comma
// and "|" it holds most often outside quotes; a comma when it holds none.
char SeparateurDe(std::string_view premier);

} // namespace calendar
