#include "command/valider.h"

#include "date/arithmetic.h"

namespace calendar {

namespace messages {

std::string TropDeJoursCompl(int count) {
    return "Cette ann\xE9"
           "e n'a comport\xE9 que " +
           std::to_string(count) + " jours compl\xE9mentaires";
}

} // namespace messages

namespace {

Decision Refuse(std::string_view texte, std::string_view titre, Apres apres = Apres::Rien) {
    return {std::nullopt, Refus{std::string(titre), std::string(texte)}, apres};
}

bool AnyEmpty(const EtatChamp& jour, const EtatChamp& mois, const EtatChamp& an) {
    return jour.vide || mois.vide || an.vide;
}

bool AllEmpty(const EtatChamp& jour, const EtatChamp& mois, const EtatChamp& an) {
    return jour.vide && mois.vide && an.vide;
}

Decision RepublicainVersGregorien(const Releve& r) {
    if (AnyEmpty(r.jourRep, r.moisRep, r.anRep))
        return Refuse(messages::kRemplir, messages::kErreur);
    const DateRep rep{r.jourRep.index, r.moisRep.index, r.anRep.index};
    if (rep.jour == -1 || rep.mois == -1 || rep.an == -1)
        return Refuse(messages::kRepInvalide, messages::kErreurSaisie);
    const int jours = JoursComplementaires(rep.an);
    if (JourDeLAnRep(rep) > 360 + jours)
        return Refuse(messages::TropDeJoursCompl(jours), messages::kErreurDate,
                      Apres::EffacerJourRep);
    Decision d{Jour{rep, VersGregorien(rep), Calendrier::Republicain}, std::nullopt, Apres::Rien};
    if (rep.an >= 13 && JourDeLAnRep(rep) > 100) {
        // The date stays visible behind the box, then goes.
        d.refus = Refus{std::string(messages::kDateLimite), std::string(messages::kFin)};
        d.apres = Apres::DeselectionnerGreg;
    }
    return d;
}

Decision GregorienVersRepublicain(const Releve& r) {
    // Unlike the Republican side, selections are checked before texts.
    const DateGreg greg{r.jourGreg.index, r.moisGreg.index, r.anGreg.index};
    if (greg.jour == -1 || greg.mois == -1 || greg.an == -1)
        return Refuse(messages::kGregInvalide, messages::kErreurSaisie);
    if (greg.jour > JoursDuMois(greg.mois, greg.an) - 1)
        return Refuse(messages::kMoisCourt, messages::kDateInvalide, Apres::EffacerJourGreg);
    if (AnyEmpty(r.jourGreg, r.moisGreg, r.anGreg))
        return Refuse(messages::kRemplir, messages::kErreur);
    if (greg.an == 0 && (greg.mois < 8 || (greg.mois == 8 && greg.jour <= 20)))
        return Refuse(messages::kDebut, messages::kGregorienneInvalide);
    return {Jour{VersRepublicain(greg), greg, Calendrier::Gregorien}, std::nullopt, Apres::Rien};
}

// A field's state. An index a field reports outside its own list counts as none, so that no
// table is ever read out of bounds.
EtatChamp Etat(const DateField& field) {
    const int i = field.ItemIndex();
    return {field.Empty(), field.Items().Contient(i) ? i : -1};
}

Releve Relever(const DateFields& f) {
    return {Etat(f.JourRep),  Etat(f.MoisRep),  Etat(f.AnRep),
            Etat(f.JourGreg), Etat(f.MoisGreg), Etat(f.AnGreg)};
}

// Writes each field's selected item as its text.
void ShowSelection(DateField& field) {
    field.SetText(field.Items()[field.ItemIndex()]);
}

void Afficher(const DateFields& f, const Jour& jour) {
    if (jour.donne == Calendrier::Republicain) {
        Select(f.AnGreg, jour.greg.an); // past 1805 this leaves no year
        Select(f.JourGreg, jour.greg.jour);
        Select(f.MoisGreg, jour.greg.mois);
        return;
    }
    f.AnRep.SetItemIndex(jour.rep.an);
    f.MoisRep.SetItemIndex(jour.rep.mois);
    f.JourRep.SetItemIndex(jour.rep.jour);
    ShowSelection(f.MoisRep);
    ShowSelection(f.JourRep);
    ShowSelection(f.AnRep);
}

void Vider(const DateFields& f, Apres apres) {
    switch (apres) {
    case Apres::Rien:
        break;
    case Apres::EffacerJourRep:
        f.JourRep.SetText({});
        break;
    case Apres::EffacerJourGreg:
        f.JourGreg.SetText({});
        break;
    case Apres::DeselectionnerGreg:
        f.JourGreg.SetItemIndex(-1);
        f.MoisGreg.SetItemIndex(-1);
        f.AnGreg.SetItemIndex(-1);
        break;
    }
}

} // namespace

Decision Decider(const Releve& r) {
    if (!AnyEmpty(r.jourRep, r.moisRep, r.anRep) && !AnyEmpty(r.jourGreg, r.moisGreg, r.anGreg))
        return {}; // just converted: nothing changed since
    if (!AllEmpty(r.jourRep, r.moisRep, r.anRep))
        return RepublicainVersGregorien(r);
    if (!AllEmpty(r.jourGreg, r.moisGreg, r.anGreg))
        return GregorienVersRepublicain(r);
    return {};
}

void ValiderClick(const DateFields& f, MessageBoxHost& app) {
    const Decision d = Decider(Relever(f));
    if (d.jour)
        Afficher(f, *d.jour);
    if (d.refus)
        app.MessageBox(d.refus->texte, d.refus->titre, MB_ICONERROR);
    Vider(f, d.apres);
}

} // namespace calendar
