#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "document/finding.h"
#include "records/format.h"
#include "tei/tei_document.h"

// A TEI file as a window shows it: the whole of its text, markup included, and its dates where
// the file holds them.
namespace calendar {

struct TeiLu {
    // The file's characters as UTF-8, without a byte-order mark: UTF-16 when its first bytes say
    // so, else UTF-8 when every byte is, else Windows-1252 (which ISO-8859-1 text reads as).
    std::string utf8;
    // As ParcourirTei gives them, each one's `debut` and `longueur` in `utf8`, and its state.
    std::vector<Trouvaille> trouvailles;
    std::vector<std::string> etats;
};

// The TEI file whose bytes are `octets`, or why it is not well-formed XML. Cut short once
// `progression` returns false.
std::variant<TeiLu, ErreurTei> LireTei(std::string_view octets, Format format,
                                       const Progression& progression = {});

// Whether `octets` look like an XML file: after a byte-order mark and blanks, "<?xml" or a tag
// opening "TEI", in UTF-8 or UTF-16.
bool EstXml(std::string_view octets);

} // namespace calendar
