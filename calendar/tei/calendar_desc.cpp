#include "tei/calendar_desc.h"

#include "tei/dating.h"

namespace calendar::tei {

namespace {

// Without a date the finder would find in it: the copy's own words are no date of the text.
constexpr std::string_view kDescription =
    "Calendrier républicain français, en usage de 1792 à 1805. Ses dates sont données dans "
    "when-custom sous la forme AA-MM-JJ : l'an de la République (01 à 14), le mois (01 pour "
    "vendémiaire à 12 pour fructidor, 13 pour les jours complémentaires) et le jour (01 à 30) ; "
    "AA-MM désigne un mois entier, AA une année entière, et deux dates séparées par une barre "
    "oblique, une période (12-09-01/12-09-05).";

std::string Element(std::string_view prefixe, std::string_view nom, std::string_view attributs,
                    const std::string& contenu) {
    const std::string qualifie = std::string(prefixe) + std::string(nom);
    return '<' + qualifie + std::string(attributs) + '>' + contenu + "</" + qualifie + '>';
}

} // namespace

std::string Declaration(Manque manque, std::string_view prefixe) {
    const std::string id = " xml:id=\"" + std::string(kIdCalendrier) + '"';
    std::string xml =
        Element(prefixe, "calendar", id, Element(prefixe, "p", "", std::string(kDescription)));
    if (manque != Manque::Calendrier)
        xml = Element(prefixe, "calendarDesc", "", xml);
    if (manque == Manque::Profil)
        xml = Element(prefixe, "profileDesc", "", xml);
    return xml;
}

} // namespace calendar::tei
