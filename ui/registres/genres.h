#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "document/finding.h"
#include "table.h"
#include "tei/tei_document.h"
#include "trouvailles.h"

// The kinds of documents the window opens, each read and copied as its command reads and copies
// it: `trouver` and `annoter`, `gedcom`, `tei`, `tableur`.
enum class Genre { Texte, Gedcom, Tei, Tableau };

// By the name's extension (".ged", ".xml", ".csv" and the like), else by the content: a GEDCOM
// file, an XML file; else a text.
Genre GenreDe(std::string_view octets, const QString& nom);

// A document read: its text as shown (UTF-8), its findings with their places in it.
struct DocumentLu {
    std::string utf8;
    Trouvailles trouvailles;
    Propres propres;
};

// The document's findings, or why it cannot be shown; cut short once `progression` returns
// false. Runs on any thread.
std::variant<DocumentLu, QString> LireGenre(std::string_view octets, Genre genre,
                                            const calendar::Progression& progression);

// The annotated copy's bytes, as the command line writes them (a TEI file's with `tei`'s
// options), or why there is none.
std::variant<std::string, QString> CopierGenre(std::string_view octets, Genre genre,
                                               const calendar::Progression& progression,
                                               calendar::OptionsTei tei = {});
