#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "calendar_days.h"
#include "document/finder.h"
#include "document/read_text.h"
#include "document/text_document.h"
#include "records/format.h"
#include "text/text.h"

namespace {

using namespace calendar;

using namespace histoire;
using C = Calendrier;

constexpr std::string_view kRepInvalide =
    "Erreur de saisie: La date saisie ne se situe pas dans la période de validité du calendrier "
    "républicain ou l'un des champs n'est pas valide";
constexpr std::string_view kFin = "Date limite: Le calendrier républicain a cessé d'exister le "
                                  "1er Janvier 1806 (11 Nivôse An XIV)";

// The day `jour` of the month `mois` (13 for the complementary days) of An `an`, counted from
// the year's first day as history gives it.
sys_days Rep(int jour, int mois, int an) {
    return kNouvelAn[static_cast<std::size_t>(an - 1)] + days{(mois - 1) * 30 + jour - 1};
}

// What `lire` should answer for a date given in `donne`: its one day, or its first and last.
struct Attendu {
    Calendrier donne;
    sys_days premier;
    sys_days dernier = premier;
    Plage Jours() const { return {JourOf(premier, donne), JourOf(dernier, donne)}; }
    std::string Texte(Format format = Format::Court) const {
        if (premier == dernier)
            return Ecrire(JourOf(premier, donne), format);
        return Ecrire(Jours(), format);
    }
};

std::string Lire(std::string_view texte, std::optional<Plage>* jours = nullptr) {
    std::string out;
    RepondreTexte(texte, Format::Court, out, jours);
    return out;
}

// The forms real records write, each with the day it names, and the refusals beside them.
TEST(Records, FormsAndTheDaysTheyName) {
    struct Case {
        std::string_view texte;
        std::optional<Attendu> jour;
        std::string_view refus = {};
    };
    for (const auto& [texte, jour, refus] : std::initializer_list<Case>{
             // the other calendar's date beside it
             {"18 brumaire an VIII (9 novembre 1799)", Attendu{C::Republicain, Rep(18, 2, 8)}},
             {"15 Brumaire an VII (5/11/1798)", Attendu{C::Republicain, Rep(15, 2, 7)}},
             {"brumaire an IV [octobre 1795]",
              Attendu{C::Republicain, Rep(1, 2, 4), Rep(30, 2, 4)}},
             {"27 pluviôse an VI-15 février 1798", Attendu{C::Republicain, Rep(27, 5, 6)}},
             {"30 ventôse an XII, 21 mars 1804", Attendu{C::Republicain, Rep(30, 6, 12)}},
             {"13 brumaire de l'an IV, soit le 4 novembre 1795",
              Attendu{C::Republicain, Rep(13, 2, 4)}},
             {"9 novembre 1799, 18 brumaire an VIII", Attendu{C::Gregorien, 1799y / 11 / 9}},
             {"(samedi 9 novembre 1793)", Attendu{C::Gregorien, 1793y / 11 / 9}},
             {"le 5 messidor an II, c'est-à-dire le 23 juin 1794",
              Attendu{C::Republicain, Rep(5, 10, 2)}},
             {"4 germinal an III ou 24 mars 1795", Attendu{C::Republicain, Rep(4, 7, 3)}},
             {"le 22 fructidor an III (20 août 1795)", std::nullopt,
              "Lecture: le 22 fructidor an III est le 8 septembre 1795, pas le 20 août 1795"},
             {"18 brumaire an VIII (octobre 1799)", std::nullopt,
              "Lecture: le 18 brumaire an VIII est le 9 novembre 1799, pas en octobre 1799"},
             {"brumaire an IV (mars 1795)", std::nullopt,
              "Lecture: brumaire an IV et mars 1795 n'ont aucun jour en commun"},
             {"31 ventôse an II (21 mars 1794)", std::nullopt, kRepInvalide},
             // an equivalent that names no day of the period: both halves named
             {"18 brumaire an VIII (31 février 1799)", std::nullopt,
              "Lecture: le 18 brumaire an VIII est le 9 novembre 1799, pas « 31 février 1799 »"},
             {"14 juillet 1794 (31 messidor an II)", std::nullopt,
              "Lecture: le 14 juillet 1794 est le 26 messidor an II, pas « 31 messidor an II »"},
             {"1er vendémiaire an I (21 septembre 1792)", std::nullopt,
              "Lecture: le 1er vendémiaire an I est le 22 septembre 1792, pas « 21 septembre "
              "1792 »"},
             // the year first, as registers open
             {"L'an deux de la République française une et indivisible, le vingt-six messidor",
              Attendu{C::Republicain, Rep(26, 10, 2)}},
             {"l'an quatorze de la République française, le huit nivôse",
              Attendu{C::Republicain, Rep(8, 4, 14)}},
             {"l'an mil sept cent quatre-vingt-douze, le 3 novembre",
              Attendu{C::Gregorien, 1792y / 11 / 3}},
             // the words around the date
             {"Ce jourd'hui 5 thermidor an VII", Attendu{C::Republicain, Rep(5, 11, 7)}},
             {"La loi du 22 thermidor an 5 sur la police des cultes",
              Attendu{C::Republicain, Rep(22, 11, 5)}},
             {"Acte de naissance de Marie Lenoir, 11 messidor an II",
              Attendu{C::Republicain, Rep(11, 10, 2)}},
             {"Le 25 décembre 1793 à Nogent-le-Rotrou, à dix heures du matin",
              Attendu{C::Gregorien, 1793y / 12 / 25}},
             {"Il fut arrêté le 18 brumaire an VIII (9 novembre 1799) à Saint-Cloud",
              Attendu{C::Republicain, Rep(18, 2, 8)}},
             // transcription marks
             {"23 ventôse añ 12", Attendu{C::Republicain, Rep(23, 6, 12)}},
             {"le vingt-six messidor an deux*", Attendu{C::Republicain, Rep(26, 10, 2)}},
             {"« 18 brumaire an VIII »", Attendu{C::Republicain, Rep(18, 2, 8)}},
             // period spellings and transcription marks
             {"5 termidor an VII", Attendu{C::Republicain, Rep(5, 11, 7)}},
             {"3 nivos an III", Attendu{C::Republicain, Rep(3, 4, 3)}},
             {"2 sanculotides an II", Attendu{C::Republicain, Rep(2, 13, 2)}},
             {"26 messidor an II de la République Françoise",
              Attendu{C::Republicain, Rep(26, 10, 2)}},
             {"le 26 messidor de la 2ème année", Attendu{C::Republicain, Rep(26, 10, 2)}},
             {"26 messidor, 2.e année de la République", Attendu{C::Republicain, Rep(26, 10, 2)}},
             {"1° vendémiaire an III", Attendu{C::Republicain, Rep(1, 1, 3)}},
             {"4°. jour de frimaire an II", Attendu{C::Republicain, Rep(4, 3, 2)}},
             // months counted before they had names, vendémiaire the first
             {"seizième jour du premier mois de l'an second",
              Attendu{C::Republicain, Rep(16, 1, 2)}},
             {"23 du neuvième mois de la seconde année", Attendu{C::Republicain, Rep(23, 9, 2)}},
             {"1er jour du 1er. mois de la troisième année", Attendu{C::Republicain, Rep(1, 1, 3)}},
             // the last complementary day: the fifth of An X, the sixth of An III
             {"dernier jour complémentaire an X", Attendu{C::Republicain, Rep(5, 13, 10)}},
             {"dernier jour complémentaire an III", Attendu{C::Republicain, Rep(6, 13, 3)}},
             {"dernier messidor an II", std::nullopt,
              "Lecture: « dernier » ne se dit que des jours complémentaires"},
             // glosses, and the words that say which calendar
             {"15 vendémiaire (mois des vendanges) an II", Attendu{C::Republicain, Rep(15, 1, 2)}},
             {"20 décembre 1793, vieux style", Attendu{C::Gregorien, 1793y / 12 / 20}},
             {"22 septembre 1792 de l'ère vulgaire", Attendu{C::Gregorien, 1792y / 9 / 22}},
             {"18-Brumaire an VIII du calendrier révolutionnaire",
              Attendu{C::Republicain, Rep(18, 2, 8)}},
             {"15 brumaire (mois des vendanges) an II", std::nullopt,
              "Lecture: « (mois des vendanges) » n'est pas à sa place"},
             {"18 brumaire an VIII, vieux style", std::nullopt,
              "Lecture: « vieux style » ne va pas avec une date républicaine"},
             // the Republic's year as counted before the calendar, from 1 January 1793: a gloss
             {"Quatre mars mil sept cent quatre-vingt-treize, l'an deuxième de la République "
              "Française",
              Attendu{C::Gregorien, 1793y / 3 / 4}},
             {"3 octobre 1794, l'an III de la République", Attendu{C::Gregorien, 1794y / 10 / 3}},
             {"4 mars 1793, l'an III de la République", std::nullopt,
              "Lecture: l'an III de la République ne va pas avec le 4 mars 1793"},
             {"3 octobre 1794, l'an II de la République", std::nullopt,
              "Lecture: l'an II de la République ne va pas avec le 3 octobre 1794"},
             // refused by the command, as their three words are
             {"le 12 nivôse an XIV, à midi", std::nullopt, kFin},
             // no date, whatever words stand around
             {"Germinal, le roman", std::nullopt,
              "Lecture: « roman » n'est ni un jour, ni un mois, ni une année"},
             {"en mai 1968", std::nullopt,
              "Lecture: « en » n'est ni un jour, ni un mois, ni une année"},
             {"vingt-six ans et deux mois", std::nullopt,
              "Lecture: « ans » n'est ni un jour, ni un mois, ni une année"},
             // a text that names more than the one date found in it is not read as that date
             {"BET @#DFRENCH R@ 1 VEND 3 AND 1 JAN 1796", std::nullopt,
              "Lecture: les deux dates ne sont pas du même calendrier"},
             {"le 3 ou le 5 nivôse an III", std::nullopt,
              "Lecture: « ou » n'est ni un jour, ni un mois, ni une année"},
             {"le décret du 4 frimaire an I1?", std::nullopt, // "an II", OCR'd
              "Lecture: « décret » n'est ni un jour, ni un mois, ni une année"},
             {"4 frimaire an I1", std::nullopt, "Lecture: « 1 » est de trop après la date"},
         }) {
        std::optional<Plage> jours;
        EXPECT_EQ(Lire(texte, &jours), jour ? jour->Texte() : std::string(refus)) << texte;
        EXPECT_EQ(jours, jour ? std::optional(jour->Jours()) : std::nullopt) << texte;
    }
}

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
    Etat Issue() const { return jour ? Etat::Converti : Etat::Refuse; }
};

// What the finder reports of a date it finds, against what was expected of it.
void Comparer(std::string_view texte, const Trouvaille& t, const Vu& a) {
    const auto [ligne, colonne] = Position(texte, a.brut);
    EXPECT_EQ(t.texte, Replie(a.brut));
    EXPECT_EQ(t.reponse, a.Reponse()) << a.brut;
    EXPECT_EQ(t.etat, a.Issue()) << a.brut;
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
    const std::string annote = AnnoterTexte(cp1252, Format::Prose);
    EXPECT_NE(annote.find("22 thermidor an 5 [9 ao\xFBt 1797]"), std::string::npos);
    EXPECT_NE(annote.find("(20 ao\xFBt 1795) [Lecture: le 22 fructidor an III est le 8 "
                          "septembre 1795, pas le 20 ao\xFBt 1795]"),
              std::string::npos);
    const std::string enUtf8 = AnnoterTexte(utf8, Format::Prose);
    EXPECT_NE(enUtf8.find("le vingt-six messidor [14 juillet 1794], à dix"), std::string::npos);
    EXPECT_NE(enUtf8.find("25 décembre 1793 [5 nivôse an II]"), std::string::npos);
}

// A text that is not UTF-8 is read as Windows-1252; a byte-order mark is not part of the text.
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
}

// What a line pasted into the window fills.
TEST(Records, PastedLine) {
    struct Case {
        std::string_view ligne;
        std::optional<DateLue> jour;
    };
    for (const auto& [ligne, jour] : std::initializer_list<Case>{
             {"Il fut arrêté le 18 brumaire an VIII (9 novembre 1799) à Saint-Cloud",
              DateLue{C::Republicain, 17, 1, 7}},
             {"Le 25 décembre 1793 à Nogent-le-Rotrou", DateLue{C::Gregorien, 24, 11, 1}},
             {"26 messidor an II", DateLue{C::Republicain, 25, 9, 1}},
             {"31 juin 1794", DateLue{C::Gregorien, 30, 5, 2}}, // for "Valider" to refuse
             {"le 3 messidor an II et le 5 messidor an II", std::nullopt},
             {"en mars 1795", std::nullopt},
             {"le 22 fructidor an III (20 août 1795)", std::nullopt},
             {"Germinal, le roman", std::nullopt},
         })
        EXPECT_EQ(JourCite(ligne), jour) << ligne;
}

} // namespace
