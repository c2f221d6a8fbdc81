// The reader of dates from a token of a longer text: the longest date running text may hold
// there, and where it ends.

#include <algorithm>
#include <span>
#include <string_view>

#include <gtest/gtest.h>

#include "reader/reader.h"
#include "reader/tokens.h"

using namespace calendar;

// The longest date from a token, in running text, and where it ends: the Republic's formula is
// the date's, a comma's figures are not, and a word that no date holds ends what could be read.
TEST(Lire, TheLongestDateFromAToken) {
    const std::string_view texte = "le 26 messidor an II de la République française, 25 "
                                   "citoyens; et le 5 thermidor, 1794 hommes.";
    const lecteur::Lexeur lexeur(texte);
    const auto jetons = lexeur.Jetons();
    const auto depuis = [&](std::string_view mot, std::size_t fin) {
        std::size_t a = 0;
        while (texte.substr(jetons[a].debut, jetons[a].fin - jetons[a].debut) != mot)
            ++a;
        return jetons.subspan(a, std::min(fin, jetons.size()) - a);
    };
    const auto ecrit = [&](std::span<const lecteur::Jeton> j, std::size_t n) {
        return texte.substr(j[0].debut, j[n - 1].fin - j[0].debut);
    };
    const auto tout = depuis("26", jetons.size());
    const LuDepuis a = LireDepuis(texte, tout);
    EXPECT_EQ(a.lu, Lire("26 messidor an II"));
    EXPECT_EQ(ecrit(tout, a.jetons), "26 messidor an II de la République française");
    EXPECT_TRUE(a.annee);
    EXPECT_FALSE(a.bord); // "citoyens" ends it
    // cut within the formula: more tokens might make more of it
    const LuDepuis coupee = LireDepuis(texte, depuis("26", 8));
    EXPECT_EQ(ecrit(tout, coupee.jetons), "26 messidor an II de la République");
    EXPECT_TRUE(coupee.bord);

    const LuDepuis b = LireDepuis(texte, depuis("5", jetons.size()));
    EXPECT_EQ(b.lu, Lu(ErreurLecture{"il manque l'année"}));
    EXPECT_EQ(b.jetons, 0u);
    EXPECT_FALSE(b.annee);
}
