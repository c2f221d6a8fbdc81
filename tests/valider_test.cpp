#include <array>
#include <chrono>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "calendar_days.h"
#include "command/valider.h"
#include "date/arithmetic.h"
#include "date/tables.h"
#include "list_form.h"
#include "message_texts.h"
#include "support.h"

using namespace calendar;

namespace {

using namespace std::chrono;

using histoire::kDernierJour;
using histoire::kNouvelAn;
using Rep = DateRep;

Rep RepublicanOf(sys_days day) {
    return histoire::RepOf(day);
}

std::array<ChampVu, 3> GregorianFields(const FormulaireListe& f) {
    return {VuDe(f.JourGreg), VuDe(f.MoisGreg), VuDe(f.AnGreg)};
}
std::array<ChampVu, 3> RepublicanFields(const FormulaireListe& f) {
    return {VuDe(f.JourRep), VuDe(f.MoisRep), VuDe(f.AnRep)};
}

ChampVu Item(Liste items, int i) {
    return {i, std::string(items[i])};
}

void SelectRep(FormulaireListe& f, Rep r) {
    Choisir(f.JourRep, r.jour - 1);
    Choisir(f.MoisRep, r.mois - 1);
    Choisir(f.AnRep, r.an - 1);
}

void SelectGreg(FormulaireListe& f, year_month_day ymd) {
    Choisir(f.JourGreg, static_cast<int>(unsigned(ymd.day())) - 1);
    Choisir(f.MoisGreg, static_cast<int>(unsigned(ymd.month())) - 1);
    Choisir(f.AnGreg, int(ymd.year()) - 1792);
}

TEST(Valider, EveryDayBothWaysAndBack) {
    int count = 0;
    for (sys_days day = kNouvelAn[0]; day <= kDernierJour; day += days{1}, ++count) {
        const year_month_day ymd{day};
        const Rep rep = RepublicanOf(day);
        SCOPED_TRACE(testing::Message()
                     << unsigned(ymd.day()) << '/' << unsigned(ymd.month()) << '/'
                     << int(ymd.year()) << " = " << rep.jour << '/' << rep.mois << '/' << rep.an);
        const std::array<ChampVu, 3> greg = {Item(items::JourGreg, int(unsigned(ymd.day())) - 1),
                                             Item(items::MoisGreg, int(unsigned(ymd.month())) - 1),
                                             Item(items::AnGreg, int(ymd.year()) - 1792)};
        const std::array<ChampVu, 3> repu = {Item(items::JourRep, rep.jour - 1),
                                             Item(items::MoisRep, rep.mois - 1),
                                             Item(items::AnRep, rep.an - 1)};
        Journal journal;

        FormulaireListe there;
        SelectRep(there, rep);
        Valider(there.Champs(), journal.Noter());
        ASSERT_EQ(GregorianFields(there), greg);
        ASSERT_EQ(RepublicanFields(there), repu);

        FormulaireListe back;
        SelectGreg(back, ymd);
        Valider(back.Champs(), journal.Noter());
        ASSERT_EQ(RepublicanFields(back), repu);
        ASSERT_EQ(GregorianFields(back), greg);

        ASSERT_TRUE(journal.refus.empty());
    }
    EXPECT_EQ(count, 4848);
}

// Types words into the fields as a user would; "" leaves a field alone.
struct Saisie {
    std::array<std::string_view, 6> words; // UTF-8: JourRep .. AnGreg
};

void Taper(FormulaireListe& f, const Saisie& s) {
    ChampListe* fields[] = {&f.JourRep, &f.MoisRep, &f.AnRep, &f.JourGreg, &f.MoisGreg, &f.AnGreg};
    for (int i = 0; i < 6; ++i)
        fields[i]->Taper(W(s.words[i]));
}

std::string Texts(const ChampListe& a, const ChampListe& b, const ChampListe& c) {
    return Cp1252ToUtf8(a.Text() + ' ' + b.Text() + ' ' + c.Text());
}

TEST(Valider, DatesOfTheRecord) {
    struct Case {
        Saisie typed;
        std::string_view want; // the other calendar's three texts
    };
    for (const auto& [typed, want] : std::initializer_list<Case>{
             {{"1", "Vend", "I"}, "22 Septembre 1792"},
             {{"1", "Vend", "XII"}, "24 Septembre 1803"},
             {{"1", "Vend", "XIV"}, "23 Septembre 1805"},
             {{"6", "Compl", "III"}, "22 Septembre 1795"},
             {{"11", "Niv", "III"}, "31 Décembre 1794"},
             {{"12", "Niv", "III"}, "1 Janvier 1795"},
             {{"11", "Niv", "IV"}, "1 Janvier 1796"},
             {{"11", "Niv", "VII"}, "31 Décembre 1798"},
             {{"10", "Niv", "XI"}, "31 Décembre 1802"},
             {{"10", "Niv", "XII"}, "1 Janvier 1804"},
             {{"10", "Ventô", "IV"}, "29 Février 1796"},
             {{"26", "Mess", "II"}, "14 Juillet 1794"},
             {{"10", "Niv", "XIV"}, "31 Décembre 1805"},
             {{"", "", "", "14", "Juil", "1794"}, "26 Messidor II"},
             {{"", "", "", "29", "Fév", "1796"}, "10 Ventôse IV"},
             {{"", "", "", "22", "Sep", "1792"}, "1 Vendémiaire I"},
             {{"", "", "", "17", "Sep", "1795"}, "1 Complémentaire III"},
             {{"", "", "", "22", "Sep", "1795"}, "6 Complémentaire III"},
             {{"", "", "", "23", "Sep", "1795"}, "1 Vendémiaire IV"},
             {{"", "", "", "23", "Sep", "1803"}, "6 Complémentaire XI"},
             {{"", "", "", "24", "Sep", "1803"}, "1 Vendémiaire XII"},
             {{"", "", "", "1", "Jan", "1804"}, "10 Nivôse XII"},
             {{"", "", "", "31", "Déc", "1805"}, "10 Nivôse XIV"},
         }) {
        FormulaireListe f;
        Taper(f, typed);
        Journal journal;
        Valider(f.Champs(), journal.Noter());
        const bool fromRep = !typed.words[0].empty();
        EXPECT_EQ(fromRep ? Texts(f.JourGreg, f.MoisGreg, f.AnGreg)
                          : Texts(f.JourRep, f.MoisRep, f.AnRep),
                  want);
        EXPECT_TRUE(journal.refus.empty()) << want;
    }
}

enum : unsigned {
    kJourRep = 1,
    kMoisRep = 2,
    kAnRep = 4,
    kJourGreg = 8,
    kMoisGreg = 16,
    kAnGreg = 32,
    kGreg = kJourGreg | kMoisGreg | kAnGreg,
};

std::array<ChampVu, 6> Snapshot(const FormulaireListe& f) {
    return {VuDe(f.JourRep),  VuDe(f.MoisRep),  VuDe(f.AnRep),
            VuDe(f.JourGreg), VuDe(f.MoisGreg), VuDe(f.AnGreg)};
}

// Every refusal, in the order the command checks: the message, its caption, and the fields it
// leaves empty with no selection; every other field stays as it was.
TEST(Valider, Refusals) {
    struct Case {
        Saisie typed;
        std::string_view caption, text; // UTF-8
        unsigned emptied;
    };
    using namespace texte;
    constexpr std::string_view remplir = kRemplir, repInvalide = kRepInvalide, cinq = kCinqJours,
                               six = kSixJours, fin = kFin, gregInvalide = kGregInvalide,
                               moisCourt = kMoisCourt, debut = kDebut;

    for (const auto& [typed, caption, text, emptied] : std::initializer_list<Case>{
             {{"14"}, kErreur, remplir, 0},
             {{"1", "", "II", "5"}, kErreur, remplir, 0},
             {{"", "Messidor", "II"}, kErreur, remplir, 0},
             {{"31", "Messidor", "II"}, kErreurSaisie, repInvalide, 0},
             {{"1", "Messidorx", "II", "5"}, kErreurSaisie, repInvalide, 0},
             {{"1", "Messidor", "XV"}, kErreurSaisie, repInvalide, 0},
             {{"31", "Compl", "XV"}, kErreurSaisie, repInvalide, 0},
             {{"6", "Compl", "II", "5", "Mai"}, kErreurDate, cinq, kJourRep},
             {{"30", "Compl", "I"}, kErreurDate, cinq, kJourRep},
             {{"6", "Compl", "XIV"}, kErreurDate, cinq, kJourRep},
             {{"7", "Compl", "III", "", "", "1795"}, kErreurDate, six, kJourRep},
             {{"7", "Compl", "XI"}, kErreurDate, six, kJourRep},
             {{"11", "Niv", "XIV", "5"}, kDateLimite, fin, kGreg},
             {{"5", "Compl", "XIV"}, kDateLimite, fin, kGreg},
             {{"", "", "", "14", "Juil"}, kErreurSaisie, gregInvalide, 0},
             {{"", "", "", "32", "Juil", "1794"}, kErreurSaisie, gregInvalide, 0},
             {{"", "", "", "", "Juil", "1794"}, kErreurSaisie, gregInvalide, 0},
             {{"", "", "", "31", "Avril", "1795"}, kDateInvalide, moisCourt, kJourGreg},
             {{"", "", "", "31", "Juin", "1792"}, kDateInvalide, moisCourt, kJourGreg},
             {{"", "", "", "29", "Fév", "1792"}, kDateInvalide, moisCourt, kJourGreg},
             {{"", "", "", "29", "Fév", "1797"}, kDateInvalide, moisCourt, kJourGreg},
             {{"", "", "", "29", "Fév", "1800"}, kDateInvalide, moisCourt, kJourGreg},
             {{"", "", "", "21", "Sep", "1792"}, kGregorienneInvalide, debut, 0},
             {{"", "", "", "1", "Jan", "1792"}, kGregorienneInvalide, debut, 0},
         }) {
        SCOPED_TRACE(testing::Message()
                     << caption << " for " << typed.words[0] << ' ' << typed.words[1] << ' '
                     << typed.words[2] << " / " << typed.words[3] << ' ' << typed.words[4] << ' '
                     << typed.words[5]);
        FormulaireListe f;
        Taper(f, typed);
        auto want = Snapshot(f);
        for (int i = 0; i < 6; ++i)
            if (emptied & (1u << i))
                want[i] = {-1, ""};
        Journal journal;
        Valider(f.Champs(), journal.Noter());
        ASSERT_EQ(journal.refus.size(), 1u);
        EXPECT_EQ(journal.refus[0], (calendar::Refus{W(caption), W(text)}));
        EXPECT_EQ(Snapshot(f), want);
    }
}

TEST(Valider, DateLimitShowsTheDateBehindItsBox) {
    FormulaireListe f;
    Taper(f, {{"11", "Niv", "XIV"}});
    std::array<ChampVu, 6> behind{}; // what the fields showed while the box was up
    Valider(f.Champs(), [&](const Refus&) { behind = Snapshot(f); });
    EXPECT_EQ(behind[3], (ChampVu{0, "1"}));
    EXPECT_EQ(behind[4], (ChampVu{0, "Janvier"}));
    EXPECT_EQ(behind[5], (ChampVu{-1, ""}));
}

TEST(Valider, NothingToDo) {
    for (const Saisie& typed : {Saisie{}, Saisie{{"26", "Mess", "II", "14", "Juil", "1794"}},
                                Saisie{{"31", "Mess", "II", "14", "Juil", "1794"}}}) {
        FormulaireListe f;
        Taper(f, typed);
        const auto before = Snapshot(f);
        Journal journal;
        Valider(f.Champs(), journal.Noter());
        EXPECT_TRUE(journal.refus.empty());
        EXPECT_EQ(Snapshot(f), before);
    }
}

TEST(Valider, RepublicanTextWinsOverGregorian) {
    FormulaireListe f;
    Taper(f, {{"26", "Mess", "II", "1", "Jan"}});
    Journal journal;
    Valider(f.Champs(), journal.Noter());
    EXPECT_EQ(Texts(f.JourGreg, f.MoisGreg, f.AnGreg), "14 Juillet 1794");
}

// A Gregorian field whose text a handler emptied has no selection any more, so it is refused as
// unselected, not judged on the day it no longer shows.
TEST(Valider, EmptiedGregorianFieldCountsAsUnselected) {
    FormulaireListe f;
    Taper(f, {{"", "", "", "31", "Janv", "1794"}});
    f.MoisGreg.ChangerTexte({});
    f.MoisGreg.Taper('A'); // Avril: day 31 would be too many
    f.AnGreg.ChangerTexte({});
    Journal journal;
    Valider(f.Champs(), journal.Noter());
    ASSERT_EQ(journal.refus.size(), 1u);
    EXPECT_EQ(journal.refus[0].titre, W(texte::kErreurSaisie));
}

TEST(Valider, FebruaryFollowsTheYearAtHand) {
    FormulaireListe f;
    Taper(f, {{"", "", "", "29", "Fév", "1804"}});
    Journal journal;
    Valider(f.Champs(), journal.Noter());
    EXPECT_EQ(Texts(f.JourRep, f.MoisRep, f.AnRep), "9 Ventôse XII");
    EXPECT_EQ(JoursDuMois(2, 1804), 29);

    FormulaireListe g;
    Taper(g, {{"", "", "", "29", "Fév", "1805"}});
    Valider(g.Champs(), journal.Noter());
    EXPECT_EQ(JoursDuMois(2, 1805), 28);
    ASSERT_EQ(journal.refus.size(), 1u);
    EXPECT_EQ(journal.refus[0].titre, W(texte::kDateInvalide));

    FormulaireListe h;
    Taper(h, {{"10", "Ventô", "XII"}});
    Valider(h.Champs(), journal.Noter());
    EXPECT_EQ(Texts(h.JourGreg, h.MoisGreg, h.AnGreg), "1 Mars 1804");
}

} // namespace
