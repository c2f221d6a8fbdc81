#include "reader/answer.h"

#include <array>
#include <tuple>

#include "command/range.h"
#include "date/arithmetic.h"
#include "date/tables.h"

namespace calendar {

namespace {

bool Entiere(const DateLue& d) {
    return d.jour && d.mois;
}

// Item i selected, or, for an i outside the list, the number it stands for shown as a text no
// item begins with: the state that typing that number leaves.
EtatChamp Saisi(Liste items, int i) {
    return items.Contient(i) ? EtatChamp{false, i} : EtatChamp{false, -1};
}

Issue Refuse(const Refus& refus, std::string& out) {
    out += Ecrire(refus);
    return Issue::Refusee;
}

bool Avant(const Jour& a, const Jour& b) {
    return Avant(a.greg, b.greg);
}

Issue Ecrire(const Plage& plage, Bornes bornes, Format format, std::string& out,
             std::optional<Plage>* jours) {
    if (Avant(plage.dernier, plage.premier)) {
        out.append(kLecture).append(kAvantLaPremiere);
        return Issue::Illisible;
    }
    const bool gedcom = format == Format::Gedcom || format == Format::Gedcom7;
    if (bornes == Bornes::Periode && gedcom) {
        out.append(gedcom::kDe).append(" ").append(Ecrire(plage.premier, format));
        out.append(" ").append(gedcom::kA).append(" ").append(Ecrire(plage.dernier, format));
    } else {
        out.append(Ecrire(plage, format));
    }
    if (jours)
        *jours = plage;
    return Issue::Convertie;
}

Issue RepondrePlage(const Lecture& l, Format format, std::string& out,
                    std::optional<Plage>* jours) {
    const ResultatPlage debut = PlageDe(l.date);
    if (const Refus* refus = std::get_if<Refus>(&debut))
        return Refuse(*refus, out);
    const ResultatPlage fin = PlageDe(*l.fin);
    if (const Refus* refus = std::get_if<Refus>(&fin))
        return Refuse(*refus, out);
    const Plage plage{std::get<Plage>(debut).premier, std::get<Plage>(fin).dernier};
    return Ecrire(plage, l.bornes, format, out, jours);
}

Issue Date(const Lecture& l, Format format, std::string& out, std::optional<Plage>* jours) {
    const ResultatPlage r = PlageDe(l.date);
    if (const Refus* refus = std::get_if<Refus>(&r))
        return Refuse(*refus, out);
    const Plage& plage = std::get<Plage>(r);
    if (Entiere(l.date))
        out.append(Ecrire(plage.premier, format, l.qualificatif));
    else
        out.append(Ecrire(plage, format));
    if (jours)
        *jours = plage;
    return Issue::Convertie;
}

} // namespace

Resultat ConvertirLue(const DateLue& d) {
    const bool rep = d.calendrier == Calendrier::Republicain;
    Releve r;
    const Champs champs = ChampsDe(r, d.calendrier);
    champs.jour = Saisi(rep ? items::JourRep : items::JourGreg, RangDe(*d.jour));
    champs.mois = Saisi(rep ? items::MoisRep : items::MoisGreg, RangDe(*d.mois));
    champs.an = Saisi(rep ? items::AnRep : items::AnGreg, RangAn(d.calendrier, d.an));
    return Valider(r);
}

ResultatPlage PlageDe(const DateLue& d) {
    if (!Entiere(d))
        return CouvrirLue(d);
    const Resultat r = ConvertirLue(d);
    if (const Refus* refus = std::get_if<Refus>(&r))
        return *refus;
    return Plage{std::get<Jour>(r), std::get<Jour>(r)};
}

ResultatPlage CouvrirLue(const DateLue& d) {
    const bool rep = d.calendrier == Calendrier::Republicain;
    const Liste mois = rep ? items::MoisRep : items::MoisGreg;
    const Liste ans = rep ? items::AnRep : items::AnGreg;
    if (ans.Contient(RangAn(d.calendrier, d.an)) && mois.Contient(RangDe(d.mois.value_or(1))))
        return Couvrir(d.calendrier, d.mois, d.an);
    return std::get<Refus>(ConvertirLue({d.calendrier, 1, d.mois.value_or(1), d.an}));
}

Issue RepondreLue(const Lecture& l, Format format, std::string& out, std::optional<Plage>* jours) {
    return l.fin ? RepondrePlage(l, format, out, jours) : Date(l, format, out, jours);
}

Issue RepondreLecture(std::string_view texte, Format format, std::string& out,
                      std::optional<Plage>* jours) {
    const Lu lu = Lire(texte);
    if (const auto* erreur = std::get_if<ErreurLecture>(&lu)) {
        out.append(kLecture).append(erreur->raison);
        return Issue::Illisible;
    }
    return RepondreLue(std::get<Lecture>(lu), format, out, jours);
}

} // namespace calendar
