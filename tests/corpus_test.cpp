// The period texts of tests/corpus/, read by hand: no date found there is ever a wrong one, and
// each form the finder and the reader read keeps being read wherever those texts use it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "corpus.h"

namespace {

// The forms read wherever the texts use them; a date counts when all its forms are here.
const std::vector<std::string> kFormesLues = {
    "ordinaire", "équivalent",  "majuscules", "formule", "lettres",
    "grégorien", "deux-lignes", "abrégé",     "entête",
};

struct Corpus {
    std::vector<std::string> fautes;
    std::vector<corpus::Texte> textes = corpus::LireCorpus(CORPUS_DIR, fautes);
    std::vector<corpus::Phrase> phrases = corpus::LirePhrases(CORPUS_DIR "/phrases.txt", fautes);
};

const Corpus& Lu() {
    static const Corpus c;
    return c;
}

// Each date read by hand stands where its line says, and its two calendars name the same days
// as history counts them: the expectations below rest on that.
TEST(Corpus, HandReadingsAgreeWithTheCalendar) {
    for (const auto& f : Lu().fautes)
        ADD_FAILURE() << f;
    EXPECT_GE(Lu().textes.size(), 10u);
    EXPECT_FALSE(Lu().phrases.empty());
}

TEST(Corpus, NoWrongDate) {
    for (const corpus::Bilan& b :
         {corpus::MesurerTrouver(Lu().textes), corpus::MesurerTrouver(Lu().phrases),
          corpus::MesurerLire(Lu().phrases)}) {
        EXPECT_EQ(b.fausses, 0);
        for (const auto& e : b.ecarts)
            if (e.find(" FAUX ") != std::string::npos)
                ADD_FAILURE() << e;
    }
}

TEST(Corpus, FormsReadKeepBeingRead) {
    for (const auto& [ou, verdict] : corpus::VerdictsTrouves(Lu().textes, kFormesLues))
        EXPECT_EQ(verdict, corpus::Verdict::Juste) << "trouver, " << ou << " : " << Nom(verdict);
    for (const auto& [phrase, verdict] : corpus::VerdictsLus(Lu().phrases, kFormesLues))
        EXPECT_EQ(verdict, corpus::Verdict::Juste)
            << "lire « " << phrase << " » : " << Nom(verdict);
}

} // namespace
