// A Republican day written without its year, in running text: it takes the year the words
// after it or a heading say, as a warning naming where the year came from, and nothing else.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "calendar_days.h"
#include "document/read_text.h"
#include "document/text_document.h"
#include "records/format.h"

namespace {

using namespace calendar;
using namespace histoire;

struct Vu {
    std::string texte;
    std::string reponse;
    std::optional<sys_days> jour;
    Issue issue = Issue::Avertissement;
};

std::vector<Vu> Trouves(std::string_view texte) {
    std::vector<Vu> vus;
    for (const Trouvaille& t : TrouverDansTexte(texte, Format::Court).trouvailles) {
        std::optional<sys_days> jour;
        if (t.jours && t.jours->premier == t.jours->dernier) {
            const DateGreg g = t.jours->premier.greg;
            jour = sys_days{year{g.an} / g.mois / g.jour};
        }
        vus.push_back({t.texte, t.reponse, jour, t.issue});
    }
    return vus;
}

bool operator==(const Vu& a, const Vu& b) {
    return a.texte == b.texte && a.reponse == b.reponse && a.jour == b.jour && a.issue == b.issue;
}

void PrintTo(const Vu& v, std::ostream* os) {
    *os << "« " << v.texte << " » → " << v.reponse;
}

const std::string kPrise = "Avertissement : année prise du ";

TEST(ContextYear, TheWordsAfterTheDaySayWhichYear) {
    struct Cas {
        std::string_view texte;
        std::vector<Vu> trouves; // after the first, dated one
    };
    for (const auto& [texte, trouves] : std::initializer_list<Cas>{
             {"Vu l'arrêté du 30 vendémiaire an V, et la lettre du 2 brumaire suivant.",
              {{"2 brumaire suivant", kPrise + "30 vendémiaire an V, ligne 1 ; 23 Octobre 1796",
                Rep(2, 2, 5)}}},
             // "suivant" after a later day of the year: the next year's
             {"Le 3 fructidor an V.\nPayé le 2 vendémiaire suivant.",
              {{"2 vendémiaire suivant", kPrise + "3 fructidor an V, ligne 1 ; 23 Septembre 1797",
                Rep(2, 1, 6)}}},
             {"Le 3 fructidor an V. Vu la loi du 28 thermidor dernier.",
              {{"28 thermidor dernier", kPrise + "3 fructidor an V, ligne 1 ; 15 Août 1797",
                Rep(28, 11, 5)}}},
             // "dernier" before an earlier day of the year: the year before's
             {"Le 3 vendémiaire an V. Vu la loi du 28 fructidor dernier.",
              {{"28 fructidor dernier", kPrise + "3 vendémiaire an V, ligne 1 ; 14 Septembre 1796",
                Rep(28, 12, 4)}}},
             // the day of reference itself is of its own year, whichever word names it
             {"Paris, le 2 prairial an XII.\nLa pièce fut jouée le 29 floréal an XII. On a essayé "
              "de la jouer le 29 floréal dernier.",
              {{"29 floréal an XII", "19 Mai 1804", Rep(29, 8, 12), Issue::Convertie},
               {"29 floréal dernier", kPrise + "29 floréal an XII, ligne 2 ; 19 Mai 1804",
                Rep(29, 8, 12)}}},
             {"Le 1er vendémiaire an IV, vu le 1er vendémiaire dernier.",
              {{"1er vendémiaire dernier",
                kPrise + "1er vendémiaire an IV, ligne 1 ; 23 Septembre 1795", Rep(1, 1, 4)}}},
             {"Le 1er brumaire an V, vu le 1er brumaire courant.",
              {{"1er brumaire courant", kPrise + "1er brumaire an V, ligne 1 ; 22 Octobre 1796",
                Rep(1, 2, 5)}}},
             {"Le 3 brumaire an V ; vu le 3 brumaire suivant.",
              {{"3 brumaire suivant", kPrise + "3 brumaire an V, ligne 1 ; 24 Octobre 1796",
                Rep(3, 2, 5)}}},
             // across a month's end, a year's end and the complementary days, the sixth
             // included, which the year of reference may lack
             {"Le 1er brumaire an V, vu le 30 vendémiaire dernier.",
              {{"30 vendémiaire dernier", kPrise + "1er brumaire an V, ligne 1 ; 21 Octobre 1796",
                Rep(30, 1, 5)}}},
             {"Le 3 vendémiaire an IV, vu le 6 jour complémentaire dernier.",
              {{"6 jour complémentaire dernier",
                kPrise + "3 vendémiaire an IV, ligne 1 ; 22 Septembre 1795", Rep(6, 13, 3)}}},
             {"Le 30 fructidor an IV, vu le 5 jour complémentaire suivant.",
              {{"5 jour complémentaire suivant",
                kPrise + "30 fructidor an IV, ligne 1 ; 21 Septembre 1796", Rep(5, 13, 4)}}},
             {"Le 5 jour complémentaire an III, vu le 1er vendémiaire suivant.",
              {{"1er vendémiaire suivant",
                kPrise + "5 jour complémentaire an III, ligne 1 ; 23 Septembre 1795",
                Rep(1, 1, 4)}}},
             {"Le 3 fructidor an V ; séance du 25 fructidor courant.",
              {{"25 fructidor courant", kPrise + "3 fructidor an V, ligne 1 ; 11 Septembre 1797",
                Rep(25, 12, 5)}}},
             // "courant" of another month says nothing sure
             {"Le 3 fructidor an V ; séance du 25 thermidor courant.", {}},
             {"Le 3 brumaire an IV. Vu la lettre du 15 dudit mois.",
              {{"15 dudit mois", kPrise + "3 brumaire an IV, ligne 1 ; 6 Novembre 1795",
                Rep(15, 2, 4)}}},
             {"Le 3 brumaire an IV, et la lettre du 15 du même mois.",
              {{"15 du même mois", kPrise + "3 brumaire an IV, ligne 1 ; 6 Novembre 1795",
                Rep(15, 2, 4)}}},
             // "dudit mois" after another month's name, or after a Gregorian date, is not sure
             {"9 vendém. an IV. Fixation au 5 brumaire, qui ne devait avoir lieu que le 15 "
              "dudit mois.",
              {}},
             {"Le 3 octobre 1793, vu la lettre du 15 du même mois.", {}},
             // a point after a month's whole name ends its sentence: "7." is no year
             // (the journées, an act, are of the last such days up to the heading)
             {"Le 1er frimaire an III.\nLes journées des 9 et 10 thermidor.\n7. Les citoyens",
              {{"9", kPrise + "1er frimaire an III, ligne 1 ; 27 Juillet 1794", Rep(9, 11, 2)},
               {"10 thermidor", kPrise + "1er frimaire an III, ligne 1 ; 28 Juillet 1794",
                Rep(10, 11, 2)}}},
             // a heading of the month gives its year to the days under it, of that month only
             {"VENDÉMIAIRE AN IV.\n3 vendém. Décret sur les cultes.\n5 brumaire, ouverture.",
              {{"3 vendém", kPrise + "VENDÉMIAIRE AN IV, ligne 1 ; 25 Septembre 1795",
                Rep(3, 1, 4)}}},
             {"SÉANCE DU 14 VENTÔSE AN II\nLecture du procès-verbal de la séance du 12 ventôse.",
              {{"12 ventôse", kPrise + "14 VENTÔSE AN II, ligne 1 ; 2 Mars 1794", Rep(12, 6, 2)}}},
             // a year further on is another date's
             {"SÉANCE DU 14 VENTÔSE AN II\nLecture de la séance du 12 ventôse ; lettre du 18 "
              "brumaire an II.",
              {{"12 ventôse", kPrise + "14 VENTÔSE AN II, ligne 1 ; 2 Mars 1794", Rep(12, 6, 2)},
               {"18 brumaire an II", "8 Novembre 1793", Rep(18, 2, 2), Issue::Convertie}}},
             // a date in running text heads nothing
             {"Il fut arrêté le 14 ventôse an II par la municipalité, qui lut la séance du 12 "
              "ventôse.",
              {}},
             // a year written but unreadable is no year to fill in
             {"Le 3 frimaire an III.\nSéance du 11 frimaire an 211 (lundi 1er décembre 1794).",
              {{"11 frimaire an 211 (lundi 1er décembre 1794)",
                "Erreur de saisie: La date saisie ne se situe pas dans la période de validité du "
                "calendrier républicain ou l'un des champs n'est pas valide",
                std::nullopt, Issue::Refusee}}},
             // ("an 111", which can be no year but III, is read as a slip)
             {"Le 3 frimaire an III.\nSéance du 11 frimaire an 111 (lundi 1er décembre 1794).",
              {{"11 frimaire an 111 (lundi 1er décembre 1794)",
                "Avertissement : lu malgré une coquille : « an 111 » ; 1 Décembre 1794",
                Rep(11, 3, 3)}}},
             // nor a year misread: its slip is read as such, not filled in from around
             {"Le 3 brumaire an II.\nL'Ile-d'Aix, le 24 brumaire de l'au II.",
              {{"24 brumaire de l'au II",
                "Avertissement : lu malgré une coquille : « au II » ; 14 Novembre 1793",
                Rep(24, 2, 2)}}},
         }) {
        std::vector<Vu> vus = Trouves(texte);
        ASSERT_FALSE(vus.empty()) << texte;
        vus.erase(vus.begin());
        EXPECT_EQ(vus, trouves) << texte;
    }
}

// A day whose year the words give but which that year lacks, or which lies outside the period,
// is reported refused, as the same day written with that year is.
TEST(ContextYear, RefusedAsWrittenWithItsYear) {
    struct Cas {
        std::string_view texte, avecSonAn;
    };
    for (const auto& [texte, avecSonAn] : std::initializer_list<Cas>{
             {"Le 5 nivôse an XIV, vu le 20 nivôse suivant.", "20 nivôse an XIV"},
             {"Le 14 ventôse an II, vu le 31 ventôse courant.", "31 ventôse an II"},
             {"Le 20 fructidor an II, vu le 6 jour complémentaire suivant.",
              "6 jour complémentaire an II"},
             {"Le 5 vendémiaire an I, vu le 20 nivôse dernier.", "20 nivôse an 0"},
             {"Le 5 nivôse an XIV, vu les 8 et 12 nivôse courant.", "12 nivôse an XIV"},
         }) {
        const std::vector<Vu> attendu = Trouves(avecSonAn);
        ASSERT_EQ(attendu.size(), 1u) << avecSonAn;
        ASSERT_EQ(attendu[0].issue, Issue::Refusee) << avecSonAn;
        const std::vector<Vu> vus = Trouves(texte);
        ASSERT_GE(vus.size(), 2u) << texte;
        EXPECT_EQ(vus.back().reponse, attendu[0].reponse) << texte;
        EXPECT_EQ(vus.back().issue, Issue::Refusee) << texte;
        EXPECT_EQ(vus.back().jour, std::nullopt) << texte;
    }
    // the days before it in its list stand
    const std::vector<Vu> vus = Trouves("Le 5 nivôse an XIV, vu les 8 et 12 nivôse courant.");
    ASSERT_EQ(vus.size(), 3u);
    EXPECT_EQ(vus[1].jour, Rep(8, 4, 14));
}

// An act named by its day alone under a heading of one day ("le décret du 11 fructidor" in the
// séance of 1er vendémiaire an III) is of the last such day up to the heading.
TEST(ContextYear, AnActUnderADayHeadingIsOfTheLastSuchDay) {
    struct Cas {
        std::string_view texte;
        std::vector<Vu> trouves; // after the heading
    };
    const std::string vendemiaire = kPrise + "1er VENDÉMIAIRE AN III, ligne 1 ; ";
    const std::string frimaire = kPrise + "11 FRIMAIRE AN III, ligne 1 ; ";
    for (const auto& [texte, trouves] : std::initializer_list<Cas>{
             {"SÉANCE DU 1er VENDÉMIAIRE AN III\nLe décret du 11 fructidor, et l'affaire du 10 "
              "floréal.",
              {{"11 fructidor", vendemiaire + "28 Août 1794", Rep(11, 12, 2)},
               {"10 floréal", vendemiaire + "29 Avril 1794", Rep(10, 8, 2)}}},
             {"SÉANCE DU 11 FRIMAIRE AN III\nLes journées des 9 et 10 thermidor ; le décret du 25 "
              "vendémiaire.",
              {{"9", frimaire + "27 Juillet 1794", Rep(9, 11, 2)},
               {"10 thermidor", frimaire + "28 Juillet 1794", Rep(10, 11, 2)},
               {"25 vendémiaire", frimaire + "16 Octobre 1794", Rep(25, 1, 3)}}},
             {"SÉANCE DU 11 FRIMAIRE AN III\nLe procès-verbal du 7\nfrimaire est lu.",
              {{"7 frimaire", frimaire + "27 Novembre 1794", Rep(7, 3, 3)}}},
             {"SÉANCE DU 15 VENDÉMIAIRE AN III\nLe procès-verbal de la séance de la troisième "
              "sans-culottide.",
              {{"troisième sans-culottide",
                kPrise + "15 VENDÉMIAIRE AN III, ligne 1 ; 19 Septembre 1794", Rep(3, 13, 2)}}},
             {"SÉANCE DU 21 FRUCTIDOR AN II\nLes séances permanentes des 9, 11 thermidor.",
              {{"9", kPrise + "21 FRUCTIDOR AN II, ligne 1 ; 27 Juillet 1794", Rep(9, 11, 2)},
               {"11 thermidor", kPrise + "21 FRUCTIDOR AN II, ligne 1 ; 29 Juillet 1794",
                Rep(11, 11, 2)}}},
             // no act named: the day may be any year's
             {"SÉANCE DU 1er VENDÉMIAIRE AN III\nLe 11 fructidor, il partit.", {}},
             // a month heading says no day to count back from
             {"VENDÉMIAIRE AN IV.\nLe décret du 5 brumaire.", {}},
             // a text gone past its heading may name acts after it
             {"SÉANCE DU 21 BRUMAIRE AN III\nLettre du 10 frimaire an III ; le décret du 7 "
              "frimaire.",
              {{"10 frimaire an III", "30 Novembre 1794", Rep(10, 3, 3), Issue::Convertie}}},
             // under a heading refused, no heading before gives a year
             {"SÉANCE DU 21 BRUMAIRE AN III\nSÉANCE DU 31 FRIMAIRE AN III\nLe décret du 7 "
              "frimaire.",
              {{"31 FRIMAIRE AN III",
                "Erreur de saisie: La date saisie ne se situe pas dans la période de validité du "
                "calendrier républicain ou l'un des champs n'est pas valide",
                std::nullopt, Issue::Refusee}}},
         }) {
        std::vector<Vu> vus = Trouves(texte);
        ASSERT_FALSE(vus.empty()) << texte;
        vus.erase(vus.begin());
        EXPECT_EQ(vus, trouves) << texte;
    }
}

// An enumeration of days goes on in the year of the dated day it starts from, within its
// sentence and for a short while after that day; nothing past either.
TEST(ContextYear, AnEnumerationGoesOnInItsFirstDaysYear) {
    struct Cas {
        std::string_view texte;
        std::vector<Vu> trouves; // after the first, dated one
    };
    const std::string vendemiaire = kPrise + "30 vendémiaire an IX (oct. 1800), ligne 1 ; ";
    for (const auto& [texte, trouves] : std::initializer_list<Cas>{
             {"le 30 vendémiaire an IX (oct. 1800) on célèbre une fête aux vertus de Marc "
              "Aurèle dans le Temple (ci-devant Saint-Sulpice), le 30 brumaire, à l'héroïsme ;\nle "
              "20 frimaire, à la Tolérance.",
              {{"30 brumaire", vendemiaire + "21 Novembre 1800", Rep(30, 2, 9)},
               {"20 frimaire", kPrise + "30 brumaire, ligne 1 ; 11 Décembre 1800", Rep(20, 3, 9)}}},
             {"10 vendém. an IV (2 octobre 1795) Fixation au 5 brumaire de l'ouverture.",
              {{"5 brumaire",
                kPrise + "10 vendém. an IV (2 octobre 1795), ligne 1 ; 27 Octobre 1795",
                Rep(5, 2, 4)}}},
             // another sentence, a paragraph or a line that starts anew
             {"le 30 vendémiaire an IX, une fête. Le 30 brumaire, une autre.", {}},
             {"le 30 vendémiaire an IX, une fête ;\n\nle 30 brumaire, une autre.", {}},
             {"le 30 vendémiaire an IX, une fête\nLe 30 brumaire, une autre.", {}},
             // a day before the first, or months after it, may be of any year
             {"le 18 brumaire an VIII, comme le 9 thermidor", {}},
             {"le 18 brumaire an VIII, comme le 13 vendémiaire", {}},
             {"le 30 vendémiaire an IX, puis le 30 vendémiaire", {}},
         }) {
        std::vector<Vu> vus = Trouves(texte);
        ASSERT_FALSE(vus.empty()) << texte;
        vus.erase(vus.begin());
        EXPECT_EQ(vus, trouves) << texte;
    }
}

// A day of the décade with its number and no month, as a letter names the days to come: in the
// month of the letter's date, from its day to ten days after, on the weekday written.
TEST(ContextYear, ADayOfTheDecadeWithNoMonthIsInTheLastDatesMonth) {
    struct Cas {
        std::string_view texte;
        std::vector<Vu> trouves; // after the first, dated one
    };
    const std::string brumaire = kPrise + "18 brumaire an II, ligne 1 ; ";
    for (const auto& [texte, trouves] : std::initializer_list<Cas>{
             {"Le 18 brumaire an II.\nNous partirons dimanche Décadi 20 pour Lisieux.",
              {{"dimanche Décadi 20", brumaire + "10 Novembre 1793", Rep(20, 2, 2)}}},
             {"Le 18 brumaire an II. Nous partirons Nonidi 19.",
              {{"Nonidi 19", brumaire + "9 Novembre 1793", Rep(19, 2, 2)}}},
             {"Le 18 brumaire an II. Nous partirons Octodi 28.",
              {{"Octodi 28", brumaire + "18 Novembre 1793", Rep(28, 2, 2)}}},
             // the weekday or the décade's day not the number's, a day gone or too far, a
             // month named between: no day
             {"Le 18 brumaire an II. Nous partirons lundi Décadi 20.", {}},
             {"Le 18 brumaire an II. Nous partirons Nonidi 20.", {}},
             {"Le 18 brumaire an II. Nous sommes partis Décadi 10.", {}},
             {"Le 8 brumaire an II. Nous partirons Décadi 30.", {}},
             {"Le 18 brumaire an II ; en frimaire, Décadi 20.", {}},
             // a month after the number: the date is read from it
             {"Le 18 brumaire an II. Décadi 20 frimaire an II.",
              {{"Décadi 20 frimaire an II", "10 Décembre 1793", Rep(20, 3, 2), Issue::Convertie}}},
         }) {
        std::vector<Vu> vus = Trouves(texte);
        ASSERT_FALSE(vus.empty()) << texte;
        vus.erase(vus.begin());
        EXPECT_EQ(vus, trouves) << texte;
    }
    EXPECT_TRUE(Trouves("Nous partirons dimanche Décadi 20.").empty());
}

TEST(ContextYear, NoYearWithoutADateBefore) {
    EXPECT_TRUE(Trouves("Vu la loi du 28 thermidor dernier.").empty());
    EXPECT_TRUE(Trouves("3 vendém. Décret sur les cultes.").empty());
    // `lire`, given a date alone, never takes a year from anywhere
    for (std::string_view texte : {"le 28 thermidor dernier", "le 2 brumaire suivant"}) {
        std::string out;
        std::optional<Plage> jours;
        EXPECT_NE(RepondreTexte(texte, Format::Court, out, &jours), Issue::Convertie) << out;
        EXPECT_EQ(jours, std::nullopt) << texte;
    }
}

} // namespace
