// A chronicle's or a bulletin's entry opens its line with its day; the acts it names by their
// day alone ("les décrets des 5 et 13 fructidor") are past on that day: the last such day
// before it, as a warning naming the entry's day. Nothing where the day is in running text, no
// act is named, the sentence has ended, or a later day of the same month is named.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "calendar_days.h"
#include "document/text_document.h"
#include "records/format.h"

namespace {

using namespace calendar;
using namespace histoire;

struct Vu {
    std::string texte;
    std::string reponse;
    std::optional<sys_days> jour;
    bool operator==(const Vu&) const = default;
};

void PrintTo(const Vu& v, std::ostream* os) {
    *os << "« " << v.texte << " » → " << v.reponse;
}

std::vector<Vu> Trouves(std::string_view texte) {
    std::vector<Vu> vus;
    for (const Trouvaille& t : TrouverDansTexte(texte, Format::Court).trouvailles) {
        std::optional<sys_days> jour;
        if (t.jours && t.jours->premier == t.jours->dernier) {
            const DateGreg g = t.jours->premier.greg;
            jour = sys_days{year{g.an} / g.mois / g.jour};
        }
        vus.push_back({t.texte, t.reponse, jour});
    }
    return vus;
}

const std::string kPrise = "Avertissement : année prise du ";

TEST(EntryDays, AnActNamedInAnEntryIsPastOnItsDay) {
    struct Cas {
        std::string_view texte;
        std::vector<Vu> trouves; // after the entry's day
    };
    const std::string vendem = kPrise + "3 vendém, ligne 2 ; ";
    const std::string entree = kPrise + "15 vendémiaire an IV, ligne 1 ; ";
    for (const auto& [texte, trouves] : std::initializer_list<Cas>{
             // under a heading of its month, the entry's day dates the acts of other months
             {"VENDÉMIAIRE AN IV.\n3 vendém. (25 sept.) Au sujet des décrets des 5 et 13 "
              "fructidor, la convention invite les citoyens.",
              {{"3 vendém", kPrise + "VENDÉMIAIRE AN IV, ligne 1 ; 25 Septembre 1795",
                Rep(3, 1, 4)},
               {"5", vendem + "22 Août 1795", Rep(5, 12, 3)},
               {"13 fructidor", vendem + "30 Août 1795", Rep(13, 12, 3)}}},
             // under no heading; an earlier day of its month is of its year
             {"15 vendémiaire an IV : la loi du 25 fructidor est publiée.",
              {{"25 fructidor", entree + "11 Septembre 1795", Rep(25, 12, 3)}}},
             {"15 vendémiaire an IV : le décret du 3 vendémiaire est lu.",
              {{"3 vendémiaire", entree + "25 Septembre 1795", Rep(3, 1, 4)}}},
             // a later day of its month would be a year back: not sure
             {"15 vendémiaire an IV : le décret du 20 vendémiaire est lu.", {}},
             // no act named, or the sentence ended
             {"15 vendémiaire an IV : le 25 fructidor, il partit.", {}},
             {"15 vendémiaire an IV. La loi du 25 fructidor est publiée.", {}},
             // a day in running text opens no entry
             {"Le 15 vendémiaire an IV, la loi du 25 fructidor est publiée.", {}},
         }) {
        std::vector<Vu> vus = Trouves(texte);
        ASSERT_FALSE(vus.empty()) << texte;
        vus.erase(vus.begin());
        EXPECT_EQ(vus, trouves) << texte;
    }
}

} // namespace
