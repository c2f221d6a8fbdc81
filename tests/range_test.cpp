#include <initializer_list>
#include <optional>
#include <string_view>

#include <gtest/gtest.h>

#include "command/range.h"
#include "command/valider.h"
#include "records/format.h"
#include "support.h"

using namespace calendar;

namespace {

constexpr auto R = Calendrier::Republicain;
constexpr auto G = Calendrier::Gregorien;

struct Partielle {
    Calendrier donne;
    std::optional<int> mois;
    int an;
};

std::ostream& operator<<(std::ostream& os, const Partielle& p) {
    return os << (p.donne == R ? "rep " : "greg ") << p.mois.value_or(-1) << ' ' << p.an;
}

TEST(Couvrir, MonthsAndYears) {
    struct Case {
        Partielle partielle;
        std::string_view court, gedcom, complet; // "" where the row does not check it
    };
    for (const auto& [partielle, court, gedcom, complet] : std::initializer_list<Case>{
             {{R, 10, 2}, // messidor II
              "19 Juin 1794 – 18 Juillet 1794",
              "BET 19 JUN 1794 AND 18 JUL 1794",
              "du jeudi 19 juin 1794 au vendredi 18 juillet 1794"},
             {{R, std::nullopt, 14}, // XIV, cut at the end of the period
              "23 Septembre 1805 – 31 Décembre 1805",
              "BET 23 SEP 1805 AND 31 DEC 1805",
              "du lundi 23 septembre 1805 au mardi 31 décembre 1805"},
             {{G, 7, 1794}, // juillet 1794
              "13 Messidor II – 13 Thermidor II",
              "BET @#DFRENCH R@ 13 MESS 2 AND @#DFRENCH R@ 13 THER 2",
              "du tridi 13 messidor an II au tridi 13 thermidor an II"},
             {{G, std::nullopt, 1792}, // 1792, cut at the start of the period
              "1 Vendémiaire I – 11 Nivôse I",
              "BET @#DFRENCH R@ 1 VEND 1 AND @#DFRENCH R@ 11 NIVO 1",
              "du primidi 1er vendémiaire an I au primidi 11 nivôse an I"},
             {{R, 4, 3}, // nivôse III, over two Gregorian years
              "21 Décembre 1794 – 19 Janvier 1795",
              "BET 21 DEC 1794 AND 19 JAN 1795",
              "du dimanche 21 décembre 1794 au lundi 19 janvier 1795"},
             {{R, 13, 3}, // the six complementary days of An III
              "17 Septembre 1795 – 22 Septembre 1795",
              "BET 17 SEP 1795 AND 22 SEP 1795",
              ""},
             {{R, 13, 2}, // the five of An II
              "17 Septembre 1794 – 21 Septembre 1794",
              "",
              ""},
             {{G, 9, 1795}, // septembre 1795, through the complementary days
              "15 Fructidor III – 8 Vendémiaire IV",
              "BET @#DFRENCH R@ 15 FRUC 3 AND @#DFRENCH R@ 8 VEND 4",
              "du quintidi 15 fructidor an III à l'octidi 8 vendémiaire an IV"},
             {{G, 9, 1803}, // septembre 1803, whose 23rd is the sixth complementary day of An XI
              "14 Fructidor XI – 7 Vendémiaire XII",
              "",
              ""},
             {{G, 10, 1803}, // octobre 1803: "de l'" and "à l'" before a vowel
              "8 Vendémiaire XII – 8 Brumaire XII",
              "",
              "de l'octidi 8 vendémiaire an XII à l'octidi 8 brumaire an XII"},
             {{R, 1, 1}, "22 Septembre 1792 – 21 Octobre 1792", "", ""},
             {{R, std::nullopt, 1}, "22 Septembre 1792 – 21 Septembre 1793", "", ""},
             {{G, 9, 1792}, "1 Vendémiaire I – 9 Vendémiaire I", "", ""},
             {{R, 4, 14}, "22 Décembre 1805 – 31 Décembre 1805", "", ""},
             {{G, 12, 1805}, "10 Frimaire XIV – 10 Nivôse XIV", "", ""},
             {{G, std::nullopt, 1805}, "11 Nivôse XIII – 10 Nivôse XIV", "", ""},
             {{G, 2, 1796}, "12 Pluviôse IV – 10 Ventôse IV", "", ""},    // février 1796, 29 days
             {{G, 2, 1800}, "12 Pluviôse VIII – 9 Ventôse VIII", "", ""}, // février 1800, 28
         }) {
        SCOPED_TRACE(testing::Message() << partielle);
        const auto result = Couvrir(partielle.donne, partielle.mois, partielle.an);
        ASSERT_TRUE(std::holds_alternative<Plage>(result));
        const Plage& plage = std::get<Plage>(result);
        EXPECT_EQ(plage.premier.donne, partielle.donne);
        EXPECT_EQ(plage.dernier.donne, partielle.donne);
        EXPECT_EQ(Ecrire(plage, Format::Court), court);
        if (!gedcom.empty()) {
            EXPECT_EQ(Ecrire(plage, Format::Gedcom), gedcom);
            std::string gedcom7(gedcom);
            for (std::size_t at; (at = gedcom7.find("@#DFRENCH R@")) != std::string::npos;)
                gedcom7.replace(at, 12, "FRENCH_R");
            EXPECT_EQ(Ecrire(plage, Format::Gedcom7), gedcom7);
        }
        if (!complet.empty()) {
            EXPECT_EQ(Ecrire(plage, Format::Complet), complet);
        }
    }
}

// Prose writes a span as "du ... au ...", each end as a day; iso as an ISO 8601 interval when
// the answer is Gregorian, as `court` does when it is Republican.
TEST(Couvrir, InProseAndIso) {
    struct Case {
        Partielle partielle;
        std::string_view prose, iso;
    };
    for (const auto& [partielle, prose, iso] : std::initializer_list<Case>{
             {{R, 10, 2}, "du 19 juin 1794 au 18 juillet 1794", "1794-06-19/1794-07-18"},
             {{G, 7, 1794},
              "du 13 messidor an II au 13 thermidor an II",
              "13 Messidor II – 13 Thermidor II"},
             {{G, 9, 1795},
              "du 15 fructidor an III au 8 vendémiaire an IV",
              "15 Fructidor III – 8 Vendémiaire IV"},
             {{R, 13, 3}, "du 17 septembre 1795 au 22 septembre 1795", "1795-09-17/1795-09-22"},
         }) {
        SCOPED_TRACE(testing::Message() << partielle);
        const auto result = Couvrir(partielle.donne, partielle.mois, partielle.an);
        ASSERT_TRUE(std::holds_alternative<Plage>(result));
        EXPECT_EQ(Ecrire(std::get<Plage>(result), Format::Prose), prose);
        EXPECT_EQ(Ecrire(std::get<Plage>(result), Format::Iso), iso);
    }
}

// Wholly outside the period, or no such item: the command's refusal for the first day.
TEST(Couvrir, Refusals) {
    struct Case {
        Partielle partielle;
        std::string_view caption;
        std::string_view text;
    };
    for (const auto& [partielle, caption, text] : std::initializer_list<Case>{
             {{G, 8, 1792}, messages::kGregorienneInvalide, messages::kDebut}, // août 1792
             {{G, 1, 1792}, messages::kGregorienneInvalide, messages::kDebut}, // janvier 1792
             {{R, 5, 14}, messages::kDateLimite, messages::kFin},              // pluviôse XIV
             {{R, 13, 14}, messages::kDateLimite, messages::kFin},
             {{R, 14, 2}, messages::kErreur, messages::kRemplir},
             {{R, 1, 15}, messages::kErreur, messages::kRemplir},
             {{R, std::nullopt, 0}, messages::kErreur, messages::kRemplir},
             {{G, 13, 1793}, messages::kErreurSaisie, messages::kGregInvalide},
             {{G, std::nullopt, 1806}, messages::kErreurSaisie, messages::kGregInvalide},
         }) {
        SCOPED_TRACE(testing::Message() << partielle);
        const auto result = Couvrir(partielle.donne, partielle.mois, partielle.an);
        ASSERT_TRUE(std::holds_alternative<Refus>(result));
        EXPECT_EQ(std::get<Refus>(result), (Refus{std::string(caption), std::string(text)}));
    }
}

} // namespace
