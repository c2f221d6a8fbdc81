#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "document/finding.h"
#include "records/format.h"

namespace calendar {

// Why a file cannot be read as GEDCOM, UTF-8: "ligne 1 : ce n'est pas un fichier GEDCOM".
struct ErreurGedcom {
    int ligne = 0; // 1.., 0 when no line is to blame
    std::string raison;
};

// A GEDCOM file as read: its text decoded to UTF-8, and each DATE of the French Republican
// calendar, with `Trouvaille::ou` naming the event, the person or a family's spouses, and the
// record ("Naissance de Jean Roux (@I1@)"); a date that is not an event's by its xref, tag path
// and the record's first NAME ("@I1@ INDI.BIRT.SOUR.DATA.DATE Jean Roux").
struct GedcomLu {
    std::string utf8; // without the byte-order mark; every line end, CR, LF or both, as "\n"
    std::vector<Trouvaille> trouvailles;
};

// Whether the bytes look like a GEDCOM file (by content, not by name).
bool EstGedcom(std::string_view octets);

std::variant<GedcomLu, ErreurGedcom> LireGedcom(std::string_view octets, Format format,
                                                const Progression& progression = {});

// The file's bytes with each valid French date's Gregorian equivalent added under its DATE line.
// Once `progression` returns false, the copy stops with an error.
std::variant<std::string, ErreurGedcom> AnnoterGedcom(std::string_view octets,
                                                      const Progression& progression = {});

} // namespace calendar
