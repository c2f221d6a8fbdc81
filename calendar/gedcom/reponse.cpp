// The one place where the reading of whole files calls the reader of dates and the conversion
// command.
#include "gedcom/reponse.h"

#include <algorithm>
#include <variant>

#include "command/list_field.h"
#include "command/range.h"
#include "reader/answer.h"
#include "reader/reader.h"

namespace calendar {

namespace {

bool Gedcom(Format format) {
    return format == Format::Gedcom || format == Format::Gedcom7;
}

bool Dans(int i, ItemList items) {
    return i >= 0 && i < items.Count();
}

// A month or a year alone: its days, or the command's refusal for its first day.
ResultatPlage Jours(const DateLue& d) {
    if (d.jour && d.mois) {
        const Resultat r = ConvertirLue(d);
        if (const Refus* refus = std::get_if<Refus>(&r))
            return *refus;
        return Plage{std::get<Jour>(r), std::get<Jour>(r)};
    }
    if (Dans(d.an, items::AnRep) && Dans(d.mois.value_or(0), items::MoisRep))
        return Couvrir(d.calendrier, d.mois, d.an);
    return std::get<Refus>(ConvertirLue({d.calendrier, 0, d.mois.value_or(0), d.an}));
}

// The first or the last day that a French date covers, written in `format`.
Reponse Borne(const std::string& texte, bool premier, Format format) {
    const Lu lu = Lire(texte);
    if (const auto* erreur = std::get_if<ErreurLecture>(&lu))
        return {std::string(kLecture) + erreur->raison, true};
    const ResultatPlage jours = Jours(std::get<Lecture>(lu).date);
    if (const Refus* refus = std::get_if<Refus>(&jours))
        return {Ecrire(*refus), true};
    const Plage& plage = std::get<Plage>(jours);
    return {Ecrire(premier ? plage.premier : plage.dernier, format), false};
}

Reponse Lue(const std::string& texte, Format format) {
    Reponse r;
    r.refusee = RepondreLecture(texte, format, r.texte) != Issue::Convertie;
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
    Reponse r = Borne(v.dates[0].texte, depuis, format);
    if (r.refusee)
        return r;
    if (Gedcom(format))
        r.texte = (depuis ? "FROM " : "TO ") + r.texte;
    else
        r.texte = (depuis ? "à partir du " : "jusqu'au ") + r.texte;
    return r;
}

// A span with one French end.
Reponse Mixte(const ValeurFrancaise& v, Format format) {
    std::string bouts[2];
    for (int i = 0; i < 2; ++i) {
        const DateGedcom& d = v.dates[static_cast<std::size_t>(i)];
        if (!d.francaise) {
            bouts[i] = d.texte;
            continue;
        }
        const Reponse r = Borne(d.texte, i == 0, format);
        if (r.refusee)
            return r;
        bouts[i] = r.texte;
    }
    const bool entre = v.forme == Forme::Entre;
    switch (format) {
    case Format::Iso:
        return {bouts[0] + "/" + bouts[1], false};
    case Format::Court:
        return {bouts[0] + " – " + bouts[1], false};
    case Format::Gedcom:
    case Format::Gedcom7:
        return {(entre ? "BET " : "FROM ") + bouts[0] + (entre ? " AND " : " TO ") + bouts[1],
                false};
    case Format::Complet:
    case Format::Prose:
        break;
    }
    return {"du " + bouts[0] + " au " + bouts[1], false};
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
