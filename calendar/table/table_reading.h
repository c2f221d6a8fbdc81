#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "document/finding.h"
#include "records/format.h"
#include "table/table_document.h"

// A table of dates as a window shows it: its text, and each row's date cell with the two cells
// its copy adds.
namespace calendar {

struct TableauLu {
    std::string utf8; // the table's text, without its byte-order mark
    // Each row's date cell: its value, its place in the text (debut, longueur) and in the file
    // (ligne, colonne), and its whole answer, `reponse` and `issue` as the finder gives them.
    std::vector<Trouvaille> trouvailles;
    // By finding, the two cells its copy adds, UTF-8, as their fields hold them.
    std::vector<std::string> reponses;
    std::vector<std::string> remarques;
};

// The table whose bytes are `octets`, read as CopierTableau reads it, or why it cannot be (in
// French). A blank date cell is no finding. Cut short once `progression` returns false.
std::variant<TableauLu, std::string> LireTableau(std::string_view octets,
                                                 const std::optional<ColonneVoulue>& voulue,
                                                 Format format,
                                                 const Progression& progression = {});

} // namespace calendar
