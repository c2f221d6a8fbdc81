#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "document/finding.h"
#include "document/octets.h"
#include "reader/reader.h"
#include "records/format.h"

namespace calendar {

// A text file as the finder reads it: UTF-8, with or without a byte-order mark, UTF-16 with its
// mark, or else Windows-1252 (fichier_texte.h).
struct TexteLu {
    std::string utf8; // the text as shown, without its byte-order mark
    std::vector<Trouvaille> trouvailles;
};

// Every date in `octets`, the file's bytes, each answered in `format`.
TexteLu TrouverDansTexte(std::string_view octets, Format format,
                         const Progression& progression = {});
// The findings of a whole text of `total` bytes, judged from the `trouvees` found in its first
// `lus` bytes, with an eighth more.
std::size_t TrouvaillesPrevues(std::size_t trouvees, std::size_t lus, std::size_t total);

// The same, each date given to `rapport` as it is found; the text as shown returned.
std::string TrouverDansTexte(std::string_view octets, Format format,
                             const std::function<void(Trouvaille&&)>& rapport,
                             const Progression& progression = {});

// The bytes of `octets` with " [RÉPONSE]" inserted after each date found, in the file's own
// encoding; nothing else changes. A date whose equivalent the text gives is annotated only when
// the two disagree. `refus`, when given, tells whether any date found was refused. Once
// `progression` returns false the copy is cut short.
std::string AnnoterTexte(std::string_view octets, Format format, bool* refus = nullptr,
                         const Progression& progression = {});

// The same copy written through `ecrire` as the dates are found, a block at a time, in memory
// bounded by a block beside `octets`; false once a write fails, which stops it.
bool EcrireTexteAnnote(std::string_view octets, Format format, const EcrireOctets& ecrire,
                       bool* refus = nullptr, const Progression& progression = {});

// What a line pasted into the window names: a whole date by itself, or the one date found in
// it ("Il fut arrêté le 18 brumaire an VIII (9 novembre 1799) à Saint-Cloud"), as JourEntier
// gives it.
std::optional<DateLue> JourCite(std::string_view ligne);

} // namespace calendar
