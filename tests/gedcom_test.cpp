// The reader of whole GEDCOM files: encodings, line ends, records, and files it cannot read whole.

#include "gedcom_files.h"

using namespace calendar;
using namespace gedcom_essais;

namespace {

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
