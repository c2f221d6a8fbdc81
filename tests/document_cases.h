#pragma once

// What the readers of running text should answer, from the days history gives.

#include <chrono>
#include <string>
#include <string_view>

#include "calendar_days.h"
#include "records/format.h"

namespace document_cases {

using namespace calendar;
using namespace histoire;
using C = Calendrier;

inline constexpr std::string_view kRepInvalide =
    "Erreur de saisie: La date saisie ne se situe pas dans la période de validité du calendrier "
    "républicain ou l'un des champs n'est pas valide";
inline constexpr std::string_view kFin =
    "Date limite: Le calendrier républicain a cessé d'exister le "
    "1er Janvier 1806 (11 Nivôse An XIV)";

// What `lire` should answer for a date given in `donne`: its one day, or its first and last.
struct Attendu {
    Calendrier donne;
    sys_days premier;
    sys_days dernier = premier;
    Plage Jours() const { return {JourOf(premier, donne), JourOf(dernier, donne)}; }
    std::string Texte(Format format = Format::Court) const {
        if (premier == dernier)
            return Ecrire(JourOf(premier, donne), format);
        return Ecrire(Jours(), format);
    }
};

} // namespace document_cases
