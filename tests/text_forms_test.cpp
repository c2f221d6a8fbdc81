// Forms of dates that period texts print and a careful reader reads: a month's name cut at a
// line's end or spaced by OCR, found as one date where it starts, written whole in what is
// found, annotated after its end.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "document/places.h"
#include "document/text_document.h"
#include "document_cases.h"

namespace {

using namespace document_cases;

struct Vu {
    std::string texte;
    std::string reponse;
    bool operator==(const Vu&) const = default;
};

void PrintTo(const Vu& v, std::ostream* os) {
    *os << "« " << v.texte << " » → " << v.reponse;
}

std::vector<Vu> Trouves(std::string_view texte) {
    std::vector<Vu> vus;
    for (const Trouvaille& t : TrouverDansTexte(texte, Format::Court).trouvailles)
        vus.push_back({t.texte, t.reponse});
    return vus;
}

const std::string kCoquille = "Avertissement : lu malgré une coquille : « ";

std::string Rep1(int jour, int mois, int an) {
    return Attendu{C::Republicain, Rep(jour, mois, an)}.Texte();
}

TEST(TextForms, AMonthCutInTwo) {
    struct Cas {
        std::string_view texte;
        std::vector<Vu> trouves;
    };
    for (const auto& [texte, trouves] : std::initializer_list<Cas>{
             {"Le 18 ven-\ntôse an VII, la loi", {{"18 ventôse an VII", Rep1(18, 6, 7)}}},
             // the finding writes the name whole; a hyphen of the words stays
             {"le vingt-\nsix messidor an II", {{"vingt- six messidor an II", Rep1(26, 10, 2)}}},
             {"Le 12 ven-\r\n  tôse an VII (2 mars 1799).",
              {{"12 ventôse an VII (2 mars 1799)", Rep1(12, 6, 7)}}},
             {"les 3 et 4 ger-\nminal an III",
              {{"3", Rep1(3, 7, 3)}, {"4 germinal an III", Rep1(4, 7, 3)}}},
             {"les 3 et 4 sep-\ntembre 1793",
              {{"3", Attendu{C::Gregorien, sys_days{1793y / 9 / 3}}.Texte()},
               {"4 septembre 1793", Attendu{C::Gregorien, sys_days{1793y / 9 / 4}}.Texte()}}},
             {"la loi du 3 sep-\ntembre 1793",
              {{"3 septembre 1793", Attendu{C::Gregorien, sys_days{1793y / 9 / 3}}.Texte()}}},
             // OCR's blank inside a Republican name is a slip, warned of
             {"Décret du 19 BRUM AIRE an 2 (9 novembre 1793).",
              {{"19 BRUM AIRE an 2 (9 novembre 1793)",
                kCoquille + "BRUM AIRE » ; " + Rep1(19, 2, 2)}}},
             // a hyphen inside a line, a blank at a line's end, or no year: no date
             {"Le 18 ven-tôse an VII", {}},
             {"Le 18 BRUM\nAIRE an 2", {}},
             {"le 5 BRUM AIRE dernier", {}},
             {"le procès-\nverbal du 3 nivôse an II", {{"3 nivôse an II", Rep1(3, 4, 2)}}},
         })
        EXPECT_EQ(Trouves(texte), trouves) << texte;
}

// A day of the décade named with its month and the décade's rank: the day they make.
TEST(TextForms, ADayOfTheDecadeWithItsRank) {
    struct Cas {
        std::string_view texte;
        std::vector<Vu> trouves;
    };
    for (const auto& [texte, trouves] : std::initializer_list<Cas>{
             {"Quintidi frimaire, 3e décade, l'an II.",
              {{"Quintidi frimaire, 3e décade, l'an II", Rep1(25, 3, 2)}}},
             {"Décadi nivôse, troisième décade, an II",
              {{"Décadi nivôse, troisième décade, an II", Rep1(30, 4, 2)}}},
             {"le primidi brumaire, 1re décade, an III",
              {{"primidi brumaire, 1re décade, an III", Rep1(1, 2, 3)}}},
             {"primidi brumaire lre décade an III",
              {{"primidi brumaire lre décade an III",
                kCoquille + "lre décade » ; " + Rep1(1, 2, 3)}}},
             // a month has three décades; a day of the décade needs its rank and year
             {"duodi pluviôse, 4e décade, an II", {}},
             {"duodi pluviôse, 2e décade", {}},
         })
        EXPECT_EQ(Trouves(texte), trouves) << texte;
}

// A Gregorian equivalent whose year has its last two figures, where it agrees.
TEST(TextForms, AnEquivalentWithATwoFigureYear) {
    struct Cas {
        std::string_view texte;
        std::vector<Vu> trouves;
    };
    for (const auto& [texte, trouves] : std::initializer_list<Cas>{
             {"Octodi 18 Brumaire de l'an second ou vendredi 8 Novembre 93",
              {{"Octodi 18 Brumaire de l'an second ou vendredi 8 Novembre 93", Rep1(18, 2, 2)}}},
             {"18 brumaire an II (8 novembre 93).",
              {{"18 brumaire an II (8 novembre 93)", Rep1(18, 2, 2)}}},
             {"10 nivôse an XIV (31 décembre 05)",
              {{"10 nivôse an XIV (31 décembre 05)", Rep1(10, 4, 14)}}},
             // one that does not agree is no equivalent, nor a date by itself
             {"18 brumaire an II (9 novembre 93)", {{"18 brumaire an II", Rep1(18, 2, 2)}}},
             {"18 brumaire an II (8 novembre 43)", {{"18 brumaire an II", Rep1(18, 2, 2)}}},
         })
        EXPECT_EQ(Trouves(texte), trouves) << texte;
}

// An ordinal day with its point before its month on the next line; a year in words after a
// comma.
TEST(TextForms, AnOrdinalDayAndAYearInWords) {
    EXPECT_EQ(Trouves("21e.\nVendémiaire, l’an 2e. de la République"),
              (std::vector<Vu>{{"21e. Vendémiaire, l’an 2e. de la République", Rep1(21, 1, 2)}}));
    EXPECT_EQ(Trouves("quatorzieme jour de juillet, mil sept cent quatre vingt treize, fut"),
              (std::vector<Vu>{{"quatorzieme jour de juillet, mil sept cent quatre vingt treize",
                                Attendu{C::Gregorien, sys_days{1793y / 7 / 14}}.Texte()}}));
    // figures after a comma are another sentence's
    EXPECT_TRUE(Trouves("le 14 juillet, 1793 hommes").empty());
}

// A chronology's day that OCR left unreadable, read from the Gregorian day beside it in the
// year and month of its heading.
TEST(TextForms, ADayUnreadRestoredFromItsEquivalent) {
    const std::string prise = "Avertissement : année prise du VENDÉMIAIRE AN IV, ligne 1 ; ";
    const auto vus = Trouves("VENDÉMIAIRE AN IV.\n\nx vendém. (23 sept.) La convention déclare la "
                             "constitution acceptée.\n\n"
                             "zxo vendém. (2 octob.) Fixation.\nxx vendém. (23 oct.) Fête.\n"
                             "Vu le a vendém. (24 sept.)\n");
    ASSERT_EQ(vus.size(), 3u);
    EXPECT_EQ(vus[1], (Vu{"x vendém. (23 sept.)",
                          prise + "lu malgré une coquille : « x vendém » ; " + Rep1(1, 1, 4)}));
    EXPECT_EQ(vus[2], (Vu{"zxo vendém. (2 octob.)",
                          prise + "lu malgré une coquille : « zxo vendém » ; " + Rep1(10, 1, 4)}));
    // without a heading of the month, nothing says the year
    EXPECT_TRUE(Trouves("x vendém. (23 sept.) La convention.").empty());
}

// One finding where the date starts, the annotation after its end, the window's marks over
// both lines.
TEST(TextForms, ACutDateIsOneFindingOverItsTwoLines) {
    const std::string texte = "Le 18 ven-\ntôse an VII, la loi";
    EXPECT_EQ(AnnoterTexte(texte, Format::Court),
              "Le 18 ven-\ntôse an VII [" + Rep1(18, 6, 7) + "], la loi");
    const TexteLu lu = TrouverDansTexte(texte, Format::Court);
    ASSERT_EQ(lu.trouvailles.size(), 1u);
    EXPECT_EQ(lu.trouvailles[0].ligne, 1);
    EXPECT_EQ(lu.trouvailles[0].colonne, 4);
    const auto places = PlacesUtf16(lu.utf8, lu.trouvailles);
    ASSERT_EQ(places.size(), 1u);
    EXPECT_EQ(places[0], std::pair(3, 3 + 19)); // "18 ven-\ntôse an VII": 19 units
}

} // namespace
