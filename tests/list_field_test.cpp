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

TEST(ListField, AnswersTheFieldTable) {
    RunFieldCases([] { return std::make_unique<ListField>(items::MoisRep); });
    ExpectItemReads(ListField(items::MoisRep));
}

// The two fields of the typing table, typed into as at the keyboard.
struct ListTypist {
    ListField jour{items::JourRep};
    ListField mois{items::MoisRep};
    int jourSelects = 0;
    int moisSelects = 0;

    ListTypist() {
        jour.OnSelect = [this] { ++jourSelects; };
        mois.OnSelect = [this] { ++moisSelects; };
    }
    ListField& Field(bool m) { return m ? mois : jour; }
    void Type(bool m, std::string_view keys) {
        for (char c : keys)
            c == '\b' ? Field(m).Backspace() : Field(m).Type(c);
    }
    FieldState State(bool m) { return StateOf(Field(m)); }
    std::string Highlighted(bool m) {
        return Cp1252ToUtf8(Field(m).Text().substr(Field(m).Typed().size()));
    }
    int Selects(bool m) const { return m ? moisSelects : jourSelects; }
};

TEST(ListField, AnswersTheTypingTable) {
    RunTypingCases([] { return std::make_unique<ListTypist>(); });
}

struct Typing : ::testing::Test {
    ListField jour{items::JourRep};
    ListField mois{items::MoisRep};
    int selects = 0;

    void SetUp() override {
        jour.OnSelect = [this] { ++selects; };
        mois.OnSelect = [this] { ++selects; };
    }
};

TEST_F(Typing, CaseOfTheItemIsShown) {
    mois.Type(W("VENDÉ"));
    EXPECT_EQ(StateOf(mois), (FieldState{0, W("Vendémiaire")}));
    EXPECT_EQ(selects, 1);
}

TEST_F(Typing, TheLongestItemCompletesToItsLastCharacter) {
    mois.Type(W("Complémentaire"));
    EXPECT_EQ(StateOf(mois), (FieldState{12, W("Complémentaire")}));
    mois.Type('s');
    EXPECT_EQ(StateOf(mois), (FieldState{-1, W("Complémentaires")}));
    mois.Backspace();
    mois.Backspace();
    mois.Type('e');
    EXPECT_EQ(StateOf(mois), (FieldState{12, W("Complémentaire")}));
    jour.Type("30");
    EXPECT_EQ(StateOf(jour), (FieldState{29, "30"}));
    jour.Type('0');
    EXPECT_EQ(StateOf(jour), (FieldState{-1, "300"}));
}

TEST_F(Typing, AMegabyteWordIsKeptWhole) {
    const std::string word = "1" + std::string(1 << 20, 'x');
    jour.Type(word);
    EXPECT_EQ(StateOf(jour), (FieldState{-1, word}));
    EXPECT_EQ(jour.Typed(), word);
    EXPECT_EQ(selects, 1); // "1"
    jour.Backspace();
    EXPECT_EQ(jour.Text(), word.substr(0, word.size() - 1));
}

TEST_F(Typing, WritingTheTextEndsTheCompletion) {
    const std::function<void(ListField&)> writes[] = {
        [](ListField& f) { f.SetText(W("Vendémiaire")); },
        [](ListField& f) { Select(f, 0); },
    };
    for (const auto& write : writes) {
        ListField f(items::MoisRep);
        f.Type('V');
        write(f);
        EXPECT_EQ(f.Typed(), W("Vendémiaire"));
        f.Type('x');
        EXPECT_EQ(StateOf(f), (FieldState{-1, W("Vendémiairex")}));
    }
}

TEST_F(Typing, AccentsOptionalOnRequest) {
    mois.Type("nivose", Match::IgnoreCaseAndAccents);
    EXPECT_EQ(StateOf(mois), (FieldState{3, W("Nivôse")}));
    ListField strict(items::MoisRep);
    strict.Type("nivose");
    EXPECT_EQ(StateOf(strict), (FieldState{-1, "Nivose"})); // the case completion showed
}

} // namespace
