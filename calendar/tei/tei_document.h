#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "document/finding.h"
#include "document/octets.h"
#include "records/format.h"

// The Republican dates of a TEI file, checked against the dating elements that hold them, and
// its copy with the attributes that say them. The file is read once, block by block, in memory
// bounded by its largest dating element, not by the file.
namespace calendar {

struct TrouvailleTei {
    Trouvaille trouvaille; // its line and column are the file's
    // "Accord", "Désaccord : when=\"…\", le texte dit …", "Sans attribut", "Non balisée", or
    // the refusal or warning, as `reponse` gives it.
    std::string etat;
    // Where the date is in the file: its first byte, and the byte after its last.
    std::uint64_t octet = 0;
    std::uint64_t fin = 0;
};

struct ErreurTei {
    std::uint64_t ligne = 0; // 1..; 0 when no line is to blame
    std::string raison;      // in French
};

struct OptionsTei {
    bool baliser = false;  // each untagged date gets a <date> of its own
    bool corriger = false; // an attribute that disagrees is replaced
};

using RapportTei = std::function<void(TrouvailleTei&&)>;

// Every Republican date of the file's text, and every date refused, in the file's order, each
// answered in `format`. None, or why the file is not well-formed XML.
std::optional<ErreurTei> ParcourirTei(const LireOctets& lire, Format format,
                                      const RapportTei& rapport);

// The same, while the file's copy is written through `ecrire`: each dating element that holds
// one Republican date gets the attributes it lacks, and the header the calendar they refer to.
std::optional<ErreurTei> AnnoterTei(const LireOctets& lire, const EcrireOctets& ecrire,
                                    OptionsTei options, const RapportTei& rapport);

} // namespace calendar
