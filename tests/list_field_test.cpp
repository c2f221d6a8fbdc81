#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "command/list_field.h"
#include "date/tables.h"
#include "field_cases.h"
#include "typing_cases.h"

using namespace calendar;

namespace {

TEST(ChampListe, AnswersTheFieldTable) {
    RunFieldCases([] { return std::make_unique<ChampListe>(items::MoisRep); });
    ExpectItemReads(ChampListe(items::MoisRep));
}

// The two fields of the typing table, typed into as at the keyboard.
struct ListTypist {
    ChampListe jour{items::JourRep};
    ChampListe mois{items::MoisRep};
    int jourSelects = 0;
    int moisSelects = 0;

    ListTypist() {
        jour.OnSelect = [this] { ++jourSelects; };
        mois.OnSelect = [this] { ++moisSelects; };
    }
    ChampListe& Field(bool m) { return m ? mois : jour; }
    void Taper(bool m, std::string_view keys) {
        for (char c : keys)
            c == '\b' ? Field(m).RetourArriere() : Field(m).Taper(c);
    }
    FieldState State(bool m) { return StateOf(Field(m)); }
    std::string Highlighted(bool m) {
        return Cp1252ToUtf8(Field(m).Text().substr(Field(m).Saisie().size()));
    }
    int Selects(bool m) const { return m ? moisSelects : jourSelects; }
};

TEST(ChampListe, AnswersTheTypingTable) {
    RunTypingCases([] { return std::make_unique<ListTypist>(); });
}

struct Typing : ::testing::Test {
    ChampListe jour{items::JourRep};
    ChampListe mois{items::MoisRep};
    int selects = 0;

    void SetUp() override {
        jour.OnSelect = [this] { ++selects; };
        mois.OnSelect = [this] { ++selects; };
    }
};

TEST_F(Typing, CaseOfTheItemIsShown) {
    mois.Taper(W("VENDÉ"));
    EXPECT_EQ(StateOf(mois), (FieldState{0, W("Vendémiaire")}));
    EXPECT_EQ(selects, 1);
}

TEST_F(Typing, TheLongestItemCompletesToItsLastCharacter) {
    mois.Taper(W("Complémentaire"));
    EXPECT_EQ(StateOf(mois), (FieldState{12, W("Complémentaire")}));
    mois.Taper('s');
    EXPECT_EQ(StateOf(mois), (FieldState{-1, W("Complémentaires")}));
    mois.RetourArriere();
    mois.RetourArriere();
    mois.Taper('e');
    EXPECT_EQ(StateOf(mois), (FieldState{12, W("Complémentaire")}));
    jour.Taper("30");
    EXPECT_EQ(StateOf(jour), (FieldState{29, "30"}));
    jour.Taper('0');
    EXPECT_EQ(StateOf(jour), (FieldState{-1, "300"}));
}

TEST_F(Typing, AMegabyteWordIsKeptWhole) {
    const std::string word = "1" + std::string(1 << 20, 'x');
    jour.Taper(word);
    EXPECT_EQ(StateOf(jour), (FieldState{-1, word}));
    EXPECT_EQ(jour.Saisie(), word);
    EXPECT_EQ(selects, 1); // "1"
    jour.RetourArriere();
    EXPECT_EQ(jour.Text(), word.substr(0, word.size() - 1));
}

TEST_F(Typing, WritingTheTextEndsTheCompletion) {
    const std::function<void(ChampListe&)> writes[] = {
        [](ChampListe& f) { f.ChangerTexte(W("Vendémiaire")); },
        [](ChampListe& f) { Choisir(f, 0); },
    };
    for (const auto& write : writes) {
        ChampListe f(items::MoisRep);
        f.Taper('V');
        write(f);
        EXPECT_EQ(f.Saisie(), W("Vendémiaire"));
        f.Taper('x');
        EXPECT_EQ(StateOf(f), (FieldState{-1, W("Vendémiairex")}));
    }
}

TEST_F(Typing, AccentsOptionalOnRequest) {
    mois.Taper("nivose", Match::IgnoreCaseAndAccents);
    EXPECT_EQ(StateOf(mois), (FieldState{3, W("Nivôse")}));
    ChampListe strict(items::MoisRep);
    strict.Taper("nivose");
    EXPECT_EQ(StateOf(strict), (FieldState{-1, "Nivose"})); // the case completion showed
}

} // namespace
