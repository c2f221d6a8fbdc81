#include <memory>

#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "combobox.h"
#include "field_cases.h"
#include "qtext.h"

namespace {

std::unique_ptr<TComboBox> MoisRep() {
    auto field = std::make_unique<TComboBox>();
    field->SetItems(items::MoisRep);
    return field;
}

TEST(TComboBox, AnswersTheFieldTable) {
    RunFieldCases(MoisRep);
    ExpectItemReads(*MoisRep());
}

TEST(TComboBox, ProgramWritesRaiseNoSelect) {
    auto field = MoisRep();
    QSignalSpy selects(field.get(), &TComboBox::OnSelect);
    field->SetItemIndex(3);
    Select(*field, 5);
    field->SetText("x");
    field->SetItemIndex(-1);
    EXPECT_EQ(selects.count(), 0);
}

// A field in a window of its own, focused, to type into.
struct Typing : ::testing::Test {
    QWidget window;
    TComboBox* jour = new TComboBox(&window);
    TComboBox* mois = new TComboBox(&window);
    QLineEdit* other = new QLineEdit(&window);
    std::unique_ptr<QSignalSpy> jourSelects, moisSelects;

    void SetUp() override {
        jour->SetItems(items::JourRep);
        mois->SetItems(items::MoisRep);
        jourSelects = std::make_unique<QSignalSpy>(jour, &TComboBox::OnSelect);
        moisSelects = std::make_unique<QSignalSpy>(mois, &TComboBox::OnSelect);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    static void Key(QWidget* w, const QString& text) {
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, text, Qt::NoModifier);
    }
};

TEST_F(Typing, EachCompletionThatChangesTheItemSelects) {
    jour->setFocus();
    QTest::keyClicks(jour, "15");
    EXPECT_EQ(StateOf(*jour), (FieldState{14, "15"}));
    EXPECT_EQ(jourSelects->count(), 2);
}

TEST_F(Typing, CompletionHighlightsTheRestOfTheItem) {
    mois->setFocus();
    QTest::keyClick(mois, Qt::Key_V, Qt::ShiftModifier);
    EXPECT_EQ(StateOf(*mois), (FieldState{0, W("Vendémiaire")}));
    EXPECT_EQ(mois->lineEdit()->selectedText(), "endémiaire");
    QTest::keyClicks(mois, "en");
    EXPECT_EQ(StateOf(*mois), (FieldState{0, W("Vendémiaire")}));
    EXPECT_EQ(mois->lineEdit()->selectedText(), "démiaire");
    EXPECT_EQ(moisSelects->count(), 1);
}

TEST_F(Typing, AccentedLettersByKeyAndByInputMethod) {
    mois->setFocus();
    QTest::keyClicks(mois, "VEND");
    Key(mois, "É");
    EXPECT_EQ(mois->lineEdit()->selectedText(), "miaire");
    QInputMethodEvent commit;
    commit.setCommitString("m");
    QApplication::sendEvent(mois, &commit);
    EXPECT_EQ(StateOf(*mois), (FieldState{0, W("Vendémiaire")}));
    EXPECT_EQ(mois->lineEdit()->selectedText(), "iaire");
    EXPECT_EQ(moisSelects->count(), 1);

    mois->SetText({});
    QInputMethodEvent accent;
    accent.setCommitString("É");
    QApplication::sendEvent(mois, &accent);
    EXPECT_EQ(StateOf(*mois), (FieldState{-1, W("É")}));
}

TEST_F(Typing, TextPastEveryItemLeavesNoSelection) {
    jour->setFocus();
    QTest::keyClicks(jour, "31");
    EXPECT_EQ(StateOf(*jour), (FieldState{-1, "31"}));
    EXPECT_EQ(jourSelects->count(), 1);
}

TEST_F(Typing, BackspaceDropsTheSelectionSilently) {
    mois->setFocus();
    QTest::keyClick(mois, Qt::Key_B, Qt::ShiftModifier);
    QTest::keyClick(mois, Qt::Key_Backspace);
    EXPECT_EQ(StateOf(*mois), (FieldState{-1, "B"}));
    jour->setFocus();
    QTest::keyClicks(jour, "12");
    QTest::keyClick(jour, Qt::Key_Backspace);
    EXPECT_EQ(StateOf(*jour), (FieldState{-1, "1"}));
    EXPECT_EQ(moisSelects->count(), 1);
    EXPECT_EQ(jourSelects->count(), 2);
}

TEST_F(Typing, ArrowsPickAndSelect) {
    mois->setFocus();
    QTest::keyClick(mois, Qt::Key_Down);
    EXPECT_EQ(StateOf(*mois), (FieldState{0, W("Vendémiaire")}));
    QTest::keyClick(mois, Qt::Key_Down);
    EXPECT_EQ(StateOf(*mois), (FieldState{1, "Brumaire"}));
    QTest::keyClick(mois, Qt::Key_Up);
    QTest::keyClick(mois, Qt::Key_Up); // already the first item
    EXPECT_EQ(StateOf(*mois), (FieldState{0, W("Vendémiaire")}));
    EXPECT_EQ(moisSelects->count(), 3);
}

TEST_F(Typing, PickingFromTheListSelects) {
    mois->showPopup();
    QAbstractItemView* list = mois->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    const QRect row = list->visualRect(list->model()->index(9, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(StateOf(*mois), (FieldState{9, "Messidor"}));
    EXPECT_EQ(moisSelects->count(), 1);
}

TEST_F(Typing, EnterAndFocusChangeKeepItemsAndSelection) {
    mois->setFocus();
    QTest::keyClicks(mois, "Messidorx");
    QTest::keyClick(mois, Qt::Key_Return);
    EXPECT_EQ(mois->count(), 13);
    EXPECT_EQ(StateOf(*mois), (FieldState{-1, "Messidorx"}));
    // A text that is an item's, written by the program, is still no selection after focus leaves.
    mois->SetText("Brumaire");
    other->setFocus();
    QTest::keyClick(mois, Qt::Key_Enter);
    EXPECT_EQ(StateOf(*mois), (FieldState{-1, "Brumaire"}));
    EXPECT_EQ(mois->count(), 13);
}

TEST(QtText, BothWays) {
    EXPECT_EQ(FromCp1252("Vend\xE9miaire \x80"), QString("Vendémiaire €"));
    EXPECT_EQ(ToCp1252("Nivôse Ā"), "Niv\xF4se ?");
}

} // namespace
