#include "tei/finding_days.h"

#include <variant>

#include "reader/answer.h"
#include "reader/reader.h"

namespace calendar::tei {

namespace {

Jour Donne(Jour jour) {
    jour.donne =
        jour.donne == Calendrier::Republicain ? Calendrier::Gregorien : Calendrier::Republicain;
    return jour;
}

} // namespace

Format FormatDuChercheur(Format) {
    return Format::Gedcom;
}

std::optional<Plage> JoursTrouves(Trouvaille& t, Format voulu) {
    if (t.jours || t.etat != Etat::Converti)
        return t.jours;
    // The answer is a GEDCOM value in the calendar the date was not given in.
    const Lu lu = Lire(t.reponse);
    const Lecture* l = std::get_if<Lecture>(&lu);
    if (!l)
        return std::nullopt;
    const ResultatPlage debut = PlageDe(l->date);
    const ResultatPlage fin = l->fin ? PlageDe(*l->fin) : debut;
    if (!std::holds_alternative<Plage>(debut) || !std::holds_alternative<Plage>(fin))
        return std::nullopt;
    const Plage jours{Donne(std::get<Plage>(debut).premier), Donne(std::get<Plage>(fin).dernier)};
    t.reponse = jours.premier == jours.dernier && !l->fin
                    ? Ecrire(jours.premier, voulu, l->qualificatif)
                    : Ecrire(jours, voulu);
    t.jours = jours;
    return jours;
}

} // namespace calendar::tei
