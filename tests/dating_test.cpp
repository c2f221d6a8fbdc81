// The dating attributes of TEI elements: W3C dates read as days, this program's notation of
// Republican dates both ways, and which attributes disagree with the days a text names.
#include <array>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calendar_days.h"
#include "command/range.h"
#include "tei/dating.h"

namespace {

using namespace calendar;
using namespace calendar::tei;
using namespace histoire;

long N(sys_days d) {
    return d.time_since_epoch().count();
}

Plage Un(sys_days d) {
    return {JourOf(d, Calendrier::Republicain), JourOf(d, Calendrier::Republicain)};
}

// "AA-MM-JJ" from the calendar as history records it.
std::string Notee(sys_days d) {
    const DateRep r = RepOf(d);
    char texte[16];
    std::snprintf(texte, sizeof texte, "%02d-%02d-%02d", r.an, r.mois, r.jour);
    return texte;
}

TEST(EtendueW3c, DaysOfEachPrecision) {
    struct Case {
        std::string_view valeur;
        std::optional<Etendue> jours;
    };
    for (const auto& [valeur, jours] : std::initializer_list<Case>{
             {"1804", Etendue{N(1804y / 1 / 1), N(1804y / 12 / 31)}},
             {"1804-02", Etendue{N(1804y / 2 / 1), N(1804y / 2 / 29)}},
             {"1800-02", Etendue{N(1800y / 2 / 1), N(1800y / 2 / 28)}},
             {"1804-05-19", Etendue{N(1804y / 5 / 19), N(1804y / 5 / 19)}},
             {"1804-05-19T20:30:00", Etendue{N(1804y / 5 / 19), N(1804y / 5 / 19)}},
             {"1804-13", std::nullopt},
             {"1800-02-29", std::nullopt},
             {"1804-5-19", std::nullopt},
             {"18O4", std::nullopt},
             {"vers 1804", std::nullopt},
             {"1804-05-19x", std::nullopt},
             {"", std::nullopt},
         }) {
        EXPECT_EQ(EtendueW3c(valeur), jours) << valeur;
    }
}

// Every day of the period written in the notation and read back.
TEST(Notation, EveryDayBothWays) {
    for (sys_days d = kPremierJour; d <= kDernierJour; d += days{1}) {
        const std::string notee = Notee(d);
        ASSERT_EQ(NotationRepublicaine(Un(d)), notee);
        ASSERT_EQ(EtendueRepublicaine(notee), (Etendue{N(d), N(d)})) << notee;
    }
}

TEST(Notation, MonthsYearsAndSpans) {
    struct Case {
        std::optional<int> mois;
        int an;
        std::string_view notee;
        sys_days premier, dernier;
    };
    for (const auto& [mois, an, notee, premier, dernier] : std::initializer_list<Case>{
             {9, 12, "12-09", 1804y / 5 / 21, 1804y / 6 / 19},
             {13, 3, "03-13", 1795y / 9 / 17, 1795y / 9 / 22}, // six complementary days
             {13, 2, "02-13", 1794y / 9 / 17, 1794y / 9 / 21},
             {std::nullopt, 3, "03", 1794y / 9 / 22, 1795y / 9 / 22},
             // Nivôse XIV cut where the period ends: no longer a whole month.
             {4, 14, "14-04-01/14-04-10", 1805y / 12 / 22, 1805y / 12 / 31},
         }) {
        const auto plage = Couvrir(Calendrier::Republicain, mois, an);
        ASSERT_TRUE(std::holds_alternative<Plage>(plage)) << notee;
        EXPECT_EQ(NotationRepublicaine(std::get<Plage>(plage)), notee);
        EXPECT_EQ(EtendueRepublicaine(notee), (Etendue{N(premier), N(dernier)})) << notee;
    }
    for (std::string_view faux : {"15", "00", "12-14", "12-13-07", "03-13-07", "02-13-06",
                                  "12-08-31", "12-8-29", "12-09-05/12-09-01", "12-08-29/"})
        EXPECT_EQ(EtendueRepublicaine(faux), std::nullopt) << faux;
}

// What disagrees with 29 floréal an XII (19 May 1804): days that are neither the text's, nor
// hold them, nor are held by them, or a value that is no date.
TEST(Datation, Disagreements) {
    const Plage floreal = Un(1804y / 5 / 19);
    const auto prairial = std::get<Plage>(Couvrir(Calendrier::Republicain, 9, 12));
    struct Case {
        std::vector<Attribut> attributs;
        const Plage& jours;
        std::vector<std::string> faux;
    };
    const std::vector<Case> cases = {
        {{{"when", "1804-05-19"}}, floreal, {}},
        {{{"type", "premiere"}, {"when", "1803-05-19"}}, floreal, {"when"}},
        {{{"when", "1804"}}, floreal, {}},
        {{{"when", "1804-05"}}, floreal, {}},
        {{{"when", "1804-06"}}, floreal, {"when"}},
        {{{"when", "vers 1804"}}, floreal, {"when"}},
        {{{"notBefore", "1804-05-20"}}, floreal, {"notBefore"}},
        {{{"notAfter", "1804-05-19"}}, floreal, {}},
        {{{"notBefore", "1804-05-01"}, {"notAfter", "1804-05-31"}}, floreal, {}},
        {{{"from", "1804-06"}, {"to", "1804-07"}}, floreal, {"from", "to"}},
        {{{"when", "1804-05-19"}, {"notAfter", "1803"}}, floreal, {"notAfter"}},
        {{{"when-custom", "12-08-29"}, {"datingMethod", "#republicain"}}, floreal, {}},
        {{{"when-custom", "12-08-28"}, {"datingMethod", "#republicain"}}, floreal, {"when-custom"}},
        {{{"when-custom", "1804"}, {"datingMethod", "#julien"}}, floreal, {}},
        // A month: a day inside it agrees, as the month's own span; the year before does not.
        {{{"when", "1804-05-25"}}, prairial, {}},
        {{{"notBefore", "1804-05-21"}, {"notAfter", "1804-06-19"}}, prairial, {}},
        {{{"when", "1803"}}, prairial, {"when"}},
        {{{"when-custom", "12-09"}, {"datingMethod", "#republicain"}}, prairial, {}},
    };
    for (const Case& c : cases) {
        const Datation datation(c.attributs);
        EXPECT_EQ(datation.Desaccords(c.jours), c.faux)
            << c.attributs[0].nom << "=" << c.attributs[0].valeur;
    }
}

TEST(Datation, StatesAndWantedAttributes) {
    const auto prairial = std::get<Plage>(Couvrir(Calendrier::Republicain, 9, 12));
    EXPECT_EQ(Datation({{{"when", "1803"}}}).Etat(prairial),
              "Désaccord : when=\"1803\", le texte dit du 21 mai 1804 au 19 juin 1804");
    EXPECT_EQ(Datation({{{"n", "1"}}}).Etat(prairial), "Sans attribut");
    const std::vector<std::pair<std::string, std::string>> mois = {
        {"notBefore", "1804-05-21"},
        {"notAfter", "1804-06-19"},
        {"when-custom", "12-09"},
        {"datingMethod", "#republicain"}};
    EXPECT_EQ(AttributsVoulus(prairial), mois);
    const std::vector<std::pair<std::string, std::string>> jour = {
        {"when", "1804-05-19"}, {"when-custom", "12-08-29"}, {"datingMethod", "#republicain"}};
    EXPECT_EQ(AttributsVoulus(Un(1804y / 5 / 19)), jour);
}

} // namespace
