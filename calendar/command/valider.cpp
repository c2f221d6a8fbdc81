#include "command/valider.h"

#include "date/arithmetic.h"
#include "date/tables.h"

namespace calendar {

namespace messages {

std::string TropDeJoursCompl(int nombre) {
    return "Cette ann\xE9"
           "e n'a comport\xE9 que " +
           std::to_string(nombre) + " jours compl\xE9mentaires";
}

} // namespace messages

namespace {

Decision Refuser(Motif motif, Apres apres = Apres::Rien) {
    return {std::nullopt, motif, 0, apres};
}

bool UnVide(const EtatChamp& jour, const EtatChamp& mois, const EtatChamp& an) {
    return jour.vide || mois.vide || an.vide;
}

bool TousVides(const EtatChamp& jour, const EtatChamp& mois, const EtatChamp& an) {
    return jour.vide && mois.vide && an.vide;
}

Decision RepublicainVersGregorien(const Releve& r) {
    if (UnVide(r.jourRep, r.moisRep, r.anRep))
        return Refuser(Motif::Remplir);
    if (r.jourRep.index == -1 || r.moisRep.index == -1 || r.anRep.index == -1)
        return Refuser(Motif::RepInvalide);
    const DateRep rep = RepDe({r.jourRep.index, r.moisRep.index, r.anRep.index});
    if (!Existe(rep)) // a complementary day the year lacks: every other item exists
        return {std::nullopt, Motif::TropDeJoursCompl, JoursComplementaires(rep.an),
                Apres::EffacerJourRep};
    Decision d{Jour{rep, VersGregorien(rep), Calendrier::Republicain}};
    if (Avant(kFinRep, rep)) { // past 10 Nivôse XIV
        // The date stays visible behind the box, then goes.
        d.refus = Motif::DateLimite;
        d.apres = Apres::DeselectionnerGreg;
    }
    return d;
}

Decision GregorienVersRepublicain(const Releve& r) {
    // Unlike the Republican side, selections are checked before texts.
    if (r.jourGreg.index == -1 || r.moisGreg.index == -1 || r.anGreg.index == -1)
        return Refuser(Motif::GregInvalide);
    const DateGreg greg = GregDe({r.jourGreg.index, r.moisGreg.index, r.anGreg.index});
    if (!Existe(greg)) // a day the month lacks: every other item exists
        return Refuser(Motif::MoisCourt, Apres::EffacerJourGreg);
    if (UnVide(r.jourGreg, r.moisGreg, r.anGreg))
        return Refuser(Motif::Remplir);
    if (!Valide(greg)) // before 22 September 1792
        return Refuser(Motif::Debut);
    return {Jour{VersRepublicain(greg), greg, Calendrier::Gregorien}};
}

// The decision itself, which Valider makes in place: what it reads of the fields then stays in
// registers rather than going through memory.
inline Decision Decide(const Releve& r) {
    if (!UnVide(r.jourRep, r.moisRep, r.anRep) && !UnVide(r.jourGreg, r.moisGreg, r.anGreg))
        return {}; // just converted: nothing changed since
    if (!TousVides(r.jourRep, r.moisRep, r.anRep))
        return RepublicainVersGregorien(r);
    if (!TousVides(r.jourGreg, r.moisGreg, r.anGreg))
        return GregorienVersRepublicain(r);
    return {};
}

// The item of a field, when the decision reads it. An index a field reports outside its own
// list counts as none, so that no table is ever read out of bounds.
int IndexDe(const ChampDate& champ) {
    const int i = champ.ItemIndex();
    return champ.Items().Contient(i) ? i : -1;
}

// Every text, then the items of the one calendar the decision converts from: it reads no other,
// so the other calendar's are left at -1.
Releve Relever(const Formulaire& f) {
    Releve r{{f.JourRep.Vide(), -1},  {f.MoisRep.Vide(), -1},  {f.AnRep.Vide(), -1},
             {f.JourGreg.Vide(), -1}, {f.MoisGreg.Vide(), -1}, {f.AnGreg.Vide(), -1}};
    const bool repEntier = !UnVide(r.jourRep, r.moisRep, r.anRep);
    const bool gregEntier = !UnVide(r.jourGreg, r.moisGreg, r.anGreg);
    if (repEntier && gregEntier)
        return r; // just converted: nothing to read
    if (!TousVides(r.jourRep, r.moisRep, r.anRep)) {
        r.jourRep.index = IndexDe(f.JourRep);
        r.moisRep.index = IndexDe(f.MoisRep);
        r.anRep.index = IndexDe(f.AnRep);
    } else if (!TousVides(r.jourGreg, r.moisGreg, r.anGreg)) {
        r.jourGreg.index = IndexDe(f.JourGreg);
        r.moisGreg.index = IndexDe(f.MoisGreg);
        r.anGreg.index = IndexDe(f.AnGreg);
    }
    return r;
}

// Writes a field's selected item as its text.
void MontrerChoix(ChampDate& champ) {
    champ.ChangerTexte(champ.Items()[champ.ItemIndex()]);
}

void Afficher(const Formulaire& f, const Jour& jour) {
    if (jour.donne == Calendrier::Republicain) {
        const Rangs greg = RangsDe(jour.greg);
        Choisir(f.AnGreg, greg.an); // past 1805 this leaves no year
        Choisir(f.JourGreg, greg.jour);
        Choisir(f.MoisGreg, greg.mois);
        return;
    }
    const Rangs rep = RangsDe(jour.rep);
    f.AnRep.Selectionner(rep.an);
    f.MoisRep.Selectionner(rep.mois);
    f.JourRep.Selectionner(rep.jour);
    MontrerChoix(f.MoisRep);
    MontrerChoix(f.JourRep);
    MontrerChoix(f.AnRep);
}

void Vider(const Formulaire& f, Apres apres) {
    switch (apres) {
    case Apres::Rien:
        break;
    case Apres::EffacerJourRep:
        f.JourRep.ChangerTexte({});
        break;
    case Apres::EffacerJourGreg:
        f.JourGreg.ChangerTexte({});
        break;
    case Apres::DeselectionnerGreg:
        f.JourGreg.Selectionner(-1);
        f.MoisGreg.Selectionner(-1);
        f.AnGreg.Selectionner(-1);
        break;
    }
}

} // namespace

Refus RefusDe(Motif motif, int joursCompl) {
    using namespace messages;
    const auto refus = [](std::string_view titre, std::string_view texte) {
        return Refus{std::string(titre), std::string(texte)};
    };
    switch (motif) {
    case Motif::Aucun:
        break;
    case Motif::Remplir:
        return refus(kErreur, kRemplir);
    case Motif::RepInvalide:
        return refus(kErreurSaisie, kRepInvalide);
    case Motif::TropDeJoursCompl:
        return {std::string(kErreurDate), TropDeJoursCompl(joursCompl)};
    case Motif::DateLimite:
        return refus(kDateLimite, kFin);
    case Motif::GregInvalide:
        return refus(kErreurSaisie, kGregInvalide);
    case Motif::MoisCourt:
        return refus(kDateInvalide, kMoisCourt);
    case Motif::Debut:
        return refus(kGregorienneInvalide, kDebut);
    }
    return {};
}

Decision Decider(const Releve& r) {
    return Decide(r);
}

Conclusion Conclure(const Releve& r) {
    const Decision d = Decide(r);
    if (d.refus != Motif::Aucun)
        return {std::nullopt, d.refus, d.joursCompl};
    if (!d.jour) // there was nothing to convert
        return {std::nullopt, Motif::Remplir, 0};
    return {d.jour};
}

void Valider(const Formulaire& f, const Montrer& montrer) {
    const Decision d = Decide(Relever(f));
    if (d.jour)
        Afficher(f, *d.jour);
    if (d.refus != Motif::Aucun)
        montrer(RefusDe(d.refus, d.joursCompl));
    Vider(f, d.apres);
}

} // namespace calendar
