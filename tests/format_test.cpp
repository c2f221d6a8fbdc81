#include <array>
#include <charconv>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "calendar_days.h"
#include "date/tables.h"
#include "records/day_names.h"
#include "records/format.h"
#include "support.h"

using namespace calendar;

namespace {

using namespace histoire;

constexpr std::array<std::string_view, 10> kDecade = {
    "primidi", "duodi",   "tridi",  "quartidi", "quintidi",
    "sextidi", "septidi", "octidi", "nonidi",   "décadi",
};
constexpr std::array<std::string_view, 13> kMoisRep = {
    "vendémiaire", "brumaire", "frimaire", "nivôse",    "pluviôse",  "ventôse",        "germinal",
    "floréal",     "prairial", "messidor", "thermidor", "fructidor", "complémentaire",
};
constexpr std::array<std::string_view, 12> kMoisGreg = {
    "janvier", "février", "mars",      "avril",   "mai",      "juin",
    "juillet", "août",    "septembre", "octobre", "novembre", "décembre",
};
// std::chrono::weekday's encoding, Sunday first.
constexpr std::array<std::string_view, 7> kSemaine = {
    "dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi",
};

std::string Quantieme(int jour) {
    return jour == 1 ? "1er" : std::to_string(jour);
}

// The complet line without the dedication, from day arithmetic.
std::string Attendu(sys_days day, std::string_view fete) {
    const DateRep r = RepOf(day);
    const DateGreg g = GregOf(day);
    std::string rep =
        r.mois == 13 ? (r.jour == 1 ? "1er" : std::to_string(r.jour) + "e") + " jour complémentaire"
                     : std::string(kDecade[(r.jour - 1) % 10]) + ' ' + Quantieme(r.jour) + ' ' +
                           std::string(kMoisRep[r.mois - 1]);
    rep += " an " + std::string(items::AnRep[r.an - 1]) + ", jour " + std::string(fete);
    const std::string greg = std::string(kSemaine[weekday(day).c_encoding()]) + ' ' +
                             Quantieme(g.jour) + ' ' + std::string(kMoisGreg[g.mois - 1]) + ' ' +
                             std::to_string(g.an);
    return rep + " ; " + greg;
}

TEST(Complet, EveryDayAgainstDayArithmetic) {
    int count = 0;
    for (sys_days day = kPremierJour; day <= kDernierJour; day += days{1}, ++count) {
        const noms::Fete& fete = noms::FeteDu(RepOf(day));
        const std::string want =
            Attendu(day, Cp1252ToUtf8(std::string(fete.article) + std::string(fete.nom)));
        ASSERT_EQ(Ecrire(JourOf(day, Calendrier::Republicain), Format::Complet), want);
        ASSERT_EQ(Ecrire(JourOf(day, Calendrier::Gregorien), Format::Complet), want);
    }
    EXPECT_EQ(count, 4848);
}

// Known days, whole lines: the dedications, "de l'" joined, the complementary days' capitals.
TEST(Complet, KnownDays) {
    struct Case {
        DateRep rep;
        std::string_view want;
    };
    for (const auto& [rep, want] : std::initializer_list<Case>{
             {{1, 1, 1}, "primidi 1er vendémiaire an I, jour du raisin ; samedi 22 septembre 1792"},
             {{18, 2, 8},
              "octidi 18 brumaire an VIII, jour de la dentelaire ; samedi 9 novembre 1799"},
             {{26, 10, 2}, "sextidi 26 messidor an II, jour de la sauge ; lundi 14 juillet 1794"},
             {{13, 11, 2}, "tridi 13 thermidor an II, jour de l'abricot ; jeudi 31 juillet 1794"},
             {{12, 4, 3}, "duodi 12 nivôse an III, jour de l'argile ; jeudi 1er janvier 1795"},
             {{30, 12, 2}, "décadi 30 fructidor an II, jour du panier ; mardi 16 septembre 1794"},
             {{1, 13, 2},
              "1er jour complémentaire an II, jour de la Vertu ; mercredi 17 septembre 1794"},
             {{2, 13, 3},
              "2e jour complémentaire an III, jour du Génie ; vendredi 18 septembre 1795"},
             {{3, 13, 3},
              "3e jour complémentaire an III, jour du Travail ; samedi 19 septembre 1795"},
             {{4, 13, 3},
              "4e jour complémentaire an III, jour de l'Opinion ; dimanche 20 septembre 1795"},
             {{5, 13, 3},
              "5e jour complémentaire an III, jour des Récompenses ; lundi 21 septembre 1795"},
             {{6, 13, 3},
              "6e jour complémentaire an III, jour de la Révolution ; mardi 22 septembre 1795"},
             {{10, 4, 14}, "décadi 10 nivôse an XIV, jour du fléau ; mardi 31 décembre 1805"},
         }) {
        const auto converted = Convertir(rep);
        ASSERT_TRUE(std::holds_alternative<Jour>(converted)) << want;
        EXPECT_EQ(Ecrire(std::get<Jour>(converted), Format::Complet), want);
    }
}

// Prose is the complet line's two halves without the day's names.
TEST(Prose, EveryDayAgainstDayArithmetic) {
    for (sys_days day = kPremierJour; day <= kDernierJour; day += days{1}) {
        const DateRep r = RepOf(day);
        const DateGreg g = GregOf(day);
        const std::string rep =
            r.mois == 13 ? (r.jour == 1 ? "1er" : std::to_string(r.jour) + "e") +
                               " jour complémentaire an " + std::string(items::AnRep[r.an - 1])
                         : Quantieme(r.jour) + ' ' + std::string(kMoisRep[r.mois - 1]) + " an " +
                               std::string(items::AnRep[r.an - 1]);
        const std::string greg = Quantieme(g.jour) + ' ' + std::string(kMoisGreg[g.mois - 1]) +
                                 ' ' + std::to_string(g.an);
        ASSERT_EQ(Ecrire(JourOf(day, Calendrier::Republicain), Format::Prose), greg);
        ASSERT_EQ(Ecrire(JourOf(day, Calendrier::Gregorien), Format::Prose), rep);
    }
}

// ISO 8601 for the Gregorian answer, from std::chrono's own fields; `court` for the Republican.
TEST(Iso, EveryDayAgainstChrono) {
    for (sys_days day = kPremierJour; day <= kDernierJour; day += days{1}) {
        const year_month_day ymd(day);
        char iso[16];
        std::snprintf(iso, sizeof iso, "%d-%02u-%02u", static_cast<int>(ymd.year()),
                      static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
        ASSERT_EQ(Ecrire(JourOf(day, Calendrier::Republicain), Format::Iso), iso);
        ASSERT_EQ(Ecrire(JourOf(day, Calendrier::Gregorien), Format::Iso),
                  Ecrire(JourOf(day, Calendrier::Gregorien), Format::Court));
    }
}

TEST(Formats, OneDayEachWay) {
    const Jour repDonne = JourOf(1794y / 7 / 14, Calendrier::Republicain);
    const Jour gregDonne = JourOf(1794y / 7 / 14, Calendrier::Gregorien);
    struct Case {
        Format format;
        Qualificatif qualificatif;
        std::string_view rep, greg; // the answers when given in each calendar
    };
    constexpr std::string_view complet =
        "sextidi 26 messidor an II, jour de la sauge ; lundi 14 juillet 1794";
    for (const auto& [format, qualificatif, rep, greg] : std::initializer_list<Case>{
             {Format::Court, Qualificatif::Aucun, "14 Juillet 1794", "26 Messidor II"},
             {Format::Complet, Qualificatif::Aucun, complet, complet},
             {Format::Gedcom, Qualificatif::Aucun, "14 JUL 1794", "@#DFRENCH R@ 26 MESS 2"},
             {Format::Gedcom7, Qualificatif::Aucun, "14 JUL 1794", "FRENCH_R 26 MESS 2"},
             {Format::Court, Qualificatif::Vers, "vers 14 Juillet 1794", "vers 26 Messidor II"},
             {Format::Court, Qualificatif::Calcule, "calculé 14 Juillet 1794",
              "calculé 26 Messidor II"},
             {Format::Complet, Qualificatif::Estime,
              "estimé sextidi 26 messidor an II, jour de la sauge ; lundi 14 juillet 1794",
              "estimé sextidi 26 messidor an II, jour de la sauge ; lundi 14 juillet 1794"},
             {Format::Court, Qualificatif::Avant, "avant 14 Juillet 1794", "avant 26 Messidor II"},
             {Format::Court, Qualificatif::Apres, "après 14 Juillet 1794", "après 26 Messidor II"},
             {Format::Gedcom, Qualificatif::Vers, "ABT 14 JUL 1794", "ABT @#DFRENCH R@ 26 MESS 2"},
             {Format::Gedcom, Qualificatif::Calcule, "CAL 14 JUL 1794",
              "CAL @#DFRENCH R@ 26 MESS 2"},
             {Format::Gedcom7, Qualificatif::Estime, "EST 14 JUL 1794", "EST FRENCH_R 26 MESS 2"},
             {Format::Gedcom7, Qualificatif::Avant, "BEF 14 JUL 1794", "BEF FRENCH_R 26 MESS 2"},
             {Format::Gedcom, Qualificatif::Apres, "AFT 14 JUL 1794", "AFT @#DFRENCH R@ 26 MESS 2"},
             {Format::Prose, Qualificatif::Aucun, "14 juillet 1794", "26 messidor an II"},
             {Format::Prose, Qualificatif::Vers, "vers 14 juillet 1794", "vers 26 messidor an II"},
             {Format::Iso, Qualificatif::Aucun, "1794-07-14", "26 Messidor II"},
         }) {
        EXPECT_EQ(Ecrire(repDonne, format, qualificatif), rep);
        EXPECT_EQ(Ecrire(gregDonne, format, qualificatif), greg);
    }
}

// A GEDCOM date value of one day, read by its grammar: [calendar escape] day month year.
struct Valeur {
    std::string_view calendrier;
    int jour, mois, an; // as written: day and year from 1, month as its code's index
};

std::optional<int> Entier(std::string_view s) {
    int n = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty() || s[0] == '0')
        return std::nullopt;
    return n;
}

std::optional<Valeur> Lire(std::string_view text, std::string_view calendrier,
                           std::span<const std::string_view> codes) {
    if (!calendrier.empty()) {
        if (!text.starts_with(calendrier) || text.size() <= calendrier.size() ||
            text[calendrier.size()] != ' ')
            return std::nullopt;
        text.remove_prefix(calendrier.size() + 1);
    }
    const auto first = text.find(' ');
    const auto last = text.rfind(' ');
    if (first == std::string_view::npos || first == last)
        return std::nullopt;
    const auto jour = Entier(text.substr(0, first));
    const auto an = Entier(text.substr(last + 1));
    const std::string_view code = text.substr(first + 1, last - first - 1);
    for (std::size_t m = 0; m < codes.size(); ++m)
        if (jour && an && codes[m] == code)
            return Valeur{calendrier, *jour, static_cast<int>(m), *an};
    return std::nullopt;
}

constexpr std::array<std::string_view, 12> kCodesGreg = {
    "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC",
};
constexpr std::array<std::string_view, 13> kCodesRep = {
    "VEND", "BRUM", "FRIM", "NIVO", "PLUV", "VENT", "GERM",
    "FLOR", "PRAI", "MESS", "THER", "FRUC", "COMP",
};

TEST(Gedcom, EveryDayReadsBack) {
    for (sys_days day = kPremierJour; day <= kDernierJour; day += days{1}) {
        const DateRep r = RepOf(day);
        const DateGreg g = GregOf(day);
        const std::string greg = Ecrire(JourOf(day, Calendrier::Republicain), Format::Gedcom);
        ASSERT_EQ(Ecrire(JourOf(day, Calendrier::Republicain), Format::Gedcom7), greg);
        const auto v = Lire(greg, "", kCodesGreg);
        ASSERT_TRUE(v) << greg;
        ASSERT_EQ((DateGreg{v->jour, v->mois + 1, v->an}), g) << greg;

        for (std::string_view escape : {"@#DFRENCH R@", "FRENCH_R"}) {
            const Format format = escape[0] == '@' ? Format::Gedcom : Format::Gedcom7;
            const std::string rep = Ecrire(JourOf(day, Calendrier::Gregorien), format);
            const auto w = Lire(rep, escape, kCodesRep);
            ASSERT_TRUE(w) << rep;
            ASSERT_EQ((DateRep{w->jour, w->mois + 1, w->an}), r) << rep;
        }
    }
}

} // namespace
