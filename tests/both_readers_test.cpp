// One table of dates through both readers: what `lire` reads as a whole text, the finder of
// dates in running text finds whole, with the same answer and the same days.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "document/finder.h"
#include "document/read_text.h"
#include "document/text_document.h"
#include "document_cases.h"
#include "records/format.h"

namespace {

using namespace document_cases;

struct Cas {
    std::string_view texte;
    Calendrier donne;
    sys_days du, au;
};

TEST(BothReaders, TheSameDateWholeInEither) {
    const auto rep = [](std::string_view t, sys_days d) {
        return Cas{t, Calendrier::Republicain, d, d};
    };
    for (const Cas& c : std::initializer_list<Cas>{
             rep("25 germ. an 7", Rep(25, 7, 7)),
             rep("22 frim. an 7", Rep(22, 3, 7)),
             rep("10 Nivôse 14", Rep(10, 4, 14)),
             rep("1 Vendémiaire 1", Rep(1, 1, 1)),
             rep("1er jour des sanculotides 2ème année de la république", Rep(1, 13, 2)),
             rep("26 mess. an 2", Rep(26, 10, 2)),
             rep("vingt et un prair. an II", Rep(21, 9, 2)),
             rep("26 Messidor II", Rep(26, 10, 2)),
             rep("18 brumaire an VIII (9 novembre 1799)", Rep(18, 2, 8)),
             rep("3 nivôse an III, soit le 23 décembre 1794", Rep(3, 4, 3)),
             rep("L'an deux de la République française une et indivisible, le vingt-six messidor",
                 Rep(26, 10, 2)),
             rep("seizième jour du premier mois de l'an second", Rep(16, 1, 2)),
             rep("3° jour du 2° mois de l'an II", Rep(3, 2, 2)),
             rep("4 des sans-culottides an II", Rep(4, 13, 2)),
             rep("5ème jour des sans-culotides de l'an deux", Rep(5, 13, 2)),
             rep("dix-huit-Brumaire an VIII", Rep(18, 2, 8)),
             rep("jour de la Vertu de l'an II", Rep(1, 13, 2)),
             rep("Quintidi frimaire, 3e décade, l'an II", Rep(25, 3, 2)),
             rep("18 brumaire an II (8 novembre 93)", Rep(18, 2, 2)),
             {"Ier août 1793", Calendrier::Gregorien, 1793y / 8 / 1, 1793y / 8 / 1},
             // the year first, as registers open: read in the order written
             rep("L'an deux de la République, ce jourd'hui 26 messidor", Rep(26, 10, 2)),
             rep("l'an II et le 5 thermidor", Rep(5, 11, 2)),
             {"l'an mil sept cent quatre-vingt-douze, le 3 novembre", Calendrier::Gregorien,
              1792y / 11 / 3, 1792y / 11 / 3},
             {"messidor an II", Calendrier::Republicain, Rep(1, 10, 2), Rep(30, 10, 2)},
             {"14 juillet 1794", Calendrier::Gregorien, 1794y / 7 / 14, 1794y / 7 / 14},
             {"octobre 1795", Calendrier::Gregorien, 1795y / 10 / 1, 1795y / 10 / 31},
             // the words that say the calendar, one list for both
             {"20 décembre 1793, nouveau style", Calendrier::Gregorien, 1793y / 12 / 20,
              1793y / 12 / 20},
             rep("18 brumaire an VIII du calendrier républicain", Rep(18, 2, 8)),
             // an ordinal year before "an", as almanacs print it
             rep("4e. des Sanculotides, 2e. an. de la Rép.", Rep(4, 13, 2)),
             rep("3 nivôse, 2e an", Rep(3, 4, 2)),
             // a spelling of a décade's day that letters write
             rep("Octodi 18 Brumaire de l'an second", Rep(18, 2, 2)),
             // the Republic's year alone gives the Gregorian one where both counts agree
             {"21 Xbre, 1e année de la République", Calendrier::Gregorien, 1792y / 12 / 21,
              1792y / 12 / 21},
             {"3 octobre, l'an II de la République", Calendrier::Gregorien, 1793y / 10 / 3,
              1793y / 10 / 3},
             {"25 décembre, l'an XIV", Calendrier::Gregorien, 1805y / 12 / 25, 1805y / 12 / 25},
             // the Republic's year after a Gregorian date, its number alone
             {"1 Mai 1793 - 2 de la république", Calendrier::Gregorien, 1793y / 5 / 1,
              1793y / 5 / 1},
         }) {
        SCOPED_TRACE(c.texte);
        const Plage jours{JourOf(c.du, c.donne), JourOf(c.au, c.donne)};
        const std::string attendu =
            c.du == c.au ? Ecrire(jours.premier, Format::Court) : Ecrire(jours, Format::Court);
        std::string lu;
        std::optional<Plage> joursLus;
        EXPECT_EQ(RepondreTexte(c.texte, Format::Court, lu, &joursLus), Issue::Convertie);
        EXPECT_EQ(lu, attendu);
        EXPECT_EQ(joursLus, jours);
        const std::string phrase = "Vu le " + std::string(c.texte) + " ; fait.";
        const TexteLu trouve = TrouverDansTexte(phrase, Format::Court);
        ASSERT_EQ(trouve.trouvailles.size(), 1u);
        const Trouvaille& t = trouve.trouvailles[0];
        EXPECT_EQ(t.texte, c.texte);
        EXPECT_EQ(t.reponse, attendu);
        EXPECT_EQ(t.jours, jours);
    }
}

// Read by neither: the year is not written or may be either of two, or the day's name is
// another day's.
TEST(BothReaders, NoYearToTellUnread) {
    for (std::string_view texte : {
             "le 1er mai, 2e année de la République", // 1793 or 1794, as the year is counted
             "le 3 mars, l'an II de la République",
             "le 3 nivôse 2e an II",     // a year after "an": the ordinal is no year
             "Octodi 19 brumaire an II", // a nonidi
         }) {
        SCOPED_TRACE(texte);
        std::string lu;
        std::optional<Plage> jours;
        EXPECT_NE(RepondreTexte(texte, Format::Court, lu, &jours), Issue::Convertie);
        EXPECT_FALSE(jours);
        for (const Trouvaille& t : TrouverDansTexte(texte, Format::Court).trouvailles)
            EXPECT_FALSE(t.jours) << t.texte << " → " << t.reponse;
    }
}

// Refused alike: by the command, or because the two halves disagree.
TEST(BothReaders, RefusedAlike) {
    for (const auto& [texte, refus] :
         std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {"31 ventôse an II",
              "Erreur de saisie: La date saisie ne se situe pas dans la période de validité du "
              "calendrier républicain ou l'un des champs n'est pas valide"},
             {"11 nivôse an XIV", "Date limite: Le calendrier républicain a cessé d'exister le "
                                  "1er Janvier 1806 (11 Nivôse An XIV)"},
             {"le 22 fructidor an III (20 août 1795)",
              "Lecture: le 22 fructidor an III est le 8 septembre 1795, pas le 20 août 1795"},
             {"du 5 au 3 nivôse an III", "Lecture: la seconde date vient avant la première"},
             {"le 1 Mai 1793 - 3 de la république",
              "Lecture: l'an III de la République ne va pas avec le 1er mai 1793"},
         }) {
        SCOPED_TRACE(texte);
        std::string lu;
        std::optional<Plage> jours;
        EXPECT_EQ(RepondreTexte(texte, Format::Court, lu, &jours), Issue::Refusee);
        EXPECT_EQ(lu, refus);
        EXPECT_FALSE(jours);
        const TexteLu trouve = TrouverDansTexte(texte, Format::Court);
        ASSERT_EQ(trouve.trouvailles.size(), 1u);
        EXPECT_EQ(trouve.trouvailles[0].reponse, refus);
        EXPECT_EQ(trouve.trouvailles[0].issue, Issue::Refusee);
        EXPECT_FALSE(trouve.trouvailles[0].jours);
    }
}

// Where a date ends, the reader's grammar says, in running text as in a text read whole: the
// words after it that are its own (the Republic's formula, the words that say its calendar),
// and those that are not (figures after a comma, another sentence).
struct Fin {
    std::string date;       // what `lire` reads whole, and the finder finds
    std::string_view suite; // what follows it in the running text, none of it
    Attendu attendu;
};

std::vector<Fin> Fins() {
    const auto rep = [](int j, int m, int a) { return Attendu{C::Republicain, Rep(j, m, a)}; };
    const auto greg = [](sys_days d) { return Attendu{C::Gregorien, d}; };
    // a formula the window of tokens cut first looks at ends far from its month
    const std::string loin =
        "3 nivôse an III de la République" + std::string(200, ' ') + "française une et indivisible";
    return {
        // figures after a comma or a full stop are no year, nor the date's
        {"26 messidor an II", ", 25 citoyens présents", rep(26, 10, 2)},
        {"14 juillet 1794", ", 3 heures de relevée", greg(1794y / 7 / 14)},
        {"10 nivôse 14", ". 7 citoyens", rep(10, 4, 14)},
        // unless "an" or "année" says so, or a year in words from "mil"
        {"2 brumaire, 3e année", ", fait", rep(2, 2, 3)},
        {"2 brumaire, 3e. année", ", fait", rep(2, 2, 3)},
        {"26 messidor, an II de la République", ", fait", rep(26, 10, 2)},
        {"14 juillet, mil sept cent quatre-vingt-quatorze", ", fait", greg(1794y / 7 / 14)},
        // the Republic's formula, after a Republican year or a Gregorian day
        {"3 nivôse an III de la République française une et indivisible", ", le maire",
         rep(3, 4, 3)},
        {"3 nivôse an III de la République française, une et indivisible", ", le maire",
         rep(3, 4, 3)},
        {"14 juillet 1794, l'an deuxième de la République française une et indivisible",
         ", ensuite", greg(1794y / 7 / 14)},
        // the words that say its calendar
        {"20 décembre 1793 (vieux style)", ", nous", greg(1793y / 12 / 20)},
        {"20 décembre 1793, vieux style", ", nous", greg(1793y / 12 / 20)},
        {"22 prairial an II de la République française, une et indivisible, du calendrier "
         "républicain",
         ", fait", rep(22, 9, 2)},
        {"1er vendémiaire (mois des vendanges) an III", ", fait", rep(1, 1, 3)},
        // a year in words
        {"vingt-six messidor an deux", " ; fait", rep(26, 10, 2)},
        {"dix-huit brumaire l'an huit", ", nous", rep(18, 2, 8)},
        {"quatorze juillet mil sept cent quatre-vingt-quatorze", " à midi", greg(1794y / 7 / 14)},
        // the end of the text
        {"26 messidor an II", "", rep(26, 10, 2)},
        {"18 brumaire an VIII de la République française", "", rep(18, 2, 8)},
        {loin, ", fait", rep(3, 4, 3)},
    };
}

// As the finder reports it: each run of blanks as one space.
std::string Replie(std::string_view t) {
    std::string out;
    for (char c : t)
        if (c != ' ' || out.empty() || out.back() != ' ')
            out += c;
    return out;
}

TEST(BothReaders, TheDateEndsWhereItsGrammarEndsIt) {
    for (const Fin& c : Fins()) {
        SCOPED_TRACE(c.date);
        std::string lu;
        std::optional<Plage> joursLus;
        EXPECT_EQ(RepondreTexte(c.date, Format::Court, lu, &joursLus), Issue::Convertie);
        EXPECT_EQ(lu, c.attendu.Texte());
        EXPECT_EQ(joursLus, c.attendu.Jours());
        const std::string phrase = "Vu le " + c.date + std::string(c.suite);
        const TexteLu trouve = TrouverDansTexte(phrase, Format::Court);
        ASSERT_EQ(trouve.trouvailles.size(), 1u);
        const Trouvaille& t = trouve.trouvailles[0];
        EXPECT_EQ(t.texte, Replie(c.date));
        EXPECT_EQ(t.reponse, lu);
        EXPECT_EQ(t.jours, joursLus);
    }
}

// The same dates, the text given to the finder in two blocks cut anywhere within the date.
TEST(BothReaders, TheDateEndsAlikeWhereverABlockEnds) {
    std::string avant; // the first block is searched before the second comes
    while (avant.size() < 5000)
        avant += "texte ";
    for (const Fin& c : Fins()) {
        SCOPED_TRACE(c.date);
        const std::string texte = avant + " Vu le " + c.date + std::string(c.suite) + "\n";
        const std::size_t debut = avant.size() + 7;
        for (std::size_t cut = debut; cut <= debut + c.date.size(); cut += 3) {
            std::vector<Trouvaille> trouvees;
            Chercheur chercheur(Format::Court,
                                [&trouvees](Trouvaille&& t) { trouvees.push_back(std::move(t)); });
            chercheur.Ajouter(std::string_view(texte).substr(0, cut));
            chercheur.Ajouter(std::string_view(texte).substr(cut));
            chercheur.Finir();
            ASSERT_EQ(trouvees.size(), 1u) << cut;
            EXPECT_EQ(trouvees[0].texte, Replie(c.date)) << cut;
            EXPECT_EQ(trouvees[0].reponse, c.attendu.Texte()) << cut;
        }
    }
}

// A text read whole takes any number after a month as its year; running text, only one that
// looks like a year there: a count, or another sentence's figures, leave the day without one,
// which no text around gives here.
TEST(BothReaders, RunningTextAsksMoreOfAYear) {
    for (const auto& [date, lue] : std::initializer_list<std::pair<std::string_view, Issue>>{
             {"26 messidor, 1794", Issue::Refusee}, // An 1794
             {"5 thermidor 25", Issue::Refusee},
             {"26 thermidor. 7", Issue::Convertie},
             {"26 therm. . 7", Issue::Convertie},
         }) {
        SCOPED_TRACE(date);
        std::string lu;
        EXPECT_EQ(RepondreTexte(date, Format::Court, lu), lue);
        const std::string phrase = "Le " + std::string(date) + " citoyens présents.";
        EXPECT_TRUE(TrouverDansTexte(phrase, Format::Court).trouvailles.empty());
    }
    // figures glued to a year make another word; a blank line parts a date
    for (const std::string_view texte : {"Le 26 messidor an I1 fait.", "Le 26 messidor,\n\nan II."})
        EXPECT_TRUE(TrouverDansTexte(texte, Format::Court).trouvailles.empty()) << texte;
}

// A gloss after the date that disagrees with it is reported, over the gloss too, by either.
TEST(BothReaders, AGlossThatDisagreesAlike) {
    for (const auto& [texte, raison] :
         std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {"18 brumaire an VIII, vieux style",
              "Lecture: « vieux style » ne va pas avec une date républicaine"},
             {"18 brumaire an VIII (vieux style)",
              "Lecture: « (vieux style) » ne va pas avec une date républicaine"},
             {"14 juillet 1794, l'an III de la République française",
              "Lecture: l'an III de la République ne va pas avec le 14 juillet 1794"},
             // "sept" a number, as the reading that goes furthest takes it
             {"26 septembre dix-sept cent quatre-vingt-quatorze, l'an deuxième de la République",
              "Lecture: l'an II de la République ne va pas avec le 26 septembre 1794"},
             // a month glossed as another
             {"4 fructidor (mois des moissons) an 2",
              "Lecture: « (mois des moissons) » n'est pas à sa place"},
             {"4 fructidor (mois des moissons) an 2 de la République française",
              "Lecture: « (mois des moissons) » n'est pas à sa place"},
         }) {
        SCOPED_TRACE(texte);
        std::string lu;
        EXPECT_EQ(RepondreTexte(texte, Format::Court, lu), Issue::Refusee);
        EXPECT_EQ(lu, raison);
        const TexteLu trouve =
            TrouverDansTexte("Vu le " + std::string(texte) + ", fait.", Format::Court);
        ASSERT_EQ(trouve.trouvailles.size(), 1u);
        EXPECT_EQ(trouve.trouvailles[0].texte, texte);
        EXPECT_EQ(trouve.trouvailles[0].reponse, raison);
        EXPECT_EQ(trouve.trouvailles[0].issue, Issue::Refusee);
    }
}

} // namespace
