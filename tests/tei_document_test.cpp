// The TEI and table readers fed in blocks of every small size: what they find and the bytes they
// copy are the same wherever the blocks are cut, and the lines and columns counted are XML's.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "table/csv.h"
#include "table/table_reading.h"
#include "tei/line_count.h"
#include "tei/tei_document.h"

namespace {

using namespace calendar;

// A reader of `octets` that gives at most `pas` bytes a call.
LireOctets Par(std::string_view octets, std::size_t pas) {
    return [octets, pas, lu = std::size_t{0}](char* t, std::size_t n) mutable {
        const std::size_t k = std::min({n, pas, octets.size() - lu});
        std::copy_n(octets.data() + lu, k, t);
        lu += k;
        return k;
    };
}

// Markup, an entity, CDATA, a comment and CRLF line ends about the dates, and a header to fill.
constexpr std::string_view kPiece =
    "<?xml version='1.0'?>\r\n<!DOCTYPE TEI [<!ENTITY m \"messidor\">]>\r\n"
    "<TEI><teiHeader><profileDesc>\r\n  </profileDesc></teiHeader><text>\r\n"
    "<p>Le <date when=\"1794-07-15\">26 &m; an II</date>, <!-- 27 messidor an II -->"
    "le 3 thermidor an II, <![CDATA[le 4 thermidor an II]]>.</p>\r\n"
    "<event><desc>le 5\r\nthermidor an II</desc></event></text></TEI>\r\n";

struct Copie {
    std::vector<std::string> lignes; // LIGNE COLONNE TEXTE ÉTAT
    std::string octets;
};

Copie Annoter(std::size_t pas, OptionsTei options) {
    Copie c;
    const auto erreur = AnnoterTei(
        Par(kPiece, pas),
        [&c](std::string_view o) {
            c.octets.append(o);
            return true;
        },
        options,
        [&c](TrouvailleTei&& f) {
            c.lignes.push_back(std::to_string(f.trouvaille.ligne) + ' ' +
                               std::to_string(f.trouvaille.colonne) + ' ' + f.trouvaille.texte +
                               ' ' + f.etat);
        });
    EXPECT_FALSE(erreur) << erreur->raison;
    return c;
}

TEST(Tei, EveryCutOfTheBlocksGivesTheSameCopy) {
    const OptionsTei options{.baliser = true, .corriger = true};
    const Copie entiere = Annoter(kPiece.size(), options);
    const std::vector<std::string> lignes = {
        "5 31 26 messidor an II Désaccord : when=\"1794-07-15\", le texte dit le 14 juillet 1794",
        "5 81 3 thermidor an II Non balisée",
        "5 112 4 thermidor an II Non balisée",
        "6 17 5 thermidor an II Sans attribut",
    };
    EXPECT_EQ(entiere.lignes, lignes);
    EXPECT_NE(entiere.octets.find("<date when=\"1794-07-14\" when-custom=\"02-10-26\" "
                                  "datingMethod=\"#republicain\">26 &m; an II</date>"),
              std::string::npos);
    EXPECT_NE(entiere.octets.find("le <date when=\"1794-07-21\" when-custom=\"02-11-03\" "
                                  "datingMethod=\"#republicain\">3 thermidor an II</date>, "),
              std::string::npos);
    EXPECT_NE(entiere.octets.find("<![CDATA[le 4 thermidor an II]]>"), std::string::npos);
    EXPECT_NE(entiere.octets.find("<event when=\"1794-07-23\" when-custom=\"02-11-05\""),
              std::string::npos);
    EXPECT_NE(entiere.octets.find("</calendarDesc>\r\n  </profileDesc>"), std::string::npos);
    for (std::size_t pas = 1; pas <= 16; ++pas) {
        const Copie c = Annoter(pas, options);
        EXPECT_EQ(c.lignes, entiere.lignes) << pas;
        EXPECT_EQ(c.octets, entiere.octets) << pas;
    }
}

// A day that takes its year from the text around names the line of the finding it took it
// from as the file counts it, past a comment of several lines and the markup.
TEST(Tei, AYearTakenNamesTheFilesLine) {
    constexpr std::string_view kLettre =
        "<?xml version='1.0'?>\n<!-- une note\nde trois\nlignes -->\n<TEI><text><body>\n"
        "<p>La pièce fut jouée le 29 floréal an XII.</p>\n"
        "<p>On a essayé de la jouer le 29 floréal dernier.</p>\n</body></text></TEI>\n";
    std::vector<std::string> vues;
    const auto erreur = ParcourirTei(Par(kLettre, 7), Format::Court, [&vues](TrouvailleTei&& f) {
        vues.push_back(std::to_string(f.trouvaille.ligne) + ' ' + f.trouvaille.reponse);
    });
    ASSERT_FALSE(erreur) << erreur->raison;
    EXPECT_EQ(vues,
              (std::vector<std::string>{
                  "6 19 Mai 1804",
                  "7 Avertissement : année prise du 29 floréal an XII, ligne 6 ; 19 Mai 1804"}));
}

TEST(Tei, MalformedWhereverTheBlocksEnd) {
    constexpr std::string_view mal = "<TEI>\n<p>le 26 messidor an II</TEI>\n";
    for (std::size_t pas : {std::size_t{1}, std::size_t{5}, mal.size()}) {
        const auto e = ParcourirTei(Par(mal, pas), Format::Court, [](TrouvailleTei&&) {});
        ASSERT_TRUE(e);
        EXPECT_EQ(e->ligne, 2u);
    }
}

// Lines and columns as XML counts them, from a table of files: the place of the byte at `octet`.
TEST(Lignes, LineEndsMarksAndCharacters) {
    using calendar::Codage;
    struct Case {
        std::string_view octets;
        Codage codage;
        std::uint64_t octet, ligne, colonne;
    };
    using namespace std::string_view_literals;
    for (const auto& [octets, codage, octet, ligne, colonne] : std::initializer_list<Case>{
             {"ab\ncd", Codage::Utf8, 4, 2, 2},
             {"ab\r\ncd", Codage::Utf8, 5, 2, 2},
             {"ab\rcd", Codage::Utf8, 4, 2, 2},
             {"a\r\rb", Codage::Utf8, 3, 3, 1},
             {"a\n\r\nb", Codage::Utf8, 4, 3, 1},
             {"\xEF\xBB\xBF"
              "ab",
              Codage::Utf8, 4, 1, 2},
             {"é\xE2\x80\x99x", Codage::Utf8, 5, 1, 3},
             {"\xE9\x92x", Codage::Ascii, 2, 1, 3},
             {"\xFF\xFE"
              "a\0\n\0b\0"sv,
              Codage::Utf16Le, 6, 2, 1},
             {"\xFE\xFF\0a\xD8\x3D\xDE\x00\0b"sv, Codage::Utf16Be, 8, 1, 3},
         }) {
        tei::Lignes lignes;
        lignes.Encoder(codage);
        // Given a byte at a time, and asked about on the way.
        for (std::size_t i = 0; i < octets.size(); ++i) {
            lignes.Ajouter(octets.substr(i, 1));
            if (i + 1 < octet)
                lignes.Ou(i / 2);
        }
        EXPECT_EQ(lignes.Ou(octet), std::make_pair(ligne, colonne))
            << testing::PrintToString(octets);
    }
}

// Records cut anywhere: a line end in quotes is no record's end. In UTF-16 too, by its code
// units, the bytes of one of which ("∊", U+220A) are those of a line end and a quote.
TEST(Csv, RecordsWhereverTheBlocksEnd) {
    const std::vector<std::string> voulus = {"a;\"b\r\n\"\"c\"\"\"\r\n", "d;e\xE2\x88\x8A\n",
                                             "\"f;g\""};
    for (const Codage codage : {Codage::Utf8, Codage::Utf16Le, Codage::Utf16Be}) {
        std::string table;
        std::vector<std::string> attendus;
        for (const std::string& v : voulus) {
            attendus.push_back(EnCodage(v, codage));
            table += attendus.back();
        }
        for (std::size_t pas = 1; pas <= table.size(); ++pas) {
            Enregistrements e(codage);
            std::vector<std::string> lus;
            std::string r;
            for (std::size_t i = 0; i < table.size(); i += pas) {
                e.Ajouter(std::string_view(table).substr(i, pas));
                while (e.Suivant(r, false))
                    lus.push_back(r);
            }
            while (e.Suivant(r, true))
                lus.push_back(r);
            EXPECT_EQ(lus, attendus) << pas;
        }
    }
    const auto champs = Champs(voulus[0], ';');
    ASSERT_EQ(champs.size(), 2u);
    EXPECT_EQ(Valeur(voulus[0], champs[1]), "b\r\n\"c\"");
    EXPECT_EQ(EnChamp("b\r\n\"c\"", ';'), "\"b\r\n\"\"c\"\"\"");
    EXPECT_EQ(EnChamp("b,c", ';'), "b,c");
}

// A record of a table in UTF-16 gets its cells in UTF-16; half a code unit at the table's end,
// past the bytes its encoding is known from, stays as it is.
TEST(Csv, ConvertsARecordInUtf16) {
    PlanTableau plan;
    plan.separateur = '\t';
    plan.colonne = 1;
    for (const Codage codage : {Codage::Utf16Le, Codage::Utf16Be}) {
        ConversionTableau conversion(plan, codage, Format::Iso);
        bool refus = false;
        const std::string jean = EnCodage("Jean\t26 messidor an II", codage);
        EXPECT_EQ(conversion.Convertir(jean + EnCodage("\r\n", codage), false, refus),
                  EnCodage("Jean\t26 messidor an II\t1794-07-14\t\r\n", codage));
        const std::string coupe = jean + "A";
        EXPECT_EQ(conversion.Convertir(coupe, false, refus).substr(0, coupe.size()), coupe);
    }
}

// A table's date cells where the file has them: after a field holding a line end, in quotes,
// in UTF-8 and in Windows-1252, whose columns count characters and whose text is shown in UTF-8.
TEST(Csv, PlacesEachDateCellOnItsLineAndColumn) {
    const std::string utf8 = "Nom;Note;Date\r\nJean;\"deux\r\nlignes\";26 messidor an II\r\n"
                             "Mari\xC3\xA9;;\"31 vent\xC3\xB4se an II\"\r\nLuc;;\r\n";
    const std::string cp1252 = "Nom;Note;Date\r\nJean;\"deux\r\nlignes\";26 messidor an II\r\n"
                               "Mari\xE9;;\"31 vent\xF4se an II\"\r\nLuc;;\r\n";
    for (const std::string& table : {utf8, cp1252}) {
        const auto lu = std::get<TableauLu>(LireTableau(table, std::nullopt, Format::Iso));
        EXPECT_EQ(lu.utf8, utf8);
        ASSERT_EQ(lu.trouvailles.size(), 2u);
        const Trouvaille &a = lu.trouvailles[0], &b = lu.trouvailles[1];
        EXPECT_EQ(std::pair(a.ligne, a.colonne), std::pair(3, 9)); // lignes";|26
        EXPECT_EQ(std::pair(b.ligne, b.colonne), std::pair(4, 9)); // Marié;;"|31
        EXPECT_EQ(lu.utf8.substr(a.debut, a.longueur), "26 messidor an II");
        EXPECT_EQ(lu.utf8.substr(b.debut, b.longueur), "31 vent\xC3\xB4se an II");
        EXPECT_EQ(lu.reponses, (std::vector<std::string>{"1794-07-14", ""}));
        EXPECT_EQ(b.issue, Issue::Refusee);
    }
    EXPECT_EQ(
        std::get<std::string>(LireTableau("Date\n\"26 messidor\n", std::nullopt, Format::Iso)),
        "tableau mal formé : le guillemet ouvert ligne 2 n'est jamais fermé");
}

} // namespace
