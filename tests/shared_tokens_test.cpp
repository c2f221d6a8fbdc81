// The tokens the finder shares between neighbouring windows are those a lexer cutting each
// window alone gives, wherever the windows start and end: inside a word, a character, a blank
// line or a long run of letters, and beyond the room of the tokens kept at once.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <tuple>

#include "document/shared_tokens.h"
#include "reader/tokens.h"

namespace {

using calendar::lecteur::Jeton;
using calendar::lecteur::Lexeur;
using calendar::recherche::JetonsPartages;

auto Champs(const Jeton& j) {
    return std::tuple{j.sorte, j.espace, j.alinea, j.deborde,  j.grand,    j.debut,
                      j.fin,   j.plie,   j.valeur, j.chiffres, j.caractere};
}

// A text of a few thousand tokens, with every kind of token and blank.
std::string Texte() {
    const std::string_view morceaux[] = {
        "Le 26 messidor an II\u00a0(14 juillet 1794), ",
        "vendémiaire\n\n\tfloréal e\u0301té 1er 2° 7bre ",
        "« thermi-\ndor » l'an\u2009III ; 12/07/1794, ",
        ". . . . . ...... 123456789012 ",
        "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz ",
        "\r\n\r\nPRAIRIAL AN XIV\u202fdudit mois\x0c",
    };
    std::string t;
    for (int i = 0; i < 120; ++i)
        for (std::size_t k = 0; k < std::size(morceaux); ++k)
            t += morceaux[(k + static_cast<std::size_t>(i)) % std::size(morceaux)];
    t += std::string(300, 'x') + " fin"; // longer than a blank is looked for after a window
    return t;
}

// Where a lexer may start, as the finder starts its windows: after a blank or an ASCII sign.
bool Depart(std::string_view t, std::size_t p) {
    const auto c = static_cast<unsigned char>(t[p - 1]);
    return c < 0x80 && !((c | 0x20) >= 'a' && (c | 0x20) <= 'z') && !(c >= '0' && c <= '9');
}

TEST(JetonsPartages, EachWindowAsALexerCutsItAlone) {
    const std::string texte = Texte();
    const std::string_view t = texte;
    JetonsPartages partages;
    Lexeur seul;
    // windows in the text's order, each small one followed by a wider one further back, as the
    // finder tries them; their ends fall anywhere, in characters and words alike
    std::size_t fenetres = 0;
    for (std::size_t p = 1; p < t.size(); p += 7) {
        if (!Depart(t, p))
            continue;
        std::size_t large = p > 400 ? p - 400 : 0;
        while (large > 0 && !Depart(t, large))
            ++large;
        for (const auto& [debut, fin] : {std::pair{p, std::min(t.size(), p + 160 + p % 5)},
                                         std::pair{large, std::min(t.size(), p + 700 + p % 3)}}) {
            const auto partagees = partages.Fenetre(t, debut, fin);
            seul.Couper(t, debut, fin);
            const auto attendues = seul.Jetons(fin < t.size());
            ASSERT_EQ(partagees.size(), attendues.size()) << debut << ".." << fin;
            for (std::size_t k = 0; k < attendues.size(); ++k)
                ASSERT_EQ(Champs(partagees[k]), Champs(attendues[k])) << debut << ".." << fin;
            ++fenetres;
        }
    }
    EXPECT_GT(fenetres, 1000u);
}

// A text changed between two windows: the tokens cut before are forgotten.
TEST(JetonsPartages, ForgottenWhenTheTextChanges) {
    std::string texte = "le 3 nivôse an III et le 5 nivôse an III";
    JetonsPartages partages;
    partages.Fenetre(texte, 0, texte.size());
    texte.replace(0, 2, "du");
    partages.Oublier();
    const auto jetons = partages.Fenetre(texte, 0, texte.size());
    ASSERT_FALSE(jetons.empty());
    EXPECT_EQ(jetons[0].plie, "du");
}

} // namespace
