#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "document/finding.h"
#include "records/format.h"

namespace calendar {

// A text file as the finder reads it: UTF-8, with or without a byte-order mark, or else
// Windows-1252.
struct TexteLu {
    std::string utf8; // the text as shown, without its byte-order mark
    std::vector<Trouvaille> trouvailles;
};

// Every date in `octets`, the file's bytes, each answered in `format`.
TexteLu TrouverDansTexte(std::string_view octets, Format format,
                         const Progression& progression = {});

// The bytes of `octets` with " [RÉPONSE]" inserted after each date found, in the file's own
// encoding; nothing else changes.
std::string AnnoterTexte(std::string_view octets, Format format);

} // namespace calendar
