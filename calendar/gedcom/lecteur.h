#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/gedcom_document.h"
#include "gedcom/encodage.h"

namespace calendar {

// The blanks of a GEDCOM line: between its parts, and in a value's runs of blanks.
inline bool EspaceGedcom(char c) {
    return c == ' ' || c == '\t';
}

// Where a file's bytes come from: writes up to `taille` bytes at `tampon` and says how many;
// 0 at the end of the file.
using Source = std::function<std::size_t(char* tampon, std::size_t taille)>;
Source SourceDe(std::string_view octets); // `octets` outlives the source

// A file's physical lines, each with its own terminator: CR, LF, CR LF or LF CR; the last line
// may have none. Only the longest line and one block are held at a time.
class Decoupeur {
public:
    explicit Decoupeur(Source source) : source_(std::move(source)) {}

    std::string_view Apercu(std::size_t n); // the next n bytes or fewer, left unread
    void Sauter(std::size_t n);             // n <= what Apercu gave
    void Unites(std::size_t largeur, bool grosBout);
    // The next line, its terminator apart; the views last until the next call.
    bool Suivante(std::string_view& contenu, std::string_view& fin);
    std::size_t Lus() const { return lus_; }

private:
    bool Remplir(); // false at the end of the file
    bool EstFin(std::size_t i) const;
    std::size_t ProchaineFin(std::size_t i) const;

    Source source_;
    std::string tampon_;
    std::size_t pos_ = 0;
    std::size_t lus_ = 0;
    std::size_t largeur_ = 1;
    bool grosBout_ = false;
    bool epuise_ = false;
};

// One line of a record: where its bytes and its text are, and its parts. The text is the line
// in an encoding that writes ASCII as ASCII: its own bytes, or UTF-8 for a UTF-16 file.
struct LigneGedcom {
    int numero = 0;                                      // 1.., the file's own line count
    std::size_t brut = 0, brutTaille = 0, finTaille = 0; // in Enregistrement::brut
    std::size_t texte = 0, texteTaille = 0;              // in Enregistrement::texte
    bool vide = false;                                   // blank: no level, no tag
    int niveau = 0;
    std::size_t marge = 0; // the blanks before the level, in code units
    std::pair<std::size_t, std::size_t> xref{}, etiquette{}, valeur{}; // offsets in the line's text
    bool aValeur = false;
};

// A level-0 line and the lines under it, as the file holds them.
struct Enregistrement {
    std::string brut;  // the lines' bytes, terminators included
    std::string texte; // their texts, one after another
    std::vector<LigneGedcom> lignes;

    std::string_view Texte(const LigneGedcom& l) const {
        return {texte.data() + l.texte, l.texteTaille};
    }
    std::string_view Partie(const LigneGedcom& l, std::pair<std::size_t, std::size_t> p) const {
        return Texte(l).substr(p.first, p.second);
    }
    void Vider();
    void DeplacerDerniere(Enregistrement& vers); // its last line becomes all of `vers`
};

// What the HEAD record says of the rest of the file.
struct Entete {
    bool version7 = false; // HEAD.GEDC.VERS 7.x
    std::string version = "5.5.1";
    Codage codage = Codage::Utf8;
    std::string marque;                           // the byte-order mark, as the file writes it
    std::vector<std::string> calendriersFrancais; // HEAD.SCHMA extension tags for FRENCH_R
    std::vector<std::pair<std::string, std::string>> moisFrancais; // extension tag, month code
    std::vector<std::string> phrases; // HEAD.SCHMA extension tags for PHRASE
};

// A part of a line's text as UTF-8 (a UTF-16 file's text is UTF-8 already).
std::string Utf8(const Entete& entete, std::string_view texte);
// `texte` with each run of blanks as one space, and none at either end.
std::string Resserrer(std::string_view texte);
std::string Resserrer(std::string&& texte); // `texte` itself when it is tight

// Reads a GEDCOM file record by record.
class LecteurGedcom {
public:
    explicit LecteurGedcom(Source source) : decoupeur_(std::move(source)) {}

    // The next record; false at the end of the file or on an error, which Erreur() then gives.
    bool Suivant(Enregistrement& enregistrement);
    const std::optional<ErreurGedcom>& Erreur() const { return erreur_; }
    const Entete& Tete() const { return entete_; }
    std::size_t Lus() const { return decoupeur_.Lus(); }

private:
    bool Commencer();
    bool LireLigne(Enregistrement& e); // appends one line to `e`; false at the end or error
    bool Controler(const Enregistrement& e, const LigneGedcom& l, bool lue);
    bool Echoue(int ligne, std::string raison);
    bool LireEntete(const Enregistrement& tete);
    bool Choisir(std::string_view jeu, int ligne);

    Decoupeur decoupeur_;
    Entete entete_;
    std::optional<ErreurGedcom> erreur_;
    bool commence_ = false;
    bool enTete_ = true;
    int numero_ = 0;
    int niveau_ = -1;        // the last line's level; -1 before the first
    Enregistrement attente_; // a level-0 line read past the end of the previous record
};

} // namespace calendar
