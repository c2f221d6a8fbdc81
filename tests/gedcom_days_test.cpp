// The days each French date value of a GEDCOM file names, against the days history gives them
// and those the shared files' expected readings list.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "calendar_days.h"
#include "gedcom_support.h"
#include "gedcom_values.h"

namespace {

using namespace calendar;
using namespace histoire;

sys_days Greg(const Jour& j) {
    return year(j.greg.an) / j.greg.mois / j.greg.jour;
}

// "2 DEC 1804"
sys_days Lu(std::string_view jour) {
    constexpr std::array<std::string_view, 12> kMois = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                        "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    const std::size_t a = jour.find(' '), b = jour.rfind(' ');
    const auto m = std::find(kMois.begin(), kMois.end(), jour.substr(a + 1, b - a - 1));
    return year(std::stoi(std::string(jour.substr(b + 1)))) /
           static_cast<unsigned>(m - kMois.begin() + 1) /
           static_cast<unsigned>(std::stoi(std::string(jour.substr(0, a))));
}

struct Jours {
    Calendrier premier, dernier; // the calendars each end is given in
    sys_days du, au;
};

TEST(GedcomJours, EachAnswerCarriesItsDays) {
    const auto rep = [](sys_days du, sys_days au) {
        return Jours{Calendrier::Republicain, Calendrier::Republicain, du, au};
    };
    const sys_days messidor = 1794y / 6 / 19, thermidor = 1794y / 7 / 19;
    struct Cas {
        std::string_view valeur;
        std::optional<Jours> jours;
    };
    for (const auto& [valeur, jours] : std::initializer_list<Cas>{
             {"@#DFRENCH R@ 26 MESS 2", rep(1794y / 7 / 14, 1794y / 7 / 14)},
             {"ABT @#DFRENCH R@ 26 MESS 2", rep(1794y / 7 / 14, 1794y / 7 / 14)},
             {"INT @#DFRENCH R@ 26 MESS 2 (la prise)", rep(1794y / 7 / 14, 1794y / 7 / 14)},
             {"@#DFRENCH R@ MESS 2", rep(messidor, thermidor - days{1})},
             {"@#DFRENCH R@ 3", rep(kNouvelAn[2], kNouvelAn[3] - days{1})},
             {"@#DFRENCH R@ 14", rep(kNouvelAn[13], kDernierJour)},
             {"BET @#DFRENCH R@ 1 VEND 2 AND @#DFRENCH R@ 5 VEND 2",
              rep(kNouvelAn[1], kNouvelAn[1] + days{4})},
             {"FROM @#DFRENCH R@ MESS 2 TO @#DFRENCH R@ THER 2",
              rep(messidor, thermidor + days{29})},
             // one end alone: the days of that end
             {"FROM @#DFRENCH R@ MESS 2", rep(messidor, thermidor - days{1})},
             {"TO @#DFRENCH R@ MESS 2", rep(messidor, thermidor - days{1})},
             // a span with one French end: the whole span when the other end is of the period
             {"BET @#DFRENCH R@ 1 VEND 2 AND 1 JAN 1794",
              Jours{Calendrier::Republicain, Calendrier::Gregorien, kNouvelAn[1], 1794y / 1 / 1}},
             {"FROM NOV 1793 TO @#DFRENCH R@ 5 VEND 3",
              Jours{Calendrier::Gregorien, Calendrier::Republicain, 1793y / 11 / 1,
                    kNouvelAn[2] + days{4}}},
             {"FROM @#DJULIAN@ 1700 TO @#DFRENCH R@ MESS 2", rep(messidor, thermidor - days{1})},
             {"BET @#DFRENCH R@ 1 VEND 2 AND 12 OCT 1950", rep(kNouvelAn[1], kNouvelAn[1])},
             // warnings name the days they were read as
             {"11 NIVO 0006", rep(1797y / 12 / 31, 1797y / 12 / 31)},
             {"FRENCH_R 26 MESS 2", rep(1794y / 7 / 14, 1794y / 7 / 14)},
             // refused: no days
             {"@#DFRENCH R@ 31 VENT 2", std::nullopt},
             {"@#DFRENCH R@ 11 NIVO 14", std::nullopt},
             {"BET @#DFRENCH R@ 5 VEND 2 AND @#DFRENCH R@ 1 VEND 2", std::nullopt},
             {"BET @#DFRENCH R@ 31 VENT 2 AND 1 JAN 1794", std::nullopt},
             {"FROM @#DFRENCH R@ 15", std::nullopt},
         }) {
        const Trouvaille t = Seule(valeur);
        ASSERT_EQ(t.jours.has_value(), jours.has_value()) << valeur << ": " << t.reponse;
        if (!jours)
            continue;
        EXPECT_EQ(Greg(t.jours->premier), jours->du) << valeur;
        EXPECT_EQ(Greg(t.jours->dernier), jours->au) << valeur;
        // both calendars of each end are the same day
        EXPECT_EQ(t.jours->premier, JourOf(jours->du, jours->premier)) << valeur;
        EXPECT_EQ(t.jours->dernier, JourOf(jours->au, jours->dernier)) << valeur;
    }
}

// A span with one French end: the other end written as the format writes a Gregorian day
// (`court` with its month's capital, of any year), and a span that ends
// before it starts is a warning, which gets no line in the annotated copy.
TEST(GedcomReponses, SpansWithOneFrenchEnd) {
    constexpr std::string_view kAvant =
        "Avertissement : la seconde date vient avant la première ; lue en républicain : ";
    struct Cas {
        std::string_view valeur;
        Format format;
        std::string reponse;
        Issue issue = Issue::Convertie;
    };
    for (const Cas& c : std::initializer_list<Cas>{
             {"BET @#DFRENCH R@ 1 VEND 2 AND 12 OCT 1950", Format::Prose,
              "du 22 septembre 1793 au 12 octobre 1950"},
             {"FROM JUL 1790 TO @#DFRENCH R@ 5 VEND 2", Format::Prose,
              "de juillet 1790 au 26 septembre 1793"},
             {"FROM AUG 1790 TO @#DFRENCH R@ 5 VEND 2", Format::Prose,
              "d'août 1790 au 26 septembre 1793"},
             {"BET 1 JAN 1790 AND @#DFRENCH R@ 5 VEND 2", Format::Complet,
              "du 1er janvier 1790 au quintidi 5 vendémiaire an II, jour du cheval ; jeudi 26 "
              "septembre 1793"},
             {"BET @#DFRENCH R@ 1 VEND 2 AND @#DJULIAN@ 1 JAN 1794", Format::Prose,
              "du 22 septembre 1793 au @#DJULIAN@ 1 JAN 1794"},
             {"BET 12 OCT 1950 AND @#DFRENCH R@ 3", Format::Prose,
              std::string(kAvant) + "du 12 octobre 1950 au 22 septembre 1795",
              Issue::Avertissement},
             {"FROM @#DFRENCH R@ 1 VEND 2 TO AUG 1793", Format::Court,
              std::string(kAvant) + "22 Septembre 1793 – Août 1793", Issue::Avertissement},
             {"BET @#DFRENCH R@ 1 VEND 2 AND 22 SEP 1793", Format::Court,
              "22 Septembre 1793 – 22 Septembre 1793"},
             {"FROM @#DFRENCH R@ 1 VEND 1 TO 14 JUL 1794", Format::Court,
              "22 Septembre 1792 – 14 Juillet 1794"},
             {"FROM 1 JAN 1790 TO @#DFRENCH R@ 5 VEND 2", Format::Court,
              "1 Janvier 1790 – 26 Septembre 1793"},
             {"BET @#DFRENCH R@ 1 VEND 2 AND 1950", Format::Court, "22 Septembre 1793 – 1950"},
             {"BET @#DFRENCH R@ 1 VEND 2 AND @#DJULIAN@ 1 JAN 1794", Format::Court,
              "22 Septembre 1793 – @#DJULIAN@ 1 JAN 1794"},
         }) {
        const Trouvaille t = Seule(c.valeur, "5.5.1", c.format);
        EXPECT_EQ(t.reponse, c.reponse) << c.valeur;
        EXPECT_EQ(t.issue, c.issue) << c.valeur;
    }
    const std::string ordre = "0 HEAD\n1 GEDC\n2 VERS 5.5.1\n0 @I1@ INDI\n1 BIRT\n2 DATE BET 12 "
                              "OCT 1950 AND @#DFRENCH R@ 3\n0 TRLR\n";
    const auto copie = AnnoterGedcom(ordre);
    ASSERT_TRUE(std::holds_alternative<std::string>(copie));
    EXPECT_EQ(std::get<std::string>(copie), ordre);
}

// Every valid French value of the shared files names the days their expected readings give:
// those of its French parts, within a span whose other end is of the period.
TEST(GedcomJours, TheSharedFilesValues) {
    const std::string schema =
        "1 SCHMA\n2 TAG _CALENDRIER https://gedcom.io/terms/v7/cal-FRENCH_R\n"
        "2 TAG _JOUR https://gedcom.io/terms/v7/month-COMP\n";
    for (const ValeurPartagee& v : kValeursPartagees) {
        if (!v.valide)
            continue;
        const std::string_view version = v.versions.substr(0, v.versions.find(','));
        SCOPED_TRACE(std::string(v.valeur) + " in " + std::string(version));
        const Trouvaille t = Seule(v.valeur, version, Format::Gedcom, schema);
        ASSERT_TRUE(t.jours) << t.reponse;
        const std::string_view jours = v.jours;
        const sys_days du = Lu(jours.substr(0, std::min(jours.find(".."), jours.find(" ; "))));
        std::string_view fin = jours;
        for (const std::string_view entre : {" ; ", ".."})
            if (const std::size_t k = fin.rfind(entre); k != std::string_view::npos)
                fin.remove_prefix(k + entre.size());
        const sys_days au = Lu(fin);
        const std::size_t milieu = std::min(v.valeur.find(" AND "), v.valeur.find(" TO "));
        const bool melangee =
            milieu != std::string_view::npos &&
            (v.valeur.substr(0, milieu).find("FRENCH") == std::string_view::npos) !=
                (v.valeur.substr(milieu).find("FRENCH") == std::string_view::npos);
        if (melangee) {
            EXPECT_LE(Greg(t.jours->premier), du);
            EXPECT_GE(Greg(t.jours->dernier), au);
        } else {
            EXPECT_EQ(Greg(t.jours->premier), du);
            EXPECT_EQ(Greg(t.jours->dernier), au);
        }
    }
}

} // namespace
