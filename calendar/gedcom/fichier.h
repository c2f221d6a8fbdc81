#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "document/gedcom_document.h"
#include "gedcom/lecteur.h"
#include "gedcom/reponse.h"

namespace calendar {

// Told of each French date as soon as its record has been read.
using Chaque = std::function<void(Trouvaille&&)>;
// Writes bytes of the copy; false when they could not be written, which ends the copy.
using Ecrivain = std::function<bool(std::string_view)>;

// What is added under each valid French date, before the date itself.
inline constexpr std::string_view kDateGregorienne = "Date grégorienne : ";

// Reads a GEDCOM file one record at a time, holding no more than the longest. `total`, the
// file's size, is what `progression` is told; `utf8`, when given, receives the whole text, each
// line ended by "\n", and each find's place in it.
std::optional<ErreurGedcom> ParcourirGedcom(Source source, Format format, const Chaque& chaque,
                                            const Progression& progression = {},
                                            std::size_t total = 0, std::string* utf8 = nullptr);

// Copies the file to `ecrire` record by record, with each valid French date's Gregorian
// equivalent added under its DATE line: "NOTE" in GEDCOM 5, "PHRASE" in GEDCOM 7, one level
// deeper, in the file's encoding and with its DATE line's margin and line end. A DATE that has
// a PHRASE already, or that line already, gets none. `chaque`, when given, is told of each
// French date, answered in prose.
std::optional<ErreurGedcom> AnnoterFlux(Source source, const Ecrivain& ecrire,
                                        const Chaque& chaque = {});

// A DATE value alone, as the listing of a GEDCOM 5.5.1 file answers it; none when it names no
// French date or has none of GEDCOM's shapes.
std::optional<Reponse> RepondreValeur(std::string_view valeur, Format format);

} // namespace calendar
