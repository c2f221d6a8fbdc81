#include "command/valider.h"

#include "date/arithmetic.h"

namespace calendar {

namespace messages {

std::string TropDeJoursCompl(int nombre) {
    return "Cette ann\xE9"
           "e n'a comport\xE9 que " +
           std::to_string(nombre) + " jours compl\xE9mentaires";
}

} // namespace messages

namespace {

Decision Refuser(std::string_view texte, std::string_view titre, Apres apres = Apres::Rien) {
    return {std::nullopt, Refus{std::string(titre), std::string(texte)}, apres};
}

bool UnVide(const EtatChamp& jour, const EtatChamp& mois, const EtatChamp& an) {
    return jour.vide || mois.vide || an.vide;
}

bool TousVides(const EtatChamp& jour, const EtatChamp& mois, const EtatChamp& an) {
    return jour.vide && mois.vide && an.vide;
}

Decision RepublicainVersGregorien(const Releve& r) {
    if (UnVide(r.jourRep, r.moisRep, r.anRep))
        return Refuser(messages::kRemplir, messages::kErreur);
    const DateRep rep{r.jourRep.index, r.moisRep.index, r.anRep.index};
    if (rep.jour == -1 || rep.mois == -1 || rep.an == -1)
        return Refuser(messages::kRepInvalide, messages::kErreurSaisie);
    const int jours = JoursComplementaires(rep.an);
    if (JourDeLAnRep(rep) > 360 + jours)
        return Refuser(messages::TropDeJoursCompl(jours), messages::kErreurDate,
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
        return Refuser(messages::kGregInvalide, messages::kErreurSaisie);
    if (greg.jour > JoursDuMois(greg.mois, greg.an) - 1)
        return Refuser(messages::kMoisCourt, messages::kDateInvalide, Apres::EffacerJourGreg);
    if (UnVide(r.jourGreg, r.moisGreg, r.anGreg))
        return Refuser(messages::kRemplir, messages::kErreur);
    if (greg.an == 0 && (greg.mois < 8 || (greg.mois == 8 && greg.jour <= 20)))
        return Refuser(messages::kDebut, messages::kGregorienneInvalide);
    return {Jour{VersRepublicain(greg), greg, Calendrier::Gregorien}, std::nullopt, Apres::Rien};
}

// A field's state. An index a field reports outside its own list counts as none, so that no
// table is ever read out of bounds.
EtatChamp EtatDe(const DateField& champ) {
    const int i = champ.ItemIndex();
    return {champ.Empty(), i >= 0 && i < champ.Items().Count() ? i : -1};
}

Releve Relever(const Formulaire& f) {
    return {EtatDe(f.JourRep),  EtatDe(f.MoisRep),  EtatDe(f.AnRep),
            EtatDe(f.JourGreg), EtatDe(f.MoisGreg), EtatDe(f.AnGreg)};
}

// Writes a field's selected item as its text.
void MontrerChoix(DateField& champ) {
    champ.SetText(champ.Items()[champ.ItemIndex()]);
}

void Afficher(const Formulaire& f, const Jour& jour) {
    if (jour.donne == Calendrier::Republicain) {
        Select(f.AnGreg, jour.greg.an); // past 1805 this leaves no year
        Select(f.JourGreg, jour.greg.jour);
        Select(f.MoisGreg, jour.greg.mois);
        return;
    }
    f.AnRep.SetItemIndex(jour.rep.an);
    f.MoisRep.SetItemIndex(jour.rep.mois);
    f.JourRep.SetItemIndex(jour.rep.jour);
    MontrerChoix(f.MoisRep);
    MontrerChoix(f.JourRep);
    MontrerChoix(f.AnRep);
}

void Vider(const Formulaire& f, Apres apres) {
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
    if (!UnVide(r.jourRep, r.moisRep, r.anRep) && !UnVide(r.jourGreg, r.moisGreg, r.anGreg))
        return {}; // just converted: nothing changed since
    if (!TousVides(r.jourRep, r.moisRep, r.anRep))
        return RepublicainVersGregorien(r);
    if (!TousVides(r.jourGreg, r.moisGreg, r.anGreg))
        return GregorienVersRepublicain(r);
    return {};
}

void Valider(const Formulaire& f, const Montrer& montrer) {
    const Decision d = Decider(Relever(f));
    if (d.jour)
        Afficher(f, *d.jour);
    if (d.refus)
        montrer(*d.refus);
    Vider(f, d.apres);
}

} // namespace calendar
