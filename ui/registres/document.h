#pragma once

#include <QString>
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "document/finding.h"
#include "genres.h"
#include "table.h"
#include "trouvailles.h"
#include "vue_texte.h"

// Which file a document came from, as the system knows it: a link or another path to the same
// file has the same identity.
struct Identite {
    unsigned long long peripherique = 0;
    unsigned long long inode = 0;
    bool operator==(const Identite&) const = default;
};
std::optional<Identite> IdentiteDe(const QString& chemin);

// A document as the window shows it, read off the window's thread.
struct Document {
    QString nom;    // the file's name, for the title
    QString chemin; // empty for a pasted text
    std::optional<Identite> identite;
    std::string octets;         // as opened, for the annotated copy; empty when `texte` holds them
    bool octetsDuTexte = false; // the file's bytes are `texte` in UTF-8, as OctetsDe gives them
    Genre genre = Genre::Texte;
    Trouvailles trouvailles;
    Propres propres; // a TEI file's or a table's own cells
    // Where each finding stands in `texte`, in its characters (UTF-16 units): 0..
    std::vector<int> positions;
    std::vector<int> longueurs;
    QString texte;                         // as shown, each line end as one line break
    std::vector<int> paragraphes;          // as VueTexte::Paragraphes cuts it
    std::vector<VueTexte::Repere> reperes; // every date to mark, by where it starts
};

// What the reader is told while a document is read, and tells back.
struct Avancement {
    static constexpr int kTout = 1000;
    std::atomic<int> fait{0}; // 0..kTout
    std::atomic<bool> annule{false};
};

struct Annulation {};
using Ouverture = std::variant<Document, QString, Annulation>; // QString: why it cannot be shown

// Reads the bytes of a document of the kind its name or content says (GenreDe). Runs on any
// thread.
Ouverture LireDocument(std::string octets, const QString& nom, Avancement& avancement);

// The bytes of a file, or why they cannot be read.
std::variant<std::string, QString> LireFichier(const QString& chemin);

// The bytes of the document as opened.
std::string OctetsDe(const Document& document);

// The annotated copy's bytes, as the command line writes them (a TEI file's with `tei`'s
// options), or why there is none; the progress from 0 to `fin`. Cut short once cancelled.
std::variant<std::string, QString> CopieAnnotee(const Document& document, Avancement& avancement,
                                                int fin, calendar::OptionsTei tei = {});

// Writes `octets` whole into `chemin` (a temporary file renamed at the end), never over the
// document `ouvert`; the reason on failure. The progress from `debut` to its end; once
// cancelled, nothing is left behind.
std::optional<QString> Ecrire(const QString& chemin, const std::string& octets,
                              const Document* ouvert, Avancement& avancement, int debut);
