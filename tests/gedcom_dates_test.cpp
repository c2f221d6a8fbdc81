// GEDCOM's French date values: days refused, qualifiers and spans, warnings, annotated lines.

#include "gedcom_files.h"

using namespace calendar;
using namespace gedcom_essais;

namespace {

// `value` as the only DATE of a file of `version`, its answer in `format`.
struct Cas {
    std::string_view valeur;
    std::string_view reponse;
    Issue issue;
};

TEST(GedcomDate, DaysThatDoNotExistOrLieOutsideThePeriod) {
    constexpr std::string_view kSaisie =
        "Erreur de saisie: La date saisie ne se situe pas dans la période de validité du "
        "calendrier républicain ou l'un des champs n'est pas valide";
    const Cas cas[] = {
        {"@#DFRENCH R@ 31 VENT 2", kSaisie, Issue::Refusee},
        {"@#DFRENCH R@ 6 COMP 2",
         "Erreur de date: Cette année n'a comporté que 5 jours "
         "complémentaires",
         Issue::Refusee},
        {"@#DFRENCH R@ 11 NIVO 14",
         "Date limite: Le calendrier républicain a cessé d'exister "
         "le 1er Janvier 1806 (11 Nivôse An XIV)",
         Issue::Refusee},
        {"@#DFRENCH R@ 1 VEND 15", kSaisie, Issue::Refusee},
        {"@#DFRENCH R@ 6 COMP 3", "22 Septembre 1795", Issue::Convertie},
        {"@#DFRENCH R@ 10 NIVO 14", "31 Décembre 1805", Issue::Convertie},
    };
    for (const Cas& c : cas) {
        const Trouvaille t = Seule(c.valeur);
        EXPECT_EQ(t.reponse, c.reponse) << c.valeur;
        EXPECT_EQ(t.issue, c.issue) << c.valeur;
    }
}

TEST(GedcomDate, QualifiersRangesAndPhrases) {
    const Cas cas[] = {
        {"ABT @#DFRENCH R@ 26 MESS 2", "vers 14 Juillet 1794", Issue::Convertie},
        {"CAL @#DFRENCH R@ 26 MESS 2", "calculé 14 Juillet 1794", Issue::Convertie},
        {"EST @#DFRENCH R@ 26 MESS 2", "estimé 14 Juillet 1794", Issue::Convertie},
        {"BEF @#DFRENCH R@ 26 MESS 2", "avant 14 Juillet 1794", Issue::Convertie},
        {"AFT @#DFRENCH R@ 26 MESS 2", "après 14 Juillet 1794", Issue::Convertie},
        {"INT @#DFRENCH R@ 26 MESS 2 (la prise de la Bastille)", "14 Juillet 1794",
         Issue::Convertie},
        {"@#DFRENCH R@ MESS 2", "19 Juin 1794 – 18 Juillet 1794", Issue::Convertie},
        {"BET @#DFRENCH R@ 1 VEND 2 AND @#DFRENCH R@ 5 VEND 2",
         "22 Septembre 1793 – 26 Septembre 1793", Issue::Convertie},
        {"FROM @#DFRENCH R@ MESS 2 TO @#DFRENCH R@ THER 2", "19 Juin 1794 – 17 Août 1794",
         Issue::Convertie},
        {"BET @#DFRENCH R@ 5 VEND 2 AND @#DFRENCH R@ 1 VEND 2",
         "Lecture: la seconde date vient avant la première", Issue::Refusee},
        // A span with one French end: that end's bounding day, the other as `court` writes a
        // Gregorian day, or as written in another calendar.
        {"BET @#DFRENCH R@ 1 VEND 2 AND 1 JAN 1794", "22 Septembre 1793 – 1 Janvier 1794",
         Issue::Convertie},
        {"FROM @#DJULIAN@ 1700 TO @#DFRENCH R@ MESS 2", "@#DJULIAN@ 1700 – 18 Juillet 1794",
         Issue::Convertie},
        {"FROM @#DFRENCH R@ MESS 2", "à partir du 19 Juin 1794", Issue::Convertie},
        {"TO @#DFRENCH R@ MESS 2", "jusqu'au 18 Juillet 1794", Issue::Convertie},
        {"BET @#DFRENCH R@ 31 VENT 2 AND 1 JAN 1794",
         "Erreur de saisie: La date saisie ne se situe pas dans la période de validité du "
         "calendrier républicain ou l'un des champs n'est pas valide",
         Issue::Refusee},
    };
    for (const Cas& c : cas) {
        const Trouvaille t = Seule(c.valeur);
        EXPECT_EQ(t.texte, c.valeur);
        EXPECT_EQ(t.reponse, c.reponse) << c.valeur;
        EXPECT_EQ(t.issue, c.issue) << c.valeur;
    }
    EXPECT_EQ(Seule("BET @#DFRENCH R@ 1 VEND 2 AND 1 JAN 1794", "5.5.1", Format::Gedcom).reponse,
              "BET 22 SEP 1793 AND 1 JAN 1794");
    EXPECT_EQ(Seule("FROM FRENCH_R MESS 2", "7.0", Format::Gedcom7).reponse, "FROM 19 JUN 1794");
    EXPECT_EQ(Seule("BET @#DFRENCH R@ 1 VEND 2 AND 1 JAN 1794", "5.5.1", Format::Prose).reponse,
              "du 22 septembre 1793 au 1er janvier 1794");
}

TEST(GedcomDate, WarningsRatherThanAnswers) {
    const Cas cas[] = {
        {"11 NIVO 0006",
         "Avertissement : mois républicain sans « @#DFRENCH R@ » : GEDCOM y lit une date "
         "grégorienne ; lue en républicain : 31 Décembre 1797",
         Issue::Avertissement},
        {"FRENCH_R 26 MESS 2",
         "Avertissement : « FRENCH_R » est l'écriture de GEDCOM 7 ; un fichier GEDCOM 5.5.1 "
         "écrit « @#DFRENCH R@ » ; lue en républicain : 14 Juillet 1794",
         Issue::Avertissement},
        {"@#DFRENCH R@ 26 MESS 2 B.C.",
         "Avertissement : une date républicaine n'a pas d'ère « B.C. » ; lue en républicain : "
         "14 Juillet 1794",
         Issue::Avertissement},
        {"FRENCH_R 31 VENT 2",
         "Erreur de saisie: La date saisie ne se situe pas dans la période de validité du "
         "calendrier républicain ou l'un des champs n'est pas valide",
         Issue::Refusee},
    };
    for (const Cas& c : cas) {
        const Trouvaille t = Seule(c.valeur);
        EXPECT_EQ(t.reponse, c.reponse) << c.valeur;
        EXPECT_EQ(t.issue, c.issue) << c.valeur;
    }
    EXPECT_EQ(Seule("@#DFRENCH R@ 26 MESS 2", "7.0").issue, Issue::Avertissement);
    EXPECT_EQ(Seule("FRENCH_R 26 MESS 2", "7.0").issue, Issue::Convertie);
    EXPECT_EQ(Seule("26 MESS 2", "7.0").issue, Issue::Avertissement);
}

TEST(GedcomDate, OtherCalendarsAreNotListed) {
    const std::string octets =
        "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 BIRT\n2 DATE 14 JUL 1794\n1 DEAT\n2 DATE "
        "@#DJULIAN@ 1 VEND 1700\n1 BURI\n2 DATE @#DHEBREW@ 1 TSH 5555\n1 EVEN\n2 DATE (vers "
        "VEND)\n0 TRLR\n";
    EXPECT_TRUE(Lu(octets).trouvailles.empty());
}

TEST(GedcomDate, ExtensionCalendarAndMonthThroughTheSchema) {
    const std::string tete = "1 SCHMA\n2 TAG _CAL https://gedcom.io/terms/v7/cal-FRENCH_R\n2 TAG "
                             "_M https://gedcom.io/terms/v7/month-MESS\n";
    const Trouvaille t = Seule("BET _CAL 1 _M 2 AND FRENCH_R 26 _M 2", "7.0", Format::Court, tete);
    EXPECT_EQ(t.reponse, "19 Juin 1794 – 14 Juillet 1794");
    EXPECT_EQ(t.issue, Issue::Convertie);
    EXPECT_TRUE(Lu("0 HEAD\n1 GEDC\n2 VERS 7.0\n0 @I1@ INDI\n1 BIRT\n2 DATE _CAL 1 _M 2\n0 TRLR\n")
                    .trouvailles.empty());
}

TEST(GedcomAnnotation, PhraseInSevenNoteInFive) {
    const std::string sept =
        "0 HEAD\n1 GEDC\n2 VERS 7.0\n0 @I1@ INDI\n1 BIRT\n2 DATE FRENCH_R 26 MESS 2\n3 TIME "
        "12:00\n1 DEAT\n2 DATE FRENCH_R 1 VEND 3\n3 PHRASE le premier jour de l'an III\n0 TRLR\n";
    EXPECT_EQ(Annote(sept), "0 HEAD\n1 GEDC\n2 VERS 7.0\n0 @I1@ INDI\n1 BIRT\n2 DATE FRENCH_R 26 "
                            "MESS 2\n3 PHRASE Date grégorienne : 14 juillet 1794\n3 TIME "
                            "12:00\n1 DEAT\n2 DATE FRENCH_R 1 VEND 3\n3 PHRASE le premier jour "
                            "de l'an III\n0 TRLR\n");
    const std::string cinq = "0 HEAD\n1 GEDC\n2 VERS 5.5.1\n0 @I1@ INDI\n1 BIRT\n2 DATE "
                             "BET @#DFRENCH R@ 1 VEND 2 AND @#DFRENCH R@ 5 VEND 2\n0 TRLR\n";
    const std::string copie = Annote(cinq);
    EXPECT_EQ(copie, "0 HEAD\n1 GEDC\n2 VERS 5.5.1\n0 @I1@ INDI\n1 BIRT\n2 DATE BET @#DFRENCH "
                     "R@ 1 VEND 2 AND @#DFRENCH R@ 5 VEND 2\n3 NOTE Date grégorienne : du 22 "
                     "septembre 1793 au 26 septembre 1793\n0 TRLR\n");
    EXPECT_EQ(Annote(copie), copie); // a copy annotated again gets nothing more
}

TEST(GedcomAnnotation, OnlyValidFrenchDatesGetALine) {
    const std::string octets = "0 HEAD\n1 GEDC\n2 VERS 5.5\n0 @I1@ INDI\n1 BIRT\n2 DATE "
                               "@#DFRENCH R@ 31 VENT 2\n1 DEAT\n2 DATE 11 NIVO 0006\n1 BURI\n"
                               "2 DATE 14 JUL 1794\n0 TRLR\n";
    EXPECT_EQ(Annote(octets), octets);
}

TEST(GedcomAnnotation, ContinuationLinesAroundADate) {
    const std::string octets =
        "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NOTE avant\n2 CONC  la date\n"
        "2 CONT seconde ligne\n1 BIRT\n2 DATE @#DFRENCH R@ 26\n3 CONC  MESS 2\n"
        "2 NOTE après\n3 CONT la date\n0 TRLR\n";
    const GedcomLu lu = Lu(octets);
    ASSERT_EQ(lu.trouvailles.size(), 1u);
    EXPECT_EQ(lu.trouvailles[0].ligne, 8);
    EXPECT_EQ(lu.trouvailles[0].texte, "@#DFRENCH R@ 26 MESS 2");
    EXPECT_EQ(lu.trouvailles[0].reponse, "14 Juillet 1794");
    EXPECT_EQ(Annote(octets),
              "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NOTE avant\n2 CONC  la date\n"
              "2 CONT seconde ligne\n1 BIRT\n2 DATE @#DFRENCH R@ 26\n3 CONC  MESS 2\n"
              "3 NOTE Date grégorienne : 14 juillet 1794\n"
              "2 NOTE après\n3 CONT la date\n0 TRLR\n");
}

} // namespace
