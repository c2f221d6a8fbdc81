// The reader of whole GEDCOM files: encodings, line ends, records, French date values, and the
// annotated copy that gives the input back once its added lines are removed.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "document/gedcom_document.h"
#include "gedcom/fichier.h"
#include "gedcom_support.h"
#include "gedcom_values.h"
#include "text/ansel.h"
#include "text/codage.h"

using namespace calendar;

namespace {

// The texts below are UTF-8; these write the few characters they hold in each encoding by hand.
enum class Jeu { Utf8, Utf8Bom, Utf16Le, Utf16LeBom, Utf16BeBom, Ansel, Ascii, Ansi };

struct Forme {
    std::string_view utf8;
    std::string_view ansel, ansi, ascii;
    char16_t unite;
};
constexpr Forme kFormes[] = {
    {"É",
     "\xE2"
     "E",
     "\xC9", "E", 0x00C9},
    {"é",
     "\xE2"
     "e",
     "\xE9", "e", 0x00E9},
    {"è",
     "\xE1"
     "e",
     "\xE8", "e", 0x00E8},
    {"û",
     "\xE3"
     "u",
     "\xFB", "u", 0x00FB},
};

void Unite(char16_t u, bool gros, std::string& out) {
    out += gros ? static_cast<char>(u >> 8) : static_cast<char>(u & 0xFF);
    out += gros ? static_cast<char>(u & 0xFF) : static_cast<char>(u >> 8);
}

std::string Encoder(std::string_view utf8, Jeu jeu) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const Forme* forme = nullptr;
        for (const Forme& f : kFormes)
            if (utf8.substr(i, f.utf8.size()) == f.utf8)
                forme = &f;
        const bool seize = jeu == Jeu::Utf16Le || jeu == Jeu::Utf16LeBom || jeu == Jeu::Utf16BeBom;
        if (!forme && static_cast<unsigned char>(utf8[i]) >= 0x80)
            throw std::invalid_argument("no hand-made form for the text");
        if (seize) {
            Unite(forme ? forme->unite : static_cast<char16_t>(utf8[i]), jeu == Jeu::Utf16BeBom,
                  out);
        } else if (!forme || jeu == Jeu::Utf8 || jeu == Jeu::Utf8Bom) {
            out.append(forme ? forme->utf8 : utf8.substr(i, 1));
        } else {
            out.append(jeu == Jeu::Ansel  ? forme->ansel
                       : jeu == Jeu::Ansi ? forme->ansi
                                          : forme->ascii);
        }
        i += forme ? forme->utf8.size() : 1;
    }
    return out;
}

std::string_view Marque(Jeu jeu) {
    switch (jeu) {
    case Jeu::Utf8Bom:
        return "\xEF\xBB\xBF";
    case Jeu::Utf16LeBom:
        return "\xFF\xFE";
    case Jeu::Utf16BeBom:
        return "\xFE\xFF";
    default:
        return "";
    }
}

std::string_view Char(Jeu jeu) {
    switch (jeu) {
    case Jeu::Utf16Le:
    case Jeu::Utf16LeBom:
    case Jeu::Utf16BeBom:
        return "UNICODE";
    case Jeu::Ansel:
        return "ANSEL";
    case Jeu::Ascii:
        return "ASCII";
    case Jeu::Ansi:
        return "ANSI";
    default:
        return "UTF-8";
    }
}

// A file of `lignes` (UTF-8, without ends) in `jeu`, each line ended by `fin`; the last one
// too unless `finale` is false.
std::string Fichier(const std::vector<std::string>& lignes, Jeu jeu, std::string_view fin,
                    bool finale = true) {
    std::string out(Marque(jeu));
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        out += Encoder(lignes[i], jeu);
        if (finale || i + 1 < lignes.size())
            out += Encoder(fin, jeu);
    }
    return out;
}

std::vector<std::string> Court(std::string_view charset) {
    return {"0 HEAD",       "1 GEDC",
            "2 VERS 5.5.1", "1 CHAR " + std::string(charset),
            "0 @I1@ INDI",  "1 NAME Élisabeth /Vigée/",
            "1 BIRT",       "2 DATE @#DFRENCH R@ 26 MESS 2",
            "2 PLAC Paris", "0 TRLR"};
}

ErreurGedcom Erreur(std::string_view octets) {
    auto lu = LireGedcom(octets, Format::Court);
    EXPECT_TRUE(std::holds_alternative<ErreurGedcom>(lu));
    return std::holds_alternative<ErreurGedcom>(lu) ? std::get<ErreurGedcom>(lu) : ErreurGedcom{};
}

std::string Annote(std::string_view octets) {
    auto copie = AnnoterGedcom(octets);
    if (const auto* e = std::get_if<ErreurGedcom>(&copie))
        ADD_FAILURE() << "ligne " << e->ligne << " : " << e->raison;
    return std::get_if<std::string>(&copie) ? std::get<std::string>(copie) : std::string{};
}

// `copie` without each occurrence of `ajout`, and how many there were.
std::pair<std::string, int> Sans(std::string copie, const std::string& ajout) {
    int n = 0;
    for (std::size_t i; (i = copie.find(ajout)) != std::string::npos; ++n)
        copie.erase(i, ajout.size());
    return {copie, n};
}

struct Fin {
    std::string_view nom, fin;
};
constexpr Fin kFins[] = {{"LF", "\n"}, {"CR", "\r"}, {"CRLF", "\r\n"}, {"LFCR", "\n\r"}};
constexpr Jeu kJeux[] = {Jeu::Utf8,       Jeu::Utf8Bom, Jeu::Utf16Le, Jeu::Utf16LeBom,
                         Jeu::Utf16BeBom, Jeu::Ansel,   Jeu::Ascii,   Jeu::Ansi};

TEST(GedcomFichier, TheSameFileInEveryEncodingAndLineEnd) {
    for (const Jeu jeu : kJeux) {
        for (const Fin& fin : kFins) {
            SCOPED_TRACE(std::string(Char(jeu)) + " " + std::string(fin.nom) + " " +
                         std::to_string(static_cast<int>(jeu)));
            const std::string octets = Fichier(Court(Char(jeu)), jeu, fin.fin);
            EXPECT_TRUE(EstGedcom(octets));
            const GedcomLu lu = Lu(octets);
            ASSERT_EQ(lu.trouvailles.size(), 1u);
            const Trouvaille& t = lu.trouvailles[0];
            EXPECT_EQ(t.ligne, 8);
            EXPECT_EQ(t.texte, "@#DFRENCH R@ 26 MESS 2");
            EXPECT_EQ(t.reponse, "14 Juillet 1794");
            EXPECT_EQ(t.issue, Issue::Convertie);
            const std::string nom = jeu == Jeu::Ascii ? "Elisabeth Vigee" : "Élisabeth Vigée";
            EXPECT_EQ(t.ou, "Naissance d'" + nom + " (@I1@)");
            EXPECT_EQ(lu.utf8.substr(t.debut, t.longueur), t.texte);
            EXPECT_EQ(t.colonne, 8);

            const std::string ajout =
                Encoder("3 NOTE Date grégorienne : 14 juillet 1794", jeu) + Encoder(fin.fin, jeu);
            const auto [sans, n] = Sans(Annote(octets), ajout);
            EXPECT_EQ(n, 1);
            EXPECT_EQ(sans, octets);
        }
    }
}

// ANSEL bytes and the characters they stand for, from the chart the 5.5 torture test prints
// of its own bytes.
// "Où" in the words of a record: the event, the person or both spouses by name (a spouse not
// read before the family, by xref), the record's xref after; a date that is not an event's,
// by its path. Each line read by hand from the file.
TEST(GedcomFichier, SaysWhereInTheWordsOfARecord) {
    const std::string octets = "0 HEAD\n1 CHAR UTF-8\n"
                               "0 @I18@ INDI\n1 NAME Louis XVI /CAPET/\n1 DEAT\n"
                               "2 DATE @#DFRENCH R@ 1 PLUV 1\n"
                               "0 @I2@ INDI\n1 NAME \xC3\x89lisabeth /Vig\xC3\xA9"
                               "e/\n1 BIRT\n"
                               "2 DATE @#DFRENCH R@ 1 VEND 2\n1 BIRT\n2 SOUR @S1@\n3 DATA\n"
                               "4 DATE @#DFRENCH R@ 2 VEND 2\n"
                               "0 @F1@ FAM\n1 HUSB @I18@\n1 WIFE @I2@\n1 MARR\n"
                               "2 DATE @#DFRENCH R@ 3 VEND 2\n"
                               "0 @F2@ FAM\n1 HUSB @I9@\n1 DIV\n2 DATE @#DFRENCH R@ 3 VEND 3\n"
                               "0 @I9@ INDI\n1 NAME Jean /Roux/\n0 TRLR\n";
    const std::vector<std::string> attendus = {
        "D\xC3\xA9"
        "c\xC3\xA8s de Louis XVI CAPET (@I18@)",
        "Naissance d'\xC3\x89lisabeth Vig\xC3\xA9"
        "e (@I2@)",
        "@I2@ INDI.BIRT.SOUR.DATA.DATE \xC3\x89lisabeth Vig\xC3\xA9"
        "e",
        "Mariage de Louis XVI CAPET et \xC3\x89lisabeth Vig\xC3\xA9"
        "e (@F1@)",
        "Divorce de @I9@ (@F2@)",
    };
    const GedcomLu lu = Lu(octets);
    std::vector<std::string> ou;
    for (const Trouvaille& t : lu.trouvailles)
        ou.push_back(t.ou);
    EXPECT_EQ(ou, attendus);
}

TEST(GedcomAnsel, BothWays) {
    struct Paire {
        std::string_view ansel, utf8;
    };
    constexpr Paire kPaires[] = {
        {"\xA1", "Ł"},
        {"\xA5", "Æ"},
        {"\xB6", "œ"},
        {"\xB9", "£"},
        {"\xC0", "°"},
        {"\xC3", "©"},
        {"\xC5", "¿"},
        {"\xCF", "ß"},
        {"\xE2"
         "e",
         "é"},
        {"\xE1"
         "a",
         "à"},
        {"\xE3"
         "o",
         "ô"},
        {"\xE8"
         "u",
         "ü"},
        {"\xF0"
         "c",
         "ç"},
        {"\xE9"
         "S",
         "Š"},
    };
    for (const Paire& p : kPaires) {
        EXPECT_EQ(AnselVersUtf8(p.ansel), p.utf8);
        EXPECT_EQ(EnCodage(p.utf8, Codage::Ansel), p.ansel);
    }
    // A letter Windows-1252 has no single form of keeps its combining accent, after it.
    EXPECT_EQ(AnselVersUtf8("\xE2"
                            "z"),
              "z\u0301");
    EXPECT_EQ(AnselVersUtf8("\xE5"
                            "a\xE1\xE3"
                            "e"),
              "a\u0304e\u0300\u0302");
    EXPECT_EQ(AnselVersUtf8("Date \x80\xFC"), "Date \uFFFD\uFFFD");
    EXPECT_EQ(EnCodage("Date grégorienne : 14 août 1794", Codage::Ansel), "Date gr\xE2"
                                                                          "egorienne : 14 ao\xE3"
                                                                          "ut 1794");
    EXPECT_EQ(EnCodage("€ ✓", Codage::Ansel), "\xC8 ?");
}

TEST(GedcomFichier, LastLineWithoutEnd) {
    for (const Jeu jeu : {Jeu::Utf8, Jeu::Utf16LeBom}) {
        const std::string octets = Fichier(Court(Char(jeu)), jeu, "\r\n", false);
        EXPECT_EQ(Lu(octets).trouvailles.size(), 1u);
        const auto [sans, n] =
            Sans(Annote(octets), Encoder("3 NOTE Date grégorienne : 14 juillet 1794\r\n", jeu));
        EXPECT_EQ(n, 1);
        EXPECT_EQ(sans, octets);
    }
}

// The file is read in blocks of 64 KiB: a CR LF pair, a UTF-16 code unit or a line may straddle
// two of them.
TEST(GedcomFichier, LineEndsAcrossBlocks) {
    constexpr std::size_t kBloc = 65536;
    const std::string avant = "0 HEAD\r\n1 CHAR UTF-8\r\n0 @I1@ INDI\r\n1 NOTE ";
    for (const Jeu jeu : {Jeu::Utf8, Jeu::Utf16LeBom}) {
        const std::size_t largeur = jeu == Jeu::Utf8 ? 1 : 2;
        const std::size_t cible = (kBloc - Marque(jeu).size()) / largeur - avant.size();
        for (std::size_t n = cible - 3; n <= cible + 3; ++n) {
            SCOPED_TRACE(n);
            const std::string octets =
                Fichier({"0 HEAD", "1 CHAR UTF-8", "0 @I1@ INDI", "1 NOTE " + std::string(n, 'x'),
                         "1 BIRT", "2 DATE @#DFRENCH R@ 26 MESS 2", "0 TRLR"},
                        jeu, "\r\n");
            const GedcomLu lu = Lu(octets);
            ASSERT_EQ(lu.trouvailles.size(), 1u);
            EXPECT_EQ(lu.trouvailles[0].ligne, 6);
            const auto [sans, ajouts] =
                Sans(Annote(octets), Encoder("3 NOTE Date grégorienne : 14 juillet 1794\r\n", jeu));
            EXPECT_EQ(ajouts, 1);
            EXPECT_EQ(sans, octets);
        }
    }
}

TEST(GedcomFichier, MarginsBlankLinesAtSignsAndLongLines) {
    const std::string longue(70000, 'x');
    const std::string octets =
        Fichier({"0 HEAD", "1 CHAR UTF-8", "", "0 @I1@ INDI", "1 NOTE mail@@example.org " + longue,
                 "  1 BIRT", "  2 DATE @#DFRENCH R@ 26 MESS 2", "", "0 TRLR"},
                Jeu::Utf8, "\n");
    const GedcomLu lu = Lu(octets);
    ASSERT_EQ(lu.trouvailles.size(), 1u);
    EXPECT_EQ(lu.trouvailles[0].ligne, 7);
    EXPECT_EQ(lu.trouvailles[0].colonne, 10);
    EXPECT_EQ(lu.utf8.substr(lu.trouvailles[0].debut, lu.trouvailles[0].longueur),
              "@#DFRENCH R@ 26 MESS 2");
    // The added line takes the DATE line's margin.
    const auto [sans, n] = Sans(Annote(octets), "  3 NOTE Date grégorienne : 14 juillet 1794\n");
    EXPECT_EQ(n, 1);
    EXPECT_EQ(sans, octets);
}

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

TEST(GedcomFichier, FilesThatCannotBeRead) {
    struct Mauvais {
        std::string octets;
        int ligne;
        std::string_view raison;
    };
    const std::string pasGedcom =
        "ce n'est pas un fichier GEDCOM : il ne commence pas par « 0 HEAD »";
    const Mauvais cas[] = {
        {"", 0, "le fichier est vide"},
        {"Bonjour\n", 1, pasGedcom},
        {"1 HEAD\n", 1, pasGedcom},
        {std::string("\x89PNG\r\n\x1A\n\0\0", 10), 1, pasGedcom},
        {"0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\nBIRT 26 MESS 2\n", 4,
         "« BIRT 26 MESS 2 » n'est pas une ligne GEDCOM"},
        {"0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n2 DATE 1 JAN 1800\n", 4,
         "le niveau 2 suit un niveau 0"},
        {"0 HEAD\n1 CHAR IBMPC\n0 TRLR\n", 2,
         "jeu de caractères « IBMPC » inconnu (UTF-8, UNICODE, ASCII, ANSEL ou ANSI attendu)"},
    };
    for (const Mauvais& m : cas) {
        const ErreurGedcom e = Erreur(m.octets);
        EXPECT_EQ(e.ligne, m.ligne) << m.octets;
        EXPECT_EQ(e.raison, m.raison) << m.octets;
        EXPECT_TRUE(std::holds_alternative<ErreurGedcom>(AnnoterGedcom(m.octets)));
    }
    EXPECT_FALSE(EstGedcom("Bonjour"));
    EXPECT_FALSE(EstGedcom("0 HEADER"));
    EXPECT_TRUE(EstGedcom("\xEF\xBB\xBF"
                          "0 HEAD\r\n"));
}

TEST(GedcomFichier, ACutFileIsReadAsFarAsItGoes) {
    const std::string octets = Fichier(Court("UTF-8"), Jeu::Utf8, "\n");
    for (std::size_t n = 1; n < octets.size(); ++n) {
        const std::string_view debut(octets.data(), n);
        (void)LireGedcom(debut, Format::Court);
        const auto copie = AnnoterGedcom(debut);
        if (const auto* s = std::get_if<std::string>(&copie)) {
            EXPECT_EQ(Sans(*s, "3 NOTE Date grégorienne : 14 juillet 1794\n").first, debut);
        }
    }
}

TEST(GedcomFichier, ProgressAndItsStop) {
    const std::string octets = Fichier(Court("UTF-8"), Jeu::Utf8, "\n");
    std::size_t vu = 0;
    auto lu = LireGedcom(octets, Format::Court, [&](std::size_t fait, std::size_t total) {
        EXPECT_EQ(total, octets.size());
        EXPECT_LE(fait, total);
        vu = fait;
        return true;
    });
    EXPECT_TRUE(std::holds_alternative<GedcomLu>(lu));
    EXPECT_EQ(vu, octets.size());
    lu = LireGedcom(octets, Format::Court, [](std::size_t, std::size_t) { return false; });
    EXPECT_TRUE(std::holds_alternative<ErreurGedcom>(lu));
}

// The bounding days the answer in `gedcom` must hold, from the expected days of each French
// part: a span's first day and its last; a French end of a mixed span, the day on its side.
std::vector<std::string> Bornes(const ValeurPartagee& v) {
    std::vector<std::pair<std::string, std::string>> parts;
    std::string_view jours = v.jours;
    while (!jours.empty()) {
        const std::size_t fin = std::min(jours.find(" ; "), jours.size());
        const std::string_view part = jours.substr(0, fin);
        const std::size_t points = part.find("..");
        if (points == std::string_view::npos)
            parts.emplace_back(part, part);
        else
            parts.emplace_back(part.substr(0, points), part.substr(points + 2));
        jours.remove_prefix(std::min(fin + 3, jours.size()));
    }
    const std::string_view valeur = v.valeur;
    const std::size_t milieu = std::min(valeur.find(" AND "), valeur.find(" TO "));
    const bool deuxieme = milieu != std::string_view::npos &&
                          (valeur.substr(milieu).find("FRENCH") != std::string_view::npos ||
                           valeur.substr(milieu).find("_CALENDRIER") != std::string_view::npos);
    const bool premier = milieu == std::string_view::npos ||
                         valeur.substr(0, milieu).find("FRENCH") != std::string_view::npos;
    if (valeur.starts_with("FROM ") && milieu == std::string_view::npos)
        return {parts.front().first};
    if (valeur.starts_with("TO "))
        return {parts.back().second};
    if (premier && deuxieme)
        return {parts.front().first, parts.back().second};
    if (deuxieme)
        return {parts.back().second};
    if (milieu != std::string_view::npos)
        return {parts.front().first};
    return {parts.front().first, parts.back().second};
}

TEST(GedcomDate, EveryFrenchValueOfTheSharedFiles) {
    const std::string schema =
        "1 SCHMA\n2 TAG _CALENDRIER https://gedcom.io/terms/v7/cal-FRENCH_R\n"
        "2 TAG _JOUR https://gedcom.io/terms/v7/month-COMP\n";
    for (const ValeurPartagee& v : kValeursPartagees) {
        for (const std::string_view version : {"5.5", "5.5.1", "7.0"}) {
            if (v.versions != version &&
                !(v.versions.find(version) != std::string_view::npos && version != "5.5"))
                continue;
            SCOPED_TRACE(std::string(v.valeur) + " in " + std::string(version));
            const Trouvaille t = Seule(v.valeur, version, Format::Gedcom, schema);
            EXPECT_EQ(t.texte, v.valeur);
            if (!v.valide) {
                EXPECT_EQ(t.issue, Issue::Refusee) << t.reponse;
                continue;
            }
            EXPECT_NE(t.issue, Issue::Refusee) << t.reponse;
            for (const std::string& jour : Bornes(v))
                EXPECT_NE(t.reponse.find(jour), std::string::npos)
                    << t.reponse << " lacks " << jour;
            const bool sept = v.valeur.find("FRENCH_R") != std::string_view::npos;
            if (sept != (version == "7.0") || v.valeur.find("FRENCH") == std::string_view::npos) {
                EXPECT_EQ(t.issue, Issue::Avertissement) << t.reponse;
            }
        }
    }
}

std::filesystem::path Partage() {
    return std::filesystem::path(OVANTEL_SHARED_DATA) / "gedcom";
}

std::string Contenu(const std::filesystem::path& chemin) {
    std::ifstream in(chemin, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The copy without the lines this program adds, for a file whose encoding writes ASCII as ASCII.
std::pair<std::string, int> SansAjouts(const std::string& copie) {
    std::string out;
    int n = 0;
    std::size_t i = 0;
    while (i < copie.size()) {
        std::size_t fin = copie.find_first_of("\r\n", i);
        fin = fin == std::string::npos ? copie.size() : fin + 1;
        if (fin < copie.size() && (copie[fin] == '\r' || copie[fin] == '\n') &&
            copie[fin] != copie[fin - 1])
            ++fin;
        const std::string_view ligne(copie.data() + i, fin - i);
        const std::size_t espace = ligne.find(' ');
        const std::string_view reste = ligne.substr(espace + 1);
        if (espace != std::string_view::npos && (reste.starts_with("NOTE Date grégorienne : ") ||
                                                 reste.starts_with("PHRASE Date grégorienne : ")))
            ++n;
        else
            out += ligne;
        i = fin;
    }
    return {out, n};
}

TEST(GedcomPartage, EachSharedFileComesBackByteForByte) {
    if (!std::filesystem::is_directory(Partage()))
        GTEST_SKIP() << Partage() << " is not there";
    int fichiers = 0;
    for (const auto& entree : std::filesystem::recursive_directory_iterator(Partage())) {
        const std::string ext = entree.path().extension().string();
        if (ext != ".ged" && ext != ".GED")
            continue;
        SCOPED_TRACE(entree.path().string());
        ++fichiers;
        const std::string octets = Contenu(entree.path());
        EXPECT_TRUE(EstGedcom(octets));
        int converties = 0;
        for (const Trouvaille& t : Lu(octets).trouvailles)
            converties += t.issue == Issue::Convertie;
        const auto [sans, n] = SansAjouts(Annote(octets));
        EXPECT_EQ(sans, octets);
        EXPECT_LE(n, converties);
        if (converties > 0) {
            EXPECT_GT(n, 0);
        }
    }
    EXPECT_GT(fichiers, 0);
}

} // namespace

// A value the file repeats, near or far after thousands of others, is answered as it is alone,
// and each time said where it stands.
TEST(GedcomFichier, ARepeatedValueIsAnsweredAsAlone) {
    std::vector<std::string> valeurs;
    for (const char* qualificatif : {"", "ABT "})
        for (int an = 1; an <= 14; ++an)
            for (const std::string_view mois : gedcom::kMoisRep)
                for (int jour = 1; jour <= 30; ++jour)
                    valeurs.push_back(std::string(qualificatif) + "@#DFRENCH R@ " +
                                      std::to_string(jour) + " " + std::string(mois) + " " +
                                      std::to_string(an));
    for (std::size_t i = 0; i < 50; ++i)
        valeurs.push_back(valeurs[i * 97]);
    valeurs.push_back(valeurs.back());
    std::string octets = "0 HEAD\n1 GEDC\n2 VERS 5.5.1\n";
    for (std::size_t i = 0; i < valeurs.size(); ++i)
        octets += "0 @I" + std::to_string(i) + "@ INDI\n1 DEAT\n2 DATE " + valeurs[i] + "\n";
    const GedcomLu lu = Lu(octets + "0 TRLR\n", Format::Prose);
    ASSERT_EQ(lu.trouvailles.size(), valeurs.size());
    for (std::size_t i = 0; i < valeurs.size(); i += i < 10'000 ? 61 : 1) {
        const Trouvaille& t = lu.trouvailles[i];
        const std::optional<Reponse> seule = RepondreValeur(valeurs[i], Format::Prose);
        ASSERT_TRUE(seule) << valeurs[i];
        EXPECT_EQ(t.reponse, seule->texte) << valeurs[i];
        EXPECT_EQ(t.issue, seule->issue) << valeurs[i];
        EXPECT_EQ(t.jours.has_value(), seule->jours.has_value()) << valeurs[i];
        EXPECT_EQ(t.ou, "Décès (@I" + std::to_string(i) + "@)") << valeurs[i];
        EXPECT_EQ(t.ligne, int(3 * i + 6));
    }
}

// Thousands of persons, then the families that name them: each spouse by the first name read for
// that xref, one never read by the xref.
TEST(GedcomFichier, NamesEachSpouseOfThousandsByTheirRecord) {
    std::string octets = "0 HEAD\n1 CHAR UTF-8\n";
    constexpr int kPersonnes = 5000;
    for (int i = 0; i < kPersonnes; ++i)
        octets += "0 @I" + std::to_string(i) + "@ INDI\n1 NAME Nom" + std::to_string(i) +
                  " /Famille/\n1 NAME Autre /Nom/\n";
    octets += "0 @I0@ INDI\n1 NAME Doublon /Nom/\n";
    for (int i = 0; i + 1 < kPersonnes; i += 250)
        octets += "0 @F" + std::to_string(i) + "@ FAM\n1 HUSB @I" + std::to_string(i) +
                  "@\n1 WIFE @I" + std::to_string(kPersonnes - 1 - i) +
                  "@\n1 MARR\n2 DATE @#DFRENCH R@ 3 VEND 2\n";
    octets += "0 @F9@ FAM\n1 WIFE @I99999@\n1 MARR\n2 DATE @#DFRENCH R@ 3 VEND 2\n0 TRLR\n";
    const GedcomLu lu = Lu(octets);
    ASSERT_EQ(lu.trouvailles.size(), std::size_t(kPersonnes / 250 + 1));
    for (std::size_t k = 0; k + 1 < lu.trouvailles.size(); ++k) {
        const int i = int(k) * 250;
        EXPECT_EQ(lu.trouvailles[k].ou, "Mariage de Nom" + std::to_string(i) + " Famille et Nom" +
                                            std::to_string(kPersonnes - 1 - i) + " Famille (@F" +
                                            std::to_string(i) + "@)");
    }
    EXPECT_EQ(lu.trouvailles.back().ou, "Mariage de @I99999@ (@F9@)");
}
