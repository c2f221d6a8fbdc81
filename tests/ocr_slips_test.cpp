// OCR slips in a Republican year, read only where they can be nothing else, and then always as a
// warning that quotes the words misread; never a date converted silently from a slip.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "document/read_text.h"
#include "document/text_document.h"
#include "records/format.h"

namespace {

using namespace calendar;

struct Vu {
    std::string texte;
    std::string reponse;
    Issue issue;
    bool operator==(const Vu&) const = default;
};

void PrintTo(const Vu& v, std::ostream* os) {
    *os << "« " << v.texte << " » → " << v.reponse;
}

std::vector<Vu> Trouves(std::string_view texte) {
    std::vector<Vu> vus;
    for (const Trouvaille& t : TrouverDansTexte(texte, Format::Court).trouvailles)
        vus.push_back({t.texte, t.reponse, t.issue});
    return vus;
}

const std::string kCoquille = "Avertissement : lu malgré une coquille : « ";

TEST(OcrSlips, ReadAsAWarningWhereNothingElseFits) {
    constexpr Issue A = Issue::Avertissement;
    struct Cas {
        std::string_view texte;
        std::vector<Vu> trouves;
    };
    for (const auto& [texte, trouves] : std::initializer_list<Cas>{
             {"le 18 brumaire an Il,",
              {{"18 brumaire an Il", kCoquille + "an Il » ; 8 Novembre 1793", A}}},
             {"le 18 brumaire an IT.",
              {{"18 brumaire an IT", kCoquille + "an IT » ; 8 Novembre 1793", A}}},
             {"le 9 thermidor an lI",
              {{"9 thermidor an lI", kCoquille + "an lI » ; 27 Juillet 1794", A}}},
             {"le 24 brumaire de l'au II de la République",
              {{"24 brumaire de l'au II", kCoquille + "au II » ; 14 Novembre 1793", A}}},
             {"30 VENDÉMIAIRE án 2 (a1 octobre 1793)",
              {{"30 VENDÉMIAIRE án 2 (a1 octobre 1793)",
                kCoquille +
                    "án 2 » ; lu malgré une coquille : « a1 octobre 1793 » ; 21 Octobre 1793",
                A}}},
             {"le 12 ventôse an VIl",
              {{"12 ventôse an VIl", kCoquille + "an VIl » ; 2 Mars 1799", A}}},
             {"le 12 ventôse an lV.",
              {{"12 ventôse an lV", kCoquille + "an lV » ; 2 Mars 1796", A}}},
             {"le 12 ventôse an XlV", {}}, // no ventôse in an XIV
             {"le 12 ventôse an VlV", {}},
             {"le 18 ventose dc l’an 5",
              {{"18 ventose dc l’an 5", kCoquille + "dc l’an 5 » ; 8 Mars 1797", A}}},
             {"le 18 ventose dc 5", {}},
             // a Roman one for "1er" before "jour"; a span at a line's start needs no "du"
             {"I JOUR COMPLÉMENTAIRE AN 5",
              {{"I JOUR COMPLÉMENTAIRE AN 5", kCoquille + "I JOUR » ; 17 Septembre 1797", A}}},
             {"Arrêté du I JOUR COMPLÉMENTAIRE AN 5 AU 2 VENDÉMIAIRE AN 6.",
              {{"I JOUR COMPLÉMENTAIRE AN 5 AU 2 VENDÉMIAIRE AN 6",
                kCoquille + "I JOUR » ; 17 Septembre 1797 – 23 Septembre 1797", A}}},
             {"I JOUR COMPLÉMENTAIRE AN 5 AU 2 VENDÉMIAIRE AN 6.",
              {{"I JOUR COMPLÉMENTAIRE AN 5 AU 2 VENDÉMIAIRE AN 6",
                kCoquille + "I JOUR » ; 17 Septembre 1797 – 23 Septembre 1797", A}}},
             {"Il JOUR COMPLÉMENTAIRE AN 5",
              {{"COMPLÉMENTAIRE AN 5", "17 Septembre 1797 – 21 Septembre 1797", Issue::Convertie}}},
             // a Gregorian year joined to the day of the Republican date after it
             {"3 OCTOBRE 179315 VENDÉMIAIRE an 2. — Décret",
              {{"3 OCTOBRE 1793", kCoquille + "179315 » ; 12 Vendémiaire II", A},
               {"15 VENDÉMIAIRE an 2", "6 Octobre 1793", Issue::Convertie}}},
             {"3 OCTOBRE 179345 VENDÉMIAIRE an 2", {}},
             {"3 OCTOBRE 179315 hommes", {}},
             // OCR's "o" for the sign of an ordinal month
             {"le 3° jour du 2o mois de l'an II",
              {{"3° jour du 2o mois de l'an II", kCoquille + "2o mois » ; 24 Octobre 1793", A}}},
             {"le 2o mois de l'an II",
              {{"2o mois de l'an II", kCoquille + "2o mois » ; 22 Octobre 1793 – 20 Novembre 1793",
                A}}},
             {"le 3° jour du 2o mois", {}},
             // two days in a row whose sign OCR lost: their span
             {"1920 BRUMAIRE an 2. Décret",
              {{"1920 BRUMAIRE an 2",
                kCoquille + "1920 BRUMAIRE » ; 9 Novembre 1793 – 10 Novembre 1793", A}}},
             {"1920 BRUMAIRE an 2 (9= = 10 novembre 1793)",
              {{"1920 BRUMAIRE an 2 (9= = 10 novembre 1793)",
                kCoquille + "1920 BRUMAIRE » ; lu malgré une coquille : « 9= = 10 novembre 1793 » "
                            "; 9 Novembre 1793 – 10 Novembre 1793",
                A}}},
             {"1921 BRUMAIRE an 2", {}},
             {"en 1819 brumaire", {}},
             // no year has the number 111; 11 is an XI
             {"Séance du 11 frimaire an 111.",
              {{"11 frimaire an 111", kCoquille + "an 111 » ; 1 Décembre 1794", A}}},
             {"le 18 brumaire an 11", {{"18 brumaire an 11", "9 Novembre 1802", Issue::Convertie}}},
             // an equivalent that agrees goes with the date read; one that does not stands apart
             {"Séance du 11 frimaire an 111 (lundi 1er décembre 1794)",
              {{"11 frimaire an 111 (lundi 1er décembre 1794)",
                kCoquille + "an 111 » ; 1 Décembre 1794", A}}},
             {"le 18 brumaire an Il (9 novembre 1793)",
              {{"18 brumaire an Il", kCoquille + "an Il » ; 8 Novembre 1793", A},
               {"9 novembre 1793", "19 Brumaire II", Issue::Convertie}}},
             // the year written right is no slip
             {"le 18 brumaire an II", {{"18 brumaire an II", "8 Novembre 1793", Issue::Convertie}}},
             // where a slip may be read more ways than one, nothing is found
             {"le décret du 4 frimaire an I1?", {}},
             {"le 18 brumaire an Ille", {}},
             {"le 18 brumaire an IlI1", {}},
             // "Il" is a year only after "an"
             {"le 18 brumaire Il partit", {}},
             {"le 18 brumaire, Il", {}},
             // a Republican month's name one letter off, between a day and a year
             {"le 22 fractidor an 5",
              {{"22 fractidor an 5", kCoquille + "fractidor » ; 8 Septembre 1797", A}}},
             {"le 12 germinel an II.",
              {{"12 germinel an II", kCoquille + "germinel » ; 1 Avril 1794", A}}},
             {"au sujet des décrets des 5 et 13 fractidor an III",
              {{"5", kCoquille + "fractidor » ; 22 Août 1795", A},
               {"13 fractidor an III", kCoquille + "fractidor » ; 30 Août 1795", A}}},
             {"le 12 ventise de l'an 5 (2 mars 1797)",
              {{"12 ventise de l'an 5 (2 mars 1797)", kCoquille + "ventise » ; 2 Mars 1797", A}}},
             {"le 12 ventise de l’an 5 (3 mars 1797)",
              {{"3 mars 1797", "13 Ventôse V", Issue::Convertie}}},
             {"le 22 fractidor", {}},
             {"fractidor an 5", {}},
             {"le 22 therinidor an 5", {}}, // two letters off
             {"le 12 frumaire an II", {}},  // one letter off brumaire and frimaire
             {"le 12 bructidor an II", {}}, // its first letter wrong
             // OCR's "ler", "rer" for "1er" before "jour", with a year
             {"Résolution du rer jour complémentaire an 5.",
              {{"rer jour complémentaire an 5", kCoquille + "rer jour » ; 17 Septembre 1797", A}}},
             {"le ler jour complémentaire de l'an II",
              {{"ler jour complémentaire de l'an II", kCoquille + "ler jour » ; 17 Septembre 1794",
                A}}},
             {"(Résolution du rer jour complémentaire.)", {}},
             // the days listed before a name misread share its warning
             {"les 3 et 4 BRUM AIRE an 2",
              {{"3", kCoquille + "BRUM AIRE » ; 24 Octobre 1793", A},
               {"4 BRUM AIRE an 2", kCoquille + "BRUM AIRE » ; 25 Octobre 1793", A}}},
             // a figure glued to letters is no day ("a1" that OCR made of 21)
             {"(a1 octobre 1793)", {}},
             // an equivalent whose day OCR garbled goes with the date its month holds
             {"le 30 vendémiaire an 2 (a1 octobre 1793)",
              {{"30 vendémiaire an 2 (a1 octobre 1793)",
                kCoquille + "a1 octobre 1793 » ; 21 Octobre 1793", A}}},
             {"le 30 vendémiaire an 2 (a1 novembre 1793)",
              {{"30 vendémiaire an 2", "21 Octobre 1793", Issue::Convertie}}},
             {"le 30 vendémiaire an 2 (vers octobre 1793)",
              {{"30 vendémiaire an 2", "21 Octobre 1793", Issue::Convertie},
               {"octobre 1793", "10 Vendémiaire II – 10 Brumaire II", Issue::Convertie}}},
             // a rank OCR garbled before the complementary days: "€" for "e", "0" for "°"
             // where the equivalent says so, "JOUA" for "jour"
             {"3€ JOUR COMPLÉMENTAIRE an 5 ( 19 septembre 1797 ). 20. Le ministre",
              {{"3€ JOUR COMPLÉMENTAIRE an 5 ( 19 septembre 1797 )",
                kCoquille + "3€ JOUR » ; 19 Septembre 1797", A}}},
             {"3€ JOUR COMPLÉMENTAIRE an 5.",
              {{"3€ JOUR COMPLÉMENTAIRE an 5", kCoquille + "3€ JOUR » ; 19 Septembre 1797", A}}},
             {"30 JOUA COMPLÉMENTAIRE an 5 (19 septembre 1797)",
              {{"30 JOUA COMPLÉMENTAIRE an 5 (19 septembre 1797)",
                kCoquille + "30 JOUA » ; 19 Septembre 1797", A}}},
             {"3 JOUA COMPLÉMENTAIRE an 5",
              {{"3 JOUA COMPLÉMENTAIRE an 5", kCoquille + "3 JOUA » ; 19 Septembre 1797", A}}},
             {"3€ JOUR COMPLÉMENTAIRE", {}},
             {"30 JOUA COMPLÉMENTAIRE an 5", // the days as a whole, no day read
              {{"COMPLÉMENTAIRE an 5", "17 Septembre 1797 – 21 Septembre 1797", Issue::Convertie}}},
             {"7€ JOUR COMPLÉMENTAIRE an 5",
              {{"COMPLÉMENTAIRE an 5", "17 Septembre 1797 – 21 Septembre 1797", Issue::Convertie}}},
             {"3€ JOUR COMPLÉMENTAIRE an 5 ( 20 septembre 1797 )",
              {{"COMPLÉMENTAIRE an 5 ( 20 septembre 1797 )", "4 Complémentaire V",
                Issue::Convertie}}},
         })
        EXPECT_EQ(Trouves(texte), trouves) << texte;
}

// A month's name misread by one letter, with no year after it, is read only where the text
// around gives its year by the rules that date a day written without one: then it warns of
// both, the year taken first.
TEST(OcrSlips, AMonthMisreadTakesItsYearFromTheTextAround) {
    constexpr Issue A = Issue::Avertissement;
    const std::string prise = "Avertissement : année prise du ";
    const std::string fructidor = "lu malgré une coquille : « fractidor » ; ";
    struct Cas {
        std::string_view texte;
        std::vector<Vu> trouves; // after the first, dated one
    };
    for (const auto& [texte, trouves] : std::initializer_list<Cas>{
             // "dernier"; a list takes the month as read
             {"Le 1er vendémiaire an IV, vu les décrets des 5 et 13 fractidor dernier.",
              {{"5", prise + "1er vendémiaire an IV, ligne 1 ; " + fructidor + "22 Août 1795", A},
               {"13 fractidor dernier",
                prise + "1er vendémiaire an IV, ligne 1 ; " + fructidor + "30 Août 1795", A}}},
             // a heading of the same month
             {"SÉANCE DU 14 VENTÔSE AN II\nLecture du procès-verbal de la séance du 12 ventase.",
              {{"12 ventase",
                prise + "14 VENTÔSE AN II, ligne 1 ; lu malgré une coquille : « "
                        "ventase » ; 2 Mars 1794",
                A}}},
             // an act under a heading of one day: the last such day up to it
             {"SÉANCE DU 14 VENTÔSE AN II\nLa séance du 12 flareal.",
              {{"12 flareal",
                prise + "14 VENTÔSE AN II, ligne 1 ; lu malgré une coquille : « "
                        "flareal » ; 1 Mai 1793",
                A}}},
             // the day of an entry that names an act
             {"VENDÉMIAIRE AN IV.\n3 vendém. (25 sept.) Au sujet des décrets des 5 et 13 "
              "fractidor, la convention.",
              {{"3 vendém", prise + "VENDÉMIAIRE AN IV, ligne 1 ; 25 Septembre 1795", A},
               {"5", prise + "3 vendém, ligne 2 ; " + fructidor + "22 Août 1795", A},
               {"13 fractidor", prise + "3 vendém, ligne 2 ; " + fructidor + "30 Août 1795", A}}},
             // nothing around that dates it, a heading of another month, a first letter
             // misread, two letters off
             {"Le 1er vendémiaire an IV. Les décrets des 5 et 13 fractidor.", {}},
             {"SÉANCE DU 14 VENTÔSE AN II\nLe 12 flareal, il partit.", {}},
             {"SÉANCE DU 14 GERMINAL AN II\nLa séance du 12 terminal.", {}},
             {"SÉANCE DU 24 THERMIDOR AN II\nLa séance du 22 therinidor.", {}},
             {"SÉANCE DU 24 THERMIDOR AN II\nLa séance du 22 thormidar.", {}},
         }) {
        std::vector<Vu> vus = Trouves(texte);
        ASSERT_FALSE(vus.empty()) << texte;
        vus.erase(vus.begin());
        EXPECT_EQ(vus, trouves) << texte;
    }
}

// `lire`, given a text that is one date read through a slip, answers as `trouver` finds it:
// the same warning, and no refusal.
TEST(OcrSlips, LireWarnsAsTrouverDoes) {
    for (std::string_view texte :
         {"du 3 au 5 nivôse an Il", "le 3 nivôse án 2", "le 18 brumaire an Il",
          "30 VENDÉMIAIRE án 2", "30 VENDÉMIAIRE án 2 (a1 octobre 1793)",
          "1920 BRUMAIRE an 2 (9= = 10 novembre 1793)",
          "3€ JOUR COMPLÉMENTAIRE an 5 ( 19 septembre 1797 )",
          "30 JOUA COMPLÉMENTAIRE an 5 (19 septembre 1797)"}) {
        const std::vector<Vu> trouves = Trouves(texte);
        ASSERT_EQ(trouves.size(), 1u) << texte;
        ASSERT_EQ(trouves[0].issue, Issue::Avertissement) << texte;
        std::string out;
        std::optional<Plage> jours;
        EXPECT_EQ(RepondreTexte(texte, Format::Court, out, &jours), Issue::Avertissement) << texte;
        EXPECT_EQ(out, trouves[0].reponse) << texte;
        EXPECT_NE(jours, std::nullopt) << texte;
    }
    // a date written right is read as written, with no warning
    std::string out;
    EXPECT_EQ(RepondreTexte("le 3 nivôse an 2", Format::Court, out), Issue::Convertie);
    EXPECT_EQ(out, "23 Décembre 1793");
}

} // namespace
