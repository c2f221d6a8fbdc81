// The one place where the reading of whole files calls the reader of dates and the conversion
// command.
#include "gedcom/reponse.h"

#include <algorithm>
#include <chrono>
#include <variant>

#include "reader/answer.h"
#include "reader/reader.h"

namespace calendar {

namespace {

bool Gedcom(Format format) {
    return format == Format::Gedcom || format == Format::Gedcom7;
}

Reponse Refusee(std::string raison) {
    return {std::move(raison), true, std::nullopt};
}

// The days a French date covers, or why it names none.
std::variant<Plage, Reponse> Couvre(const std::string& texte) {
    const Lu lu = Lire(texte);
    if (const auto* erreur = std::get_if<ErreurLecture>(&lu))
        return Refusee(std::string(kLecture) + erreur->raison);
    const ResultatPlage jours = PlageDe(std::get<Lecture>(lu).date);
    if (const Refus* refus = std::get_if<Refus>(&jours))
        return Refusee(Ecrire(*refus));
    return std::get<Plage>(jours);
}

Reponse Lue(const std::string& texte, Format format) {
    Reponse r;
    r.refusee = RepondreLecture(texte, format, r.texte, &r.jours) != Issue::Convertie;
    return r;
}

std::string Ensemble(const ValeurFrancaise& v) {
    std::string texte = v.qualificatif.empty() ? "" : v.qualificatif + " ";
    if (v.forme == Forme::Entre)
        return texte + "BET " + v.dates[0].texte + " AND " + v.dates[1].texte;
    if (v.forme == Forme::Periode)
        return texte + "FROM " + v.dates[0].texte + " TO " + v.dates[1].texte;
    return texte + v.dates[0].texte;
}

// FROM or TO with one end.
Reponse Ouverte(const ValeurFrancaise& v, Format format) {
    const bool depuis = v.forme == Forme::Depuis;
    auto couvre = Couvre(v.dates[0].texte);
    if (Reponse* refus = std::get_if<Reponse>(&couvre))
        return *refus;
    const Plage& jours = std::get<Plage>(couvre);
    const std::string borne = Ecrire(depuis ? jours.premier : jours.dernier, format);
    if (Gedcom(format))
        return {(depuis ? "FROM " : "TO ") + borne, false, jours};
    return {(depuis ? "à partir du " : "jusqu'au ") + borne, false, jours};
}

using namespace std::chrono;

sys_days Jusque(const DateGreg& d) {
    return year(1792 + d.an) / (d.mois + 1) / (d.jour + 1);
}

// The day that the Gregorian date `texte` gives as one end of a span (`premier`: its first
// end), when it is a day, a month or a year of the period.
std::optional<Jour> Bout(const std::string& texte, bool premier) {
    const Lu lu = Lire(texte);
    const Lecture* l = std::get_if<Lecture>(&lu);
    if (!l || l->fin || l->qualificatif != Qualificatif::Aucun ||
        l->date.calendrier != Calendrier::Gregorien)
        return std::nullopt;
    const ResultatPlage r = PlageDe(l->date);
    const Plage* p = std::get_if<Plage>(&r);
    if (!p)
        return std::nullopt;
    return premier ? p->premier : p->dernier;
}

// A span with one French end.
Reponse Mixte(const ValeurFrancaise& v, Format format) {
    std::string bouts[2];
    std::optional<Jour> bornes[2];
    std::optional<Plage> jours; // the French end's, unless the other end is of the period
    for (int i = 0; i < 2; ++i) {
        const DateGedcom& d = v.dates[static_cast<std::size_t>(i)];
        if (!d.francaise) {
            bouts[i] = d.texte;
            bornes[i] = Bout(d.texte, i == 0);
            continue;
        }
        auto couvre = Couvre(d.texte);
        if (Reponse* refus = std::get_if<Reponse>(&couvre))
            return *refus;
        jours = std::get<Plage>(couvre);
        bornes[i] = i == 0 ? jours->premier : jours->dernier;
        bouts[i] = Ecrire(*bornes[i], format);
    }
    if (bornes[0] && bornes[1] && Jusque(bornes[0]->greg) <= Jusque(bornes[1]->greg))
        jours = Plage{*bornes[0], *bornes[1]};
    const bool entre = v.forme == Forme::Entre;
    switch (format) {
    case Format::Iso:
        return {bouts[0] + "/" + bouts[1], false};
    case Format::Court:
        return {bouts[0] + " – " + bouts[1], false, jours};
    case Format::Gedcom:
    case Format::Gedcom7:
        return {(entre ? "BET " : "FROM ") + bouts[0] + (entre ? " AND " : " TO ") + bouts[1],
                false, jours};
    case Format::Complet:
    case Format::Prose:
        break;
    }
    return {"du " + bouts[0] + " au " + bouts[1], false, jours};
}

} // namespace

Reponse Repondre(const ValeurFrancaise& v, Format format) {
    if (!v.lisible)
        return Lue(v.dates[0].texte, format);
    if (v.forme == Forme::Depuis || v.forme == Forme::Jusqua)
        return Ouverte(v, format);
    const bool francaise = std::all_of(v.dates.begin(), v.dates.end(),
                                       [](const DateGedcom& d) { return d.francaise; });
    return francaise ? Lue(Ensemble(v), format) : Mixte(v, format);
}

} // namespace calendar
