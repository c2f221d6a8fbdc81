#include "format.h"

#include "tables.h"
#include "text.h"

namespace {

std::string Court(const DateRep& d) {
    return std::string(items::JourRep[d.jour]) + ' ' + std::string(items::MoisRep[d.mois]) + ' ' +
           std::string(items::AnRep[d.an]);
}

std::string Court(const DateGreg& d) {
    return std::string(items::JourGreg[d.jour]) + ' ' + std::string(items::MoisGreg[d.mois]) + ' ' +
           std::string(items::AnGreg[d.an]);
}

} // namespace

std::optional<Format> FormatNomme(std::string_view name) {
    if (name == "court")
        return Format::Court;
    if (name == "complet")
        return Format::Complet;
    if (name == "gedcom")
        return Format::Gedcom;
    if (name == "gedcom7")
        return Format::Gedcom7;
    return std::nullopt;
}

std::string Ecrire(const Jour& jour, Format) {
    return Cp1252ToUtf8(jour.donne == Calendrier::Republicain ? Court(jour.greg) : Court(jour.rep));
}
