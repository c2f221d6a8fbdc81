#include "date/arithmetic.h"

#include <array>
#include <chrono>
#include <cstddef>

namespace calendar {

namespace {

constexpr std::array<int, 12> kJoursMois = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Index g is the Gregorian year 1792 + g (1792..1807).
constexpr std::array<int, 16> kJourNivose = {12, 12, 12, 12, 11, 12, 12, 12,
                                             11, 11, 11, 11, 10, 11, 11, 11};

// Index r + 1 is An r + 1, the Republican year that ends in September 1792 + r + 1.
constexpr std::array<int, 15> kJoursCompl = {5, 5, 5, 6, 5, 5, 5, 6, 5, 5, 5, 6, 5, 5, 5};

std::size_t Index(int i) {
    return static_cast<std::size_t>(i);
}

// Counts 30-day months begun (from 1) into the result and leaves the day within the last one
// (1..30) in jours.
int Marche30(int& jours) {
    int mois = 0;
    if (jours > 0) {
        do {
            jours -= 30;
            ++mois;
        } while (jours > 0);
    }
    if (jours <= 0)
        jours += 30;
    return mois;
}

} // namespace

int JoursDuMois(int mois, int g) {
    if (mois == 1 && (g == 4 || g == 12))
        return 29;
    return kJoursMois[Index(mois)];
}

int JoursComplementaires(int r) {
    return kJoursCompl[Index(r + 1)];
}

int JourNivose(int g) {
    return kJourNivose[Index(g)];
}

int JourDeLAnRep(const DateRep& d) {
    return d.jour + 30 * d.mois + 1;
}

DateGreg VersGregorien(const DateRep& d) {
    const int jourAn = JourDeLAnRep(d);
    const int n = JourNivose(d.an + 1);
    DateGreg greg{0, 0, d.an};
    int jours;
    if (jourAn < 90 + n) {
        jours = jourAn + 33 - n; // from 1 September
        greg.mois = 8;
    } else {
        greg.an = d.an + 1;
        jours = jourAn - 89 - n; // from 1 January
    }
    while (jours - JoursDuMois(greg.mois, greg.an) > 0) {
        jours -= JoursDuMois(greg.mois, greg.an);
        ++greg.mois;
    }
    greg.jour = jours - 1;
    return greg;
}

DateRep VersRepublicain(const DateGreg& d) {
    int jourAn = d.jour + 1; // 1 January = 1
    for (int m = 0; m < d.mois; ++m)
        jourAn += JoursDuMois(m, d.an);
    const int n = JourNivose(d.an);
    const int finAn = 271 - n + JoursComplementaires(d.an - 1); // the Republican year's last day
    if (jourAn > finAn) {
        int jours = jourAn - finAn;
        const int mois = Marche30(jours);
        return {jours - 1, mois - 1, d.an};
    }
    if (jourAn > 271 - n)
        return {n + jourAn - 272, 12, d.an - 1};
    int jours = n + jourAn - 1; // from 1 Nivôse
    const int mois = Marche30(jours);
    return {jours - 1, mois + 2, d.an - 1};
}

std::optional<int> JourDeLaSemaine(int annee, int mois, int jour) {
    using namespace std::chrono;
    if (annee < 1 || annee > 9999 || mois < 1 || jour < 1)
        return std::nullopt;
    const year_month_day ymd{year(annee), month(static_cast<unsigned>(mois)),
                             day(static_cast<unsigned>(jour))};
    if (!ymd.ok())
        return std::nullopt;
    return static_cast<int>(weekday(sys_days(ymd)).c_encoding());
}

std::chrono::sys_days JourSysteme(const DateGreg& d) {
    using namespace std::chrono;
    return year(1792 + d.an) / (d.mois + 1) / (d.jour + 1);
}

} // namespace calendar
