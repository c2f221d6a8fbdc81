#include "command/valider.h"

#include <cstdint>

#include "date/tables.h"

namespace calendar {

namespace messages {

std::string TropDeJoursCompl(int count) {
    return "Cette ann\xE9"
           "e n'a comport\xE9 que " +
           std::to_string(count) + " jours compl\xE9mentaires";
}

} // namespace messages

namespace {

using std::int32_t;

void Error(MessageBoxHost& app, std::string_view text, std::string_view caption) {
    app.MessageBox(text, caption, MB_ICONERROR);
}

// A field's value: its item index, or -1 for none. An index a field reports outside its own list
// counts as none too, so that no table is ever read out of bounds.
int Value(const DateField& field) {
    const int i = field.ItemIndex();
    return i >= 0 && i < field.Items().Count() ? i : -1;
}

bool AnyEmpty(const DateField& jour, const DateField& mois, const DateField& an) {
    return jour.Empty() || mois.Empty() || an.Empty();
}

bool AllEmpty(const DateField& jour, const DateField& mois, const DateField& an) {
    return jour.Empty() && mois.Empty() && an.Empty();
}

// Counts 30-day months begun (from 1) into the result and leaves the day within the last one
// (1..30) in compteJoursRep.
int32_t Marche30(int32_t& compteJoursRep) {
    int32_t indiceMois = 0;
    if (compteJoursRep > 0) {
        do {
            compteJoursRep -= 30;
            ++indiceMois;
        } while (compteJoursRep > 0);
    }
    if (compteJoursRep <= 0)
        compteJoursRep += 30;
    return indiceMois;
}

void RepublicainVersGregorien(const DateFields& f, MessageBoxHost& app) {
    if (AnyEmpty(f.JourRep, f.MoisRep, f.AnRep))
        return Error(app, messages::kRemplir, messages::kErreur);
    const int jour = Value(f.JourRep);
    const int mois = Value(f.MoisRep);
    const int r = Value(f.AnRep);                   // An r + 1, 0..13
    const int32_t JourAnRep = jour + 30 * mois + 1; // 1..390
    if (jour == -1 || mois == -1 || r == -1)
        return Error(app, messages::kRepInvalide, messages::kErreurSaisie);

    const int32_t C = JoursCompl[r + 1];
    if (JourAnRep > 360 + C) {
        Error(app, messages::TropDeJoursCompl(C), messages::kErreurDate);
        return f.JourRep.SetText({});
    }

    const int32_t N = JourNivose[r + 1];
    int32_t CompteJours;
    int32_t IndiceMois;
    if (JourAnRep < 90 + N) {
        Select(f.AnGreg, r);
        CompteJours = JourAnRep + 33 - N; // from 1 September
        IndiceMois = 8;
    } else {
        Select(f.AnGreg, r + 1);          // past 1805 this leaves no year, refused below
        CompteJours = JourAnRep - 89 - N; // from 1 January
        IndiceMois = 0;
    }
    SetFevrier(Value(f.AnGreg));
    while (CompteJours - JoursMois[IndiceMois] > 0) {
        CompteJours -= JoursMois[IndiceMois];
        ++IndiceMois;
    }
    Select(f.JourGreg, CompteJours - 1);
    Select(f.MoisGreg, IndiceMois);

    if (r >= 13 && JourAnRep > 100) {
        // The date stays visible behind the box, then goes.
        Error(app, messages::kFin, messages::kDateLimite);
        f.JourGreg.SetItemIndex(-1);
        f.MoisGreg.SetItemIndex(-1);
        f.AnGreg.SetItemIndex(-1);
    }
}

// Writes each field's selected item as its text.
void ShowSelection(DateField& field) {
    field.SetText(field.Items()[field.ItemIndex()]);
}

void GregorienVersRepublicain(const DateFields& f, MessageBoxHost& app) {
    // Unlike the Republican side, selections are checked before texts.
    const int d = Value(f.JourGreg); // 0..30
    const int m = Value(f.MoisGreg); // 0..11
    const int g = Value(f.AnGreg);   // 0..13, 1792 + g
    if (d == -1 || m == -1 || g == -1)
        return Error(app, messages::kGregInvalide, messages::kErreurSaisie);
    SetFevrier(g);
    if (d > JoursMois[m] - 1) {
        Error(app, messages::kMoisCourt, messages::kDateInvalide);
        return f.JourGreg.SetText({});
    }
    if (AnyEmpty(f.JourGreg, f.MoisGreg, f.AnGreg))
        return Error(app, messages::kRemplir, messages::kErreur);
    if (g == 0 && (m < 8 || (m == 8 && d <= 20)))
        return Error(app, messages::kDebut, messages::kGregorienneInvalide);

    int32_t CompteJours = d + 1; // day of the year, 1 January = 1
    for (int i = 0; i < m; ++i)
        CompteJours += JoursMois[i];
    const int32_t N = JourNivose[g];
    const int32_t C = JoursCompl[g];
    const int32_t finAn = 271 - N + C; // last day of the Republican year ending this year

    f.AnRep.SetItemIndex(CompteJours > finAn ? g : g - 1);
    if (CompteJours > finAn) {
        int32_t CompteJoursRep = CompteJours - finAn;
        const int32_t IndiceMois = Marche30(CompteJoursRep);
        f.MoisRep.SetItemIndex(IndiceMois - 1);
        f.JourRep.SetItemIndex(CompteJoursRep - 1);
    } else if (CompteJours > 271 - N) {
        f.MoisRep.SetItemIndex(12);
        f.JourRep.SetItemIndex(N + CompteJours - 272);
    } else {
        int32_t CompteJoursRep = N + CompteJours - 1; // from 1 Nivôse
        const int32_t IndiceMois = Marche30(CompteJoursRep);
        f.MoisRep.SetItemIndex(IndiceMois + 2);
        f.JourRep.SetItemIndex(CompteJoursRep - 1);
    }
    ShowSelection(f.MoisRep);
    ShowSelection(f.JourRep);
    ShowSelection(f.AnRep);
}

} // namespace

void ValiderClick(const DateFields& f, MessageBoxHost& app) {
    if (!AnyEmpty(f.JourRep, f.MoisRep, f.AnRep) && !AnyEmpty(f.JourGreg, f.MoisGreg, f.AnGreg))
        return; // just converted: nothing changed since
    if (!AllEmpty(f.JourRep, f.MoisRep, f.AnRep))
        return RepublicainVersGregorien(f, app);
    if (!AllEmpty(f.JourGreg, f.MoisGreg, f.AnGreg))
        GregorienVersRepublicain(f, app);
}

} // namespace calendar
