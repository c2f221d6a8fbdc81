#include "bulle.h"

#include <string_view>

#include "records/format.h"

using namespace calendar;

namespace {

QString DeUtf8(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// "du sextidi …", "de l'octidi …": as `complet` writes the ends of a span.
QString Extremite(const Jour& jour, const char* devant, const char* elide) {
    const std::string complet = Ecrire(jour, Format::Complet);
    const bool voyelle = std::string_view("aeiou").find(complet.front()) != std::string_view::npos;
    return QString(voyelle ? elide : devant) + DeUtf8(complet);
}

QString Jours(const Plage& jours) {
    if (jours.premier == jours.dernier)
        return DeUtf8(Ecrire(jours.premier, Format::Complet));
    return Extremite(jours.premier, "du ", "de l'") + "\n" +
           Extremite(jours.dernier, "au ", "à l'");
}

} // namespace

QString Bulle(const Trouvaille& t) {
    if (t.etat == Etat::Refuse)
        return DeUtf8(t.reponse);
    QString bulle = t.jours ? Jours(*t.jours) : QString();
    if (t.etat == Etat::Avertissement)
        bulle += "\n" + DeUtf8(t.reponse);
    return bulle;
}
