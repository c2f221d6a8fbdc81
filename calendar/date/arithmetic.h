#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <optional>

#include "date/days.h"

namespace calendar {

// The converter's period: 1 Vendémiaire I (22 September 1792) to 10 Nivôse XIV (31 December
// 1805).
inline constexpr DateRep kDebutRep{1, 1, 1};
inline constexpr DateRep kFinRep{10, 4, 14};
inline constexpr DateGreg kDebutGreg{22, 9, kAnneeDeLAnI};
inline constexpr DateGreg kFinGreg{31, 12, 1805};

namespace tables {

inline constexpr std::array<int, 12> kJoursMois = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Row 0: the days before month index m (0..12) of a common year; row 1, of a leap year.
inline constexpr std::array<std::array<int, 13>, 2> kAvantMois = [] {
    std::array<std::array<int, 13>, 2> avant{};
    for (std::size_t m = 0; m < kJoursMois.size(); ++m)
        for (std::size_t bissextile = 0; bissextile < 2; ++bissextile)
            avant[bissextile][m + 1] =
                avant[bissextile][m] + kJoursMois[m] + (m == 1 ? int(bissextile) : 0);
    return avant;
}();

// Index g is the Gregorian year kAnneeDeLAnI + g (1792..1807).
inline constexpr std::array<int, 16> kJourNivose = {12, 12, 12, 12, 11, 12, 12, 12,
                                                    11, 11, 11, 11, 10, 11, 11, 11};

// Index a is An a, the Republican year that ends in September kAnneeDeLAnI + a; 0 a filler.
inline constexpr std::array<int, 15> kJoursCompl = {5, 5, 5, 6, 5, 5, 5, 6, 5, 5, 5, 6, 5, 5, 5};

constexpr std::size_t Index(int i) {
    return static_cast<std::size_t>(i);
}

} // namespace tables

// The Republican year that begins in September of the Gregorian year `annee`.
constexpr int AnQuiCommenceEn(int annee) {
    return annee - kAnneeDeLAnI + 1;
}

// The Gregorian year in whose September An `an` begins.
constexpr int AnneeOuCommence(int an) {
    return an + kAnneeDeLAnI - 1;
}

// Whether `annee` has 29 February: 1796 and 1804. 1792 and any year outside the period count
// as common years, as the converter always counted them.
constexpr bool Bissextile(int annee) {
    return annee == 1796 || annee == 1804;
}

// The days of `annee` before each of its months, index 0 for January; index 12 for the year.
constexpr const std::array<int, 13>& AvantLesMois(int annee) {
    return tables::kAvantMois[Bissextile(annee) ? 1 : 0];
}

// The days of `annee` before its month `mois` (1..13).
constexpr int AvantMois(int mois, int annee) {
    return AvantLesMois(annee)[tables::Index(mois - 1)];
}

// The days of Gregorian month `mois` (1..12) in `annee`.
constexpr int JoursDuMois(int mois, int annee) {
    return AvantMois(mois + 1, annee) - AvantMois(mois, annee);
}

// The month (1..12) of day `jourAn` (0..365, 0 for 1 January) of the year whose AvantLesMois is
// `avant`.
constexpr int MoisDuJour(int jourAn, const std::array<int, 13>& avant) {
    // A month has at most 31 days and the months before it at most 7 fewer than 31 each, so
    // this is the month or the one before it.
    const int mois = jourAn / 31 + 1;
    return mois + (jourAn >= avant[tables::Index(mois)]);
}

// The complementary days of An `an`, 0..14; 0 stands for the year that would have ended in
// September 1792, a filler that keeps the arithmetic right for that year.
constexpr int JoursComplementaires(int an) {
    return tables::kJoursCompl[tables::Index(an)];
}

// The days of Republican month `mois` (1..13) of An `an` (1..14).
constexpr int JoursDuMoisRep(int mois, int an) {
    return mois == kComplementaire ? JoursComplementaires(an) : 30;
}

// The day of Nivôse (1..31 counted from 1 Nivôse) on which 1 January of `annee` falls,
// 1792..1807.
constexpr int JourNivose(int annee) {
    return tables::kJourNivose[tables::Index(annee - kAnneeDeLAnI)];
}

// The day of the year (1..390 for months of 30 days) of `d`.
constexpr int JourDeLAnRep(const DateRep& d) {
    return d.jour + 30 * (d.mois - 1);
}

// The day's place in its décade, 0 for primidi .. 9 for décadi; a day of the twelve months.
constexpr int JourDeLaDecade(const DateRep& d) {
    return (d.jour - 1) % 10;
}

// Whether `d` names a day the converter's fields can hold: An I..XIV, a month, and a day that
// month has in that year.
constexpr bool Existe(const DateRep& d) {
    return d.an >= 1 && d.an <= 14 && d.mois >= 1 && d.mois <= kComplementaire && d.jour >= 1 &&
           d.jour <= JoursDuMoisRep(d.mois, d.an);
}

// The same for a Gregorian day of 1792..1805 (29 February 1792, before the period, counts as
// none, as the command counts it).
constexpr bool Existe(const DateGreg& d) {
    return d.an >= kAnneeDeLAnI && d.an <= 1805 && d.mois >= 1 && d.mois <= 12 && d.jour >= 1 &&
           d.jour <= JoursDuMois(d.mois, d.an);
}

// Whether day `a` comes before day `b` of the same calendar.
template <typename Date>
requires std::same_as<Date, DateRep> || std::same_as<Date, DateGreg>
constexpr bool Avant(const Date& a, const Date& b) {
    return a.an != b.an ? a.an < b.an : a.mois != b.mois ? a.mois < b.mois : a.jour < b.jour;
}

// Whether `d` is a day of the converter's period.
constexpr bool Valide(const DateRep& d) {
    return Existe(d) && !Avant(kFinRep, d);
}

constexpr bool Valide(const DateGreg& d) {
    return Existe(d) && !Avant(d, kDebutGreg);
}

// The same day in the other calendar, for a day inside the period with a day its month has
// (for the Gregorian side, 22 September 1792 onwards). Past 1805 the year is 1806.
constexpr DateGreg VersGregorien(const DateRep& d) {
    int annee = AnneeOuCommence(d.an);
    // 1 January is day 90 + n of the Republican year, n its day of Nivôse, and day 122 counted
    // from 1 September.
    const int depuisSeptembre = JourDeLAnRep(d) + 32 - JourNivose(annee + 1); // 0: 1 September
    constexpr int kSeptembreADecembre = 122;
    int jourAn = depuisSeptembre - kSeptembreADecembre; // 0 for 1 January of the next year
    if (jourAn >= 0)
        ++annee;
    const std::array<int, 13>& avant = AvantLesMois(annee); // once: every conversion pays it
    if (jourAn < 0)
        jourAn = avant[tables::Index(9 - 1)] + depuisSeptembre; // the days before September
    const int mois = MoisDuJour(jourAn, avant);
    return {jourAn - avant[tables::Index(mois - 1)] + 1, mois, annee};
}

constexpr DateRep VersRepublicain(const DateGreg& d) {
    const int jourAn = d.jour - 1 + AvantMois(d.mois, d.an); // 0 for 1 January
    const int n = JourNivose(d.an);
    const int an = AnQuiCommenceEn(d.an) - 1;                  // the year under way on 1 January
    const int debutCompl = 271 - n;                            // from 1 January
    const int debutAn = debutCompl + JoursComplementaires(an); // 1 Vendémiaire
    if (jourAn >= debutAn) {
        const int jour = jourAn - debutAn;
        return {jour % 30 + 1, jour / 30 + 1, an + 1};
    }
    if (jourAn >= debutCompl)
        return {jourAn - debutCompl + 1, kComplementaire, an};
    const int jour = jourAn + n - 1; // 0 for 1 Nivôse
    return {jour % 30 + 1, jour / 30 + 4, an};
}

// Whether An `an` is the Republic's year of the Gregorian day `d` as period texts count it:
// from 22 September 1792, then from 1 January 1793 until the calendar began, and then as the
// calendar counts, from a new year that fell between 22 and 24 September.
constexpr bool AnDeLaRepublique(const DateGreg& d, int an) {
    const bool avantNouvelAn = d.mois < 9 || (d.mois == 9 && d.jour < 24);
    const bool apresNouvelAn = d.mois > 9 || (d.mois == 9 && d.jour >= 22);
    const int suivant = AnQuiCommenceEn(d.an);
    return (d.an <= 1793 && an == suivant) ||
           (d.an >= 1793 && avantNouvelAn && an == suivant - 1) ||
           (d.an >= 1794 && apresNouvelAn && an == suivant);
}

// The Gregorian year of the day `jour` of month `mois` (1..12) in the Republic's year `an`, where
// both ways the period counted that year agree on it ("21 Xbre, 1e année de la République");
// none where they do not, or where no year fits.
constexpr std::optional<int> AnneeDansLAnDeLaRepublique(int jour, int mois, int an) {
    std::optional<int> trouve;
    for (int y = kAnneeDeLAnI - 1 + an; y <= kAnneeDeLAnI + an; ++y) {
        if (!AnDeLaRepublique(DateGreg{jour, mois, y}, an))
            continue;
        if (trouve)
            return std::nullopt;
        trouve = y;
    }
    return trouve;
}

// The proleptic Gregorian calendar, any year (year 0 and those before it as astronomers count
// them): what GEDCOM and TEI dates outside the period name.

// Whether `annee` has 29 February in that calendar, 1792 included.
constexpr bool BissextileProleptique(int annee) {
    return annee % 4 == 0 && (annee % 100 != 0 || annee % 400 == 0);
}

// The days of month `mois` (1..12) of `annee` in that calendar.
constexpr int JoursDuMoisProleptique(int mois, int annee) {
    return tables::kJoursMois[tables::Index(mois - 1)] +
           (mois == 2 && BissextileProleptique(annee) ? 1 : 0);
}

// Whether `d` names a day of that calendar.
constexpr bool ExisteProleptique(const DateGreg& d) {
    return d.mois >= 1 && d.mois <= 12 && d.jour >= 1 &&
           d.jour <= JoursDuMoisProleptique(d.mois, d.an);
}

namespace tables {

// `a` / `b` rounded down, `b` > 0.
constexpr long Plancher(long a, long b) {
    return a >= 0 ? a / b : -((b - 1 - a) / b);
}

// The leap years from year 1 to `annee`, both counted; below 1, minus those from `annee` + 1 to
// year 0.
constexpr long Bissextiles(long annee) {
    return Plancher(annee, 4) - Plancher(annee, 100) + Plancher(annee, 400);
}

} // namespace tables

// The number of day `d`, a day of that calendar: 0 for 1 January 1970, as std::chrono counts,
// to compare days and count them.
constexpr long NumeroDuJour(const DateGreg& d) {
    constexpr int kAnneeDuJourZero = 1970;
    const long annees = d.an - kAnneeDuJourZero;
    const long bissextiles =
        tables::Bissextiles(d.an - 1) - tables::Bissextiles(kAnneeDuJourZero - 1);
    const int avant =
        tables::kAvantMois[BissextileProleptique(d.an) ? 1 : 0][tables::Index(d.mois - 1)];
    return 365 * annees + bissextiles + avant + d.jour - 1;
}

// The weekday of a day of that calendar in years 1..9999, 0 for Sunday; none for a day that
// does not exist.
constexpr std::optional<int> JourDeLaSemaine(const DateGreg& d) {
    if (d.an < 1 || d.an > 9999 || !ExisteProleptique(d))
        return std::nullopt;
    constexpr long kJeudi = 4; // 1 January 1970
    return static_cast<int>(((NumeroDuJour(d) + kJeudi) % 7 + 7) % 7);
}

} // namespace calendar
