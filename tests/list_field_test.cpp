#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "field_cases.h"
#include "command/list_field.h"

using namespace calendar;

namespace {

TEST(ListField, AnswersTheFieldTable) {
    RunFieldCases([] { return std::make_unique<ListField>(items::MoisRep); });
    ExpectItemReads(ListField(items::MoisRep));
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

TEST_F(Typing, EachCompletionThatChangesTheItemSelects) {
    jour.Type('1');
    EXPECT_EQ(StateOf(jour), (FieldState{0, "1"}));
    jour.Type('5');
    EXPECT_EQ(StateOf(jour), (FieldState{14, "15"}));
    EXPECT_EQ(selects, 2);
}

TEST_F(Typing, CompletionShowsTheRestOfTheItem) {
    mois.Type('V');
    EXPECT_EQ(StateOf(mois), (FieldState{0, W("Vendémiaire")}));
    EXPECT_EQ(mois.Typed(), "V");
    mois.Type("en");
    EXPECT_EQ(StateOf(mois), (FieldState{0, W("Vendémiaire")}));
    EXPECT_EQ(mois.Typed(), "Ven");
    EXPECT_EQ(selects, 1);
    mois.Type('t');
    EXPECT_EQ(StateOf(mois), (FieldState{5, W("Ventôse")}));
    EXPECT_EQ(selects, 2);
}

TEST_F(Typing, CaseOfTheItemIsShown) {
    mois.Type(W("VENDÉ"));
    EXPECT_EQ(StateOf(mois), (FieldState{0, W("Vendémiaire")}));
    EXPECT_EQ(selects, 1);
}

TEST_F(Typing, TextPastEveryItemLeavesNoSelection) {
    jour.Type("31");
    EXPECT_EQ(StateOf(jour), (FieldState{-1, "31"}));
    mois.Type("Messidorx");
    EXPECT_EQ(StateOf(mois), (FieldState{-1, "Messidorx"}));
    EXPECT_EQ(selects, 2); // "3" and "M"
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

TEST_F(Typing, BackspaceDropsTheSelectionSilently) {
    mois.Type('V');
    mois.Backspace(); // the highlighted completion
    EXPECT_EQ(StateOf(mois), (FieldState{-1, "V"}));
    mois.Backspace();
    EXPECT_EQ(StateOf(mois), (FieldState{-1, ""}));
    jour.Type("12");
    jour.Backspace();
    EXPECT_EQ(StateOf(jour), (FieldState{-1, "1"}));
    EXPECT_EQ(selects, 3);
    jour.Type('2');
    EXPECT_EQ(StateOf(jour), (FieldState{11, "12"}));
    EXPECT_EQ(selects, 4);
}

TEST_F(Typing, AccentsOptionalOnRequest) {
    mois.Type("nivose", Match::IgnoreCaseAndAccents);
    EXPECT_EQ(StateOf(mois), (FieldState{3, W("Nivôse")}));
    ListField strict(items::MoisRep);
    strict.Type("nivose");
    EXPECT_EQ(StateOf(strict), (FieldState{-1, "Nivose"})); // the case completion showed
}

} // namespace
