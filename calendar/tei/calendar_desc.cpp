#include "tei/calendar_desc.h"

#include "tei/dating.h"

namespace calendar::tei {

namespace {

constexpr std::string_view kDescription =
    "Calendrier républicain français, en usage du 22 septembre 1792 (1er vendémiaire an I) au "
    "31 décembre 1805 (10 nivôse an XIV). Ses dates sont données dans when-custom sous la forme "
    "AA-MM-JJ : l'an de la République (01 à 14), le mois (01 pour vendémiaire à 12 pour "
    "fructidor, 13 pour les jours complémentaires) et le jour (01 à 30) ; AA-MM désigne un mois "
    "entier, AA une année entière, et deux dates séparées par une barre oblique, une période "
    "(12-09-01/12-09-05). Ainsi 12-08-29 est le 29 floréal an XII.";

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
