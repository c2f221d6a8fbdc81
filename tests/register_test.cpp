// The finder of dates over register extracts: every date and nothing else, in any blocks,
// lines and encodings, and the annotated copy.

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "document/finder.h"
#include "document/read_text.h"
#include "document/text_document.h"
#include "document_cases.h"
#include "text/codage.h"
#include "text/text.h"

namespace {

using namespace document_cases;

// Where `extrait` first stands in `texte`: its line and column, 1-based, in characters.
std::pair<int, int> Position(std::string_view texte, std::string_view extrait) {
    const std::size_t at = texte.find(extrait);
    if (at == std::string_view::npos)
        return {0, 0}; // no finding stands there
    int ligne = 1, colonne = 1;
    for (std::size_t i = 0; i < at; ++i) {
        if (texte[i] == '\n')
            ++ligne, colonne = 1;
        else if ((static_cast<unsigned char>(texte[i]) & 0xC0) != 0x80)
            ++colonne;
    }
    return {ligne, colonne};
}

// Each run of blanks as one space.
std::string Replie(std::string_view t) {
    std::string out;
    for (char c : t) {
        const bool blanc = c == ' ' || c == '\n' || c == '\r' || c == '\t';
        if (!blanc)
            out += c;
        else if (!out.empty() && out.back() != ' ')
            out += ' ';
    }
    return out;
}

// Paragraphs written for the test as registers and history pages word them, with the false
// friends of dates among them.
constexpr std::string_view kRegistre =
    "L'an deux de la République française une et indivisible, le vingt-six messidor, à dix\n"
    "heures du matin, par-devant nous officier public est comparu au Champ-de-Mars le citoyen\n"
    "Pierre Lenoir, âgé de vingt-six ans et deux mois, lequel nous a déclaré que Marie sa femme\n"
    "est accouchée le 24 messidor an II d'un enfant mâle. Fait à sept heures du matin.\n"
    "\n"
    "Germinal, le roman, parut bien plus tard ; en mai 1968 on le lisait encore (tome II) ; le "
    "décret du 4 frimaire an I1? est illisible.\n"
    "Le mois de mars fut froid ; l'an 2000 est loin ; en 1795 la disette régna.\n"
    "Vu la loi du 22 thermidor an 5 et l'arrêté du 18 brumaire an VIII (9 novembre 1799),\n"
    "le mariage fut célébré en mars 1795 et la vente faite le 30 ventôse an XII, 21 mars 1804.\n"
    "Le 12 nivôse an XIV, rien ; le 31 ventôse an II non plus ; le 22 fructidor an III\n"
    "(20 août 1795) fut noté. Le 25 décembre 1793 à Nogent-le-Rotrou, Jean naquit.\n";

// A date found, as it stands in the text: the days it names, or its refusal.
struct Vu {
    std::string_view brut;
    std::optional<Attendu> jour;
    std::string_view refus = {};
    std::string Reponse() const { return jour ? jour->Texte() : std::string(refus); }
    Issue Attendue() const { return jour ? Issue::Convertie : Issue::Refusee; }
};

// What the finder reports of a date it finds, against what was expected of it.
void Comparer(std::string_view texte, const Trouvaille& t, const Vu& a) {
    const auto [ligne, colonne] = Position(texte, a.brut);
    EXPECT_EQ(t.texte, Replie(a.brut));
    EXPECT_EQ(t.reponse, a.Reponse()) << a.brut;
    EXPECT_EQ(t.issue, a.Attendue()) << a.brut;
    EXPECT_EQ(t.jours, a.jour ? std::optional(a.jour->Jours()) : std::nullopt) << a.brut;
    EXPECT_EQ(std::pair(t.ligne, t.colonne), std::pair(ligne, colonne)) << a.brut;
}

std::vector<Vu> DatesDuRegistre() {
    return {
        {"L'an deux de la République française une et indivisible, le vingt-six messidor",
         Attendu{C::Republicain, Rep(26, 10, 2)}},
        {"24 messidor an II", Attendu{C::Republicain, Rep(24, 10, 2)}},
        {"22 thermidor an 5", Attendu{C::Republicain, Rep(22, 11, 5)}},
        {"18 brumaire an VIII (9 novembre 1799)", Attendu{C::Republicain, Rep(18, 2, 8)}},
        {"mars 1795", Attendu{C::Gregorien, 1795y / 3 / 1, 1795y / 3 / 31}},
        {"30 ventôse an XII, 21 mars 1804", Attendu{C::Republicain, Rep(30, 6, 12)}},
        {"12 nivôse an XIV", std::nullopt, kFin},
        {"31 ventôse an II", std::nullopt, kRepInvalide},
        {"22 fructidor an III\n(20 août 1795)", std::nullopt,
         "Lecture: le 22 fructidor an III est le 8 septembre 1795, pas le 20 août 1795"},
        {"25 décembre 1793", Attendu{C::Gregorien, 1793y / 12 / 25}},
    };
}

TEST(Records, EveryDateOfARegisterAndNothingElse) {
    const TexteLu lu = TrouverDansTexte(kRegistre, Format::Court);
    const std::vector<Vu> attendus = DatesDuRegistre();
    ASSERT_EQ(lu.trouvailles.size(), attendus.size());
    for (std::size_t i = 0; i < attendus.size(); ++i) {
        const Trouvaille& t = lu.trouvailles[i];
        Comparer(kRegistre, t, attendus[i]);
        EXPECT_EQ(lu.utf8.substr(t.debut, t.longueur), attendus[i].brut);
    }
}

// Autumn 1793's numbered months and the spellings of the period, with numbered things that are
// no months.
constexpr std::string_view kRegistreAncien =
    "Aujourd'hui seizième jour du premier mois de l'an second de la République Françoise, une et\n"
    "indivisible, est comparu Jean ; le 23 du neuvième mois de la seconde année, Marie ; le 1er "
    "jour du 1er. mois de la troisième année ;\n"
    "le 5 termidor an VII, le 3 nivos an III, le 2 sanculotides an II ; le 26 messidor, 2.e année "
    "de la République ;\n"
    "le 1° vendémiaire an III et le 4°. jour de frimaire an II ; le dernier jour complémentaire an "
    "X.\n"
    "Le premier mois fut froid ; deux mois après ; au douzième mois de sa vie.\n";

TEST(Records, AnOldRegister) {
    const auto rep = [](int jour, int mois, int an) {
        return Attendu{C::Republicain, Rep(jour, mois, an)};
    };
    const std::vector<Vu> attendus = {
        {"seizième jour du premier mois de l'an second de la République Françoise, une et\n"
         "indivisible",
         rep(16, 1, 2)},
        {"23 du neuvième mois de la seconde année", rep(23, 9, 2)},
        {"1er jour du 1er. mois de la troisième année", rep(1, 1, 3)},
        {"5 termidor an VII", rep(5, 11, 7)},
        {"3 nivos an III", rep(3, 4, 3)},
        {"2 sanculotides an II", rep(2, 13, 2)},
        {"26 messidor, 2.e année de la République", rep(26, 10, 2)},
        {"1° vendémiaire an III", rep(1, 1, 3)},
        {"4°. jour de frimaire an II", rep(4, 3, 2)},
        {"dernier jour complémentaire an X", rep(5, 13, 10)},
    };
    const TexteLu lu = TrouverDansTexte(kRegistreAncien, Format::Court);
    ASSERT_EQ(lu.trouvailles.size(), attendus.size());
    for (std::size_t i = 0; i < attendus.size(); ++i)
        Comparer(kRegistreAncien, lu.trouvailles[i], attendus[i]);
}

// The same text given in blocks of any size finds the same dates as given whole.
TEST(Records, BlocksOfAnySize) {
    std::string texte;
    for (int i = 0; i < 400; ++i)
        texte += kRegistre;
    const TexteLu entier = TrouverDansTexte(texte, Format::Court);
    ASSERT_EQ(entier.trouvailles.size(), 400 * DatesDuRegistre().size());
    EXPECT_EQ(entier.trouvailles.back().ligne, 399 * 11 + 11); // the register's last line
    for (std::size_t taille : {1u, 7u, 4096u, 65537u}) {
        std::vector<Trouvaille> vues;
        Chercheur chercheur(Format::Court, [&vues](Trouvaille&& t) { vues.push_back(t); });
        for (std::size_t i = 0; i < texte.size(); i += taille)
            chercheur.Ajouter(std::string_view(texte).substr(i, taille));
        chercheur.Finir();
        ASSERT_EQ(vues.size(), entier.trouvailles.size()) << taille;
        for (std::size_t i = 0; i < vues.size(); ++i) {
            EXPECT_EQ(vues[i].debut, entier.trouvailles[i].debut) << taille;
            EXPECT_EQ(vues[i].ligne, entier.trouvailles[i].ligne) << taille;
            EXPECT_EQ(vues[i].colonne, entier.trouvailles[i].colonne) << taille;
        }
        if (HasFailure())
            break;
    }
}

// One date a line, whatever the lines' length: from a few bytes to several of the finder's
// blocks, in texts of megabytes, every date is found on its own line and column. Each line is
// "Le 26 messidor an II, " then filler words, so the last date of a block may end well before
// the bytes the finder keeps.
TEST(Records, EveryDateWhateverTheLinesLength) {
    constexpr std::string_view kDate = "26 messidor an II";
    std::vector<std::size_t> longueurs;
    for (std::size_t l = 22; l < 1200; l += 37)
        longueurs.push_back(l);
    for (std::size_t l : {2047u, 2048u, 4095u, 4097u, 9000u, 70000u, 1500000u})
        longueurs.push_back(l);
    for (std::size_t longueur : longueurs) {
        std::string ligne = "Le " + std::string(kDate) + ", ";
        while (ligne.size() + 4 < longueur)
            ligne += "mot ";
        ligne.resize(longueur - 1, '.');
        ligne += '\n';
        const std::size_t lignes = std::max<std::size_t>(3, (3u << 20) / ligne.size());
        std::string texte;
        texte.reserve(lignes * ligne.size());
        for (std::size_t i = 0; i < lignes; ++i)
            texte += ligne;
        const TexteLu lu = TrouverDansTexte(texte, Format::Court);
        ASSERT_EQ(lu.trouvailles.size(), lignes) << "lines of " << longueur << " bytes";
        for (std::size_t i = 0; i < lignes; ++i) {
            const Trouvaille& t = lu.trouvailles[i];
            ASSERT_EQ(std::pair(t.ligne, t.colonne), std::pair(static_cast<int>(i) + 1, 4))
                << "lines of " << longueur << " bytes";
            ASSERT_EQ(t.texte, kDate);
            ASSERT_EQ(t.reponse, "14 Juillet 1794");
        }
    }
}

// The annotated text without its insertions, each " [" up to the next "]": the register holds
// no bracket of its own.
std::string SansInsertions(std::string_view annote) {
    std::string out;
    for (std::size_t i = 0; i < annote.size();) {
        if (annote.substr(i, 2) == " [") {
            i = annote.find(']', i) + 1;
            continue;
        }
        out += annote[i++];
    }
    return out;
}

std::string Crlf(std::string_view lf) {
    std::string out;
    for (char c : lf) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

TEST(Records, AnnotatingChangesNothingElse) {
    const std::string utf8(kRegistre);
    const std::string cp1252 = *Utf8ToCp1252(utf8);
    for (const std::string& texte : {utf8, Crlf(utf8), "\xEF\xBB\xBF" + utf8,
                                     "\xEF\xBB\xBF" + Crlf(utf8), cp1252, Crlf(cp1252)}) {
        const std::string annote = AnnoterTexte(texte, Format::Prose);
        EXPECT_EQ(SansInsertions(annote), texte);
        // the dates whose equivalent the text gives and agrees with are left as they are
        const auto insertions =
            static_cast<std::size_t>(std::count(annote.begin(), annote.end(), '['));
        EXPECT_EQ(insertions, DatesDuRegistre().size() - 2);
    }
    // In UTF-16, the copy is the UTF-8 one in UTF-16, its mark kept, its insertions in UTF-16.
    for (const auto& [codage, marque] :
         {std::pair(Codage::Utf16Le, "\xFF\xFE"), std::pair(Codage::Utf16Be, "\xFE\xFF")})
        for (const std::string& texte : {utf8, Crlf(utf8)})
            EXPECT_EQ(AnnoterTexte(marque + EnCodage(texte, codage), Format::Prose),
                      marque + EnCodage(AnnoterTexte(texte, Format::Prose), codage));
    const std::string annote = AnnoterTexte(cp1252, Format::Prose);
    EXPECT_NE(annote.find("22 thermidor an 5 [9 ao\xFBt 1797]"), std::string::npos);
    EXPECT_NE(annote.find("(20 ao\xFBt 1795) [Lecture: le 22 fructidor an III est le 8 "
                          "septembre 1795, pas le 20 ao\xFBt 1795]"),
              std::string::npos);
    const std::string enUtf8 = AnnoterTexte(utf8, Format::Prose);
    EXPECT_NE(enUtf8.find("le vingt-six messidor [14 juillet 1794], à dix"), std::string::npos);
    EXPECT_NE(enUtf8.find("25 décembre 1793 [5 nivôse an II]"), std::string::npos);
}

// The copy written as the dates are found, in writes of about a block (1 MiB), is the one made
// whole: in Windows-1252 and UTF-8, with a date across the first block's end in bytes of the
// file and of its UTF-8 text (each "é" one byte, two in UTF-8), and a long run with no date.
TEST(Records, AnnotatedCopyWrittenAsTheDatesAreFound) {
    constexpr std::size_t kBloc = 1 << 20;
    const std::string date = "le 26 messidor an II";
    const std::string annotee = date + " [14 juillet 1794]";
    const std::string avant(kBloc / 2 - 10, '\xE9'); // the first date across 1 MiB in UTF-8...
    const std::string loin(kBloc - 10 - avant.size() - 1 - date.size() - 2, 'a'); // ...the next
    const std::string sans(3 * kBloc, 'b'); // in the file's bytes
    const std::string cp1252 =
        avant + " " + date + ".\n" + loin + date + ".\n" + sans + " " + date + ".\n";
    const std::string attendu =
        avant + " " + annotee + ".\n" + loin + annotee + ".\n" + sans + " " + annotee + ".\n";
    for (const bool enUtf8 : {false, true}) {
        const std::string texte = enUtf8 ? Cp1252ToUtf8(cp1252) : cp1252;
        std::string copie;
        std::size_t ecritures = 0;
        bool refus = false;
        EXPECT_TRUE(EcrireTexteAnnote(
            texte, Format::Prose,
            [&](std::string_view o) {
                copie.append(o);
                ++ecritures;
                return true;
            },
            &refus));
        EXPECT_EQ(copie, enUtf8 ? Cp1252ToUtf8(attendu) : attendu) << enUtf8;
        EXPECT_FALSE(refus);
        EXPECT_GT(ecritures, 3u) << "written as it goes";
        // A write that fails stops the copy.
        ecritures = 0;
        EXPECT_FALSE(EcrireTexteAnnote(texte, Format::Prose, [&](std::string_view) {
            ++ecritures;
            return false;
        }));
        EXPECT_EQ(ecritures, 1u);
    }
}

// A text that is not UTF-8 nor UTF-16 is read as Windows-1252; a byte-order mark is not part of
// the text.
TEST(Records, Encodings) {
    EXPECT_EQ(TrouverDansTexte("le 5 ao\xFBt 1795", Format::Court).utf8, "le 5 août 1795");
    const TexteLu bom = TrouverDansTexte("\xEF\xBB\xBF"
                                         "26 messidor an II",
                                         Format::Court);
    EXPECT_EQ(bom.utf8, "26 messidor an II");
    ASSERT_EQ(bom.trouvailles.size(), 1u);
    EXPECT_EQ(bom.trouvailles[0].colonne, 1);
    const TexteLu accents = TrouverDansTexte("àéî 26 messidor an II", Format::Court);
    ASSERT_EQ(accents.trouvailles.size(), 1u);
    EXPECT_EQ(accents.trouvailles[0].colonne, 5);
    EXPECT_EQ(accents.trouvailles[0].debut, 7u);
    // UTF-16 with its mark, either way round, is read as its text: the mark is not part of it.
    for (const std::string_view marque : {"\xFF\xFE", "\xFE\xFF"}) {
        const Codage codage = marque == "\xFF\xFE" ? Codage::Utf16Le : Codage::Utf16Be;
        const TexteLu lu = TrouverDansTexte(
            std::string(marque) + EnCodage("𝄞é 26 messidor an II", codage), Format::Court);
        EXPECT_EQ(lu.utf8, "𝄞é 26 messidor an II");
        ASSERT_EQ(lu.trouvailles.size(), 1u);
        EXPECT_EQ(lu.trouvailles[0].colonne, 4);
        EXPECT_EQ(lu.trouvailles[0].debut, 7u);
    }
}

// What a line pasted into the window fills.
TEST(Records, PastedLine) {
    struct Case {
        std::string_view ligne;
        std::optional<DateLue> jour;
    };
    for (const auto& [ligne, jour] : std::initializer_list<Case>{
             {"Il fut arrêté le 18 brumaire an VIII (9 novembre 1799) à Saint-Cloud",
              DateLue{C::Republicain, 18, 2, 8}},
             {"Le 25 décembre 1793 à Nogent-le-Rotrou", DateLue{C::Gregorien, 25, 12, 1793}},
             {"26 messidor an II", DateLue{C::Republicain, 26, 10, 2}},
             {"31 juin 1794", DateLue{C::Gregorien, 31, 6, 1794}}, // for "Valider" to refuse
             {"le 3 messidor an II et le 5 messidor an II", std::nullopt},
             {"en mars 1795", std::nullopt},
             {"le 22 fructidor an III (20 août 1795)", std::nullopt},
             {"Germinal, le roman", std::nullopt},
         })
        EXPECT_EQ(JourCite(ligne), jour) << ligne;
}

} // namespace
