#include <chrono>

#include <gtest/gtest.h>

#include "calendar_days.h"
#include "date/arithmetic.h"
#include "date/tables.h"

using namespace calendar;
using namespace std::chrono;

namespace {

// Every triple around the lists, against the days of each year as history counts them.
TEST(Existe, RepublicanDaysAgainstTheYearsLengths) {
    for (int an = -1; an <= 16; ++an)
        for (int mois = -1; mois <= 14; ++mois)
            for (int jour = -1; jour <= 32; ++jour) {
                const DateRep d{jour, mois, an};
                const bool annee = an >= 1 && an <= 14;
                const std::size_t a = static_cast<std::size_t>(annee ? an : 1);
                const int longueur =
                    (histoire::kNouvelAn[a] - histoire::kNouvelAn[a - 1]).count(); // 365 or 366
                const int rang = 30 * (mois - 1) + jour; // 1 for 1 Vendémiaire
                const bool existe =
                    annee && mois >= 1 && mois <= 13 && jour >= 1 && jour <= 30 && rang <= longueur;
                ASSERT_EQ(Existe(d), existe) << jour << '/' << mois << '/' << an;
                const bool valide =
                    existe && histoire::kNouvelAn[a - 1] + days{rang - 1} <= histoire::kDernierJour;
                ASSERT_EQ(Valide(d), valide) << jour << '/' << mois << '/' << an;
            }
}

TEST(Existe, GregorianDaysAgainstChrono) {
    for (int an = 1790; an <= 1807; ++an)
        for (int mois = -1; mois <= 13; ++mois)
            for (int jour = -1; jour <= 32; ++jour) {
                const DateGreg d{jour, mois, an};
                const year_month_day ymd{year(an), month(static_cast<unsigned>(mois)),
                                         day(static_cast<unsigned>(jour))};
                // the command counts 1792, all before the period, as a common year
                const bool existe = mois >= 1 && mois <= 12 && jour >= 1 && ymd.ok() &&
                                    an >= 1792 && an <= 1805 &&
                                    !(an == 1792 && mois == 2 && jour == 29);
                ASSERT_EQ(Existe(d), existe) << jour << '/' << mois << '/' << an;
                const bool valide = existe && sys_days(ymd) >= histoire::kPremierJour;
                ASSERT_EQ(Valide(d), valide) << jour << '/' << mois << '/' << an;
            }
}

// Every day of the years -400..3200, numbered and named as std::chrono
// counts them; and every triple around the months of years the leap rule treats apart.
TEST(Proleptique, AgainstChrono) {
    for (sys_days jour = year(-400) / 1 / 1; jour <= year(3200) / 12 / 31; jour += days{1}) {
        const year_month_day ymd(jour);
        const DateGreg d{static_cast<int>(unsigned(ymd.day())),
                         static_cast<int>(unsigned(ymd.month())), static_cast<int>(ymd.year())};
        ASSERT_TRUE(ExisteProleptique(d)) << d.jour << '/' << d.mois << '/' << d.an;
        ASSERT_EQ(NumeroDuJour(d), jour.time_since_epoch().count());
        const bool semaine = d.an >= 1 && d.an <= 9999;
        ASSERT_EQ(JourDeLaSemaine(d),
                  semaine ? std::optional<int>(weekday(jour).c_encoding()) : std::nullopt);
    }
    for (int an : {-401, -400, -100, -4, -1, 0, 1, 4, 1700, 1792, 1796, 1800, 1900, 2000, 9999})
        for (int mois = -1; mois <= 13; ++mois)
            for (int jour = -1; jour <= 32; ++jour) {
                const DateGreg d{jour, mois, an};
                const year_month_day ymd{year(an), month(static_cast<unsigned>(mois)),
                                         day(static_cast<unsigned>(jour))};
                const bool existe = mois >= 1 && mois <= 12 && jour >= 1 && ymd.ok();
                ASSERT_EQ(ExisteProleptique(d), existe) << jour << '/' << mois << '/' << an;
                if (existe) {
                    const year_month_day dernier = year(an) / month(unsigned(mois)) / last;
                    ASSERT_EQ(JoursDuMoisProleptique(mois, an),
                              static_cast<int>(unsigned(dernier.day())));
                } else if (an >= 1) {
                    ASSERT_EQ(JourDeLaSemaine(d), std::nullopt);
                }
            }
}

// The items a day shows are its values written out, and back.
TEST(Rangs, ItemsShowTheValues) {
    for (sys_days jour = histoire::kPremierJour; jour <= histoire::kDernierJour; jour += days{1}) {
        const DateRep r = histoire::RepOf(jour);
        const DateGreg g = histoire::GregOf(jour);
        const Rangs rr = RangsDe(r), rg = RangsDe(g);
        ASSERT_EQ(items::JourRep[rr.jour], std::to_string(r.jour));
        ASSERT_EQ(items::JourGreg[rg.jour], std::to_string(g.jour));
        ASSERT_EQ(items::AnGreg[rg.an], std::to_string(g.an));
        ASSERT_EQ(RepDe(rr), r);
        ASSERT_EQ(GregDe(rg), g);
        ASSERT_EQ(VersGregorien(r), g);
        ASSERT_EQ(VersRepublicain(g), r);
    }
    EXPECT_EQ(items::MoisRep[RangsDe(DateRep{1, kComplementaire, 2}).mois], "Compl\xE9mentaire");
    EXPECT_EQ(items::AnRep[RangsDe(DateRep{1, 1, 14}).an], "XIV");
}

} // namespace
