// Lists and spans of days in running text: a list gives each of its days, in the month and year
// written after its last; a span of one month is one finding whose answer is its range.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "document/text_document.h"
#include "records/format.h"

namespace {

using namespace calendar;
using Vus = std::vector<std::pair<std::string, std::string>>; // as written, answer

Vus Trouves(std::string_view texte) {
    Vus vus;
    for (const Trouvaille& t : TrouverDansTexte(texte, Format::Court).trouvailles)
        vus.emplace_back(t.texte, t.reponse);
    return vus;
}

TEST(DayLists, EachDayOfAListAndTheRangeOfASpan) {
    struct Cas {
        std::string_view texte;
        Vus trouves;
    };
    for (const auto& [texte, trouves] : std::initializer_list<Cas>{
             {"du 3 au 5 nivôse an III",
              {{"3 au 5 nivôse an III", "23 Décembre 1794 – 25 Décembre 1794"}}},
             // a span across months is in its end's year, or across the year's end, the
             // year before
             {"du 3 nivôse au 5 pluviôse an III",
              {{"3 nivôse au 5 pluviôse an III", "23 Décembre 1794 – 24 Janvier 1795"}}},
             {"du 3 fructidor au 5 vendémiaire an VI",
              {{"3 fructidor au 5 vendémiaire an VI", "20 Août 1797 – 26 Septembre 1797"}}},
             // with a year from the text around, both ends are of one span
             {"Le 4 pluviôse an V, du 3 au 5 pluviôse suivant.",
              {{"4 pluviôse an V", "23 Janvier 1797"},
               {"3 au 5 pluviôse suivant",
                "Avertissement : année prise du 4 pluviôse an V, ligne 1 "
                "; 22 Janvier 1797 – 24 Janvier 1797"}}},
             {"du 3 nivôse au 5 pluviôse an XIV",
              {{"3 nivôse au 5 pluviôse an XIV",
                "Date limite: Le calendrier républicain a cessé "
                "d'exister le 1er Janvier 1806 (11 Nivôse An XIV)"}}},
             // a list across months: the first day is of the last's year, or the year before
             {"le 29 floréal et le premier prairial an XII",
              {{"29 floréal", "19 Mai 1804"}, {"premier prairial an XII", "21 Mai 1804"}}},
             {"le 29 fructidor et le 1er vendémiaire an XII",
              {{"29 fructidor", "16 Septembre 1803"},
               {"1er vendémiaire an XII", "24 Septembre 1803"}}},
             // a span whose year OCR misread, or takes from the text around, keeps its warning
             {"du 3 au 5 nivôse an Il",
              {{"3 au 5 nivôse an Il", "Avertissement : lu malgré une coquille : « an Il » ; "
                                       "23 Décembre 1793 – 25 Décembre 1793"}}},
             {"Le 3 nivôse an V, du 3 au 5 pluviôse suivant.",
              {{"3 nivôse an V", "23 Décembre 1796"},
               {"3 au 5 pluviôse suivant", "Avertissement : année prise du 3 nivôse an V, ligne 1 "
                                           "; 22 Janvier 1797 – 24 Janvier 1797"}}},
             // a span that ends outside the period is refused whole, with its end's reason
             {"du 8 au 12 nivôse an XIV",
              {{"8 au 12 nivôse an XIV", "Date limite: Le calendrier républicain a cessé "
                                         "d'exister le 1er Janvier 1806 (11 Nivôse An XIV)"}}},
             {"les 8 et 12 nivôse an XIV",
              {{"8", "29 Décembre 1805"},
               {"12 nivôse an XIV", "Date limite: Le calendrier républicain a cessé d'exister le "
                                    "1er Janvier 1806 (11 Nivôse An XIV)"}}},
             // a day of another month before the list is of it too
             {"Le 17 thermidor, le 13 et le 23 fructidor an VI, les Conseils décrètent",
              {{"17 thermidor", "4 Août 1798"},
               {"13", "30 Août 1798"},
               {"23 fructidor an VI", "9 Septembre 1798"}}},
             {"les décrets des 29 floréal et 1er prairial an XII",
              {{"29 floréal", "19 Mai 1804"}, {"1er prairial an XII", "21 Mai 1804"}}},
             {"du 29 fructidor et 1er vendémiaire an XII",
              {{"29 fructidor", "16 Septembre 1803"},
               {"1er vendémiaire an XII", "24 Septembre 1803"}}},
             {"l'article 29 floréal et 1er prairial an XII",
              {{"1er prairial an XII", "21 Mai 1804"}}},
             {"le 29 floréal, le premier prairial an XII",
              {{"29 floréal", "19 Mai 1804"}, {"premier prairial an XII", "21 Mai 1804"}}},
             {"les journées des 9, 10 et 11 thermidor an II",
              {{"9", "27 Juillet 1794"},
               {"10", "28 Juillet 1794"},
               {"11 thermidor an II", "29 Juillet 1794"}}},
             // Duvergier's decree and its sanction, at a line's start
             {"Décret.\n19 = 21 AOUT 1793. Décret relatif",
              {{"19", "2 Fructidor I"}, {"21 AOUT 1793", "4 Fructidor I"}}},
             // a number that ends other words is no day of the list
             {"l'article 12, le 23 fructidor an VI", {{"23 fructidor an VI", "9 Septembre 1798"}}},
             // the sign of a decree and its sanction opens its two days anywhere: two columns
             // of the page joined in one line ("le sieur | 19 = 21 AOUT 1793. — Décret")
             {"Décret concernant le sieur 19 = 21 AOUT 1793",
              {{"19", "2 Fructidor I"}, {"21 AOUT 1793", "4 Fructidor I"}}},
             // but no other link, nor days that do not rise, nor a list of three
             {"Décret concernant le sieur 19 et 21 AOUT 1793", {{"21 AOUT 1793", "4 Fructidor I"}}},
             {"Décret concernant le sieur 23 = 21 AOUT 1793", {{"21 AOUT 1793", "4 Fructidor I"}}},
             {"la pièce 5 = 19 = 21 AOUT 1793", {{"21 AOUT 1793", "4 Fructidor I"}}},
             {"n° 12 et 23 fructidor an VI", {{"23 fructidor an VI", "9 Septembre 1798"}}},
             // days that do not rise are no list; a span whose end comes before its start is
             // refused whole, as `lire` refuses it
             {"les 23 et 13 fructidor an VI", {{"13 fructidor an VI", "30 Août 1798"}}},
             {"du 5 au 3 nivôse an III",
              {{"5 au 3 nivôse an III", "Lecture: la seconde date vient avant la première"}}},
             {"Le 4 pluviôse an V, du 5 au 3 pluviôse suivant.",
              {{"4 pluviôse an V", "23 Janvier 1797"},
               {"5 au 3 pluviôse suivant", "Lecture: la seconde date vient avant la première"}}},
             {"du 5 au 3 nivôse an Il",
              {{"5 au 3 nivôse an Il", "Lecture: la seconde date vient avant la première"}}},
         })
        EXPECT_EQ(Trouves(texte), trouves) << texte;
}

// Two whole dates joined by "du … au …" or "depuis … jusqu'au …": one span, refused whole when
// it ends before it starts or its end is refused.
TEST(DayLists, ASpanOfTwoWholeDates) {
    struct Cas {
        std::string_view texte;
        Vus trouves;
    };
    for (const auto& [texte, trouves] : std::initializer_list<Cas>{
             {"brevets délivrés depuis le 18 ventôse an 5\njusqu’au 6 nivôse an 6 inclus",
              {{"18 ventôse an 5 jusqu’au 6 nivôse an 6", "8 Mars 1797 – 26 Décembre 1797"}}},
             {"Du 1er jour complémentaire an 5 au 2 vendémiaire an 6.",
              {{"1er jour complémentaire an 5 au 2 vendémiaire an 6",
                "17 Septembre 1797 – 23 Septembre 1797"}}},
             {"du 18 brumaire an VIII (9 novembre 1799) au 19 brumaire an VIII (10 novembre 1799)",
              {{"18 brumaire an VIII (9 novembre 1799) au 19 brumaire an VIII (10 novembre 1799)",
                "9 Novembre 1799 – 10 Novembre 1799"}}},
             {"du 5 nivôse an III au 3 nivôse an III",
              {{"5 nivôse an III au 3 nivôse an III",
                "Lecture: la seconde date vient avant la première"}}},
             {"depuis le 3 nivôse an XIV jusqu'au 12 nivôse an XIV",
              {{"3 nivôse an XIV jusqu'au 12 nivôse an XIV",
                "Date limite: Le calendrier républicain a cessé d'exister le 1er Janvier 1806 (11 "
                "Nivôse An XIV)"}}},
             // without the words of a span, two dates
             {"le 3 nivôse an III, au 5 nivôse an III",
              {{"3 nivôse an III", "23 Décembre 1794"}, {"5 nivôse an III", "25 Décembre 1794"}}},
             {"depuis le 3 nivôse an III jusqu'à hier", {{"3 nivôse an III", "23 Décembre 1794"}}},
         })
        EXPECT_EQ(Trouves(texte), trouves) << texte;
}

TEST(DayLists, ADayOfAListTakesTheYearItsLastTakes) {
    EXPECT_EQ(Trouves("VENDÉMIAIRE AN IV.\n1er vendém. Décrets des 5 et 13 fructidor dernier."),
              (Vus{{"VENDÉMIAIRE AN IV", "23 Septembre 1795 – 22 Octobre 1795"},
                   {"1er vendém", "Avertissement : année prise du VENDÉMIAIRE AN IV, ligne 1 ; "
                                  "23 Septembre 1795"},
                   {"5", "Avertissement : année prise du 1er vendém, ligne 2 ; 22 Août 1795"},
                   {"13 fructidor dernier",
                    "Avertissement : année prise du 1er vendém, ligne 2 ; 30 Août 1795"}}));
}

TEST(DayLists, AnnotatedDayByDay) {
    EXPECT_EQ(AnnoterTexte("les 9 et 10 thermidor an II, du 3 au 5 nivôse an III.", Format::Prose),
              "les 9 [27 juillet 1794] et 10 thermidor an II [28 juillet 1794], du 3 au 5 nivôse "
              "an III [du 23 décembre 1794 au 25 décembre 1794].");
}

} // namespace
