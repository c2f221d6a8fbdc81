#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "command/issue.h"
#include "date/days.h"
#include "records/format.h"

// What the readers of whole documents (running text, GEDCOM files) report of each date they
// find, for the command line's listings and the document window alike. Texts are UTF-8.
namespace calendar {

struct Trouvaille {
    int ligne = 0;              // 1.., the document's line where the date starts
    int colonne = 0;            // 1.., in characters, where the date starts on that line
    std::size_t debut = 0;      // byte offset of the date in the document's UTF-8 text
    std::size_t longueur = 0;   // its length in bytes there
    std::string texte;          // as written, each run of blanks as one space
    std::string reponse;        // the answer in the format asked for, or the refusal or warning
    std::optional<Plage> jours; // the days it names (one day: premier == dernier); none if refused
    Qualificatif qualificatif = Qualificatif::Aucun; // "vers" and the like, written before a day
    // Convertie: `reponse` is its equivalent; Refusee: the refusal; Avertissement: why, then the
    // reading. Never Illisible: a text that names no date is no finding.
    Issue issue = Issue::Convertie;
    bool avecEquivalent = false; // the text gives its equivalent beside it: one finding
    bool entete = false;         // heads the text after it, which may take its year
    std::string ou;              // GEDCOM: the record and the event; empty in a text
    // A day written without its year: the byte offset of the finding its year was taken from,
    // whose line its warning names.
    std::optional<std::size_t> anneeDe;
};

// A warning's `reponse`, "Avertissement : why ; reading", cut at its last " ; ": the reason and
// the reading after it (all of it the reason when it holds no reading).
struct AvertissementCoupe {
    std::string_view raison;
    std::string_view reponse;
};
inline AvertissementCoupe CouperAvertissement(std::string_view reponse) {
    const std::size_t k = reponse.rfind(" ; ");
    if (k == std::string_view::npos)
        return {reponse, {}};
    return {reponse.substr(0, k), reponse.substr(k + 3)};
}

// The answer a list of findings shows: a converted date's `reponse`; a warning's, the days it
// names as `format` writes them, a day with its qualifier as a converted one has it; none for a
// refusal.
inline std::string ReponseMontree(const Trouvaille& t, Format format) {
    if (t.issue == Issue::Convertie)
        return t.reponse;
    if (t.issue != Issue::Avertissement || !t.jours)
        return {};
    return t.jours->premier == t.jours->dernier ? Ecrire(t.jours->premier, format, t.qualificatif)
                                                : Ecrire(*t.jours, format);
}

// Called now and then while a long document is read, with the bytes read so far and in all;
// reading stops early when it returns false.
using Progression = std::function<bool(std::size_t fait, std::size_t total)>;

} // namespace calendar
