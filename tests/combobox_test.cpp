#include <memory>

#include <QClipboard>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "field_cases.h"
#include "platform/combobox.h"
#include "platform/qtext.h"
#include "typing_cases.h"
#include "window_support.h"

using namespace calendar;

namespace {

std::unique_ptr<TComboBox> MoisRep() {
    auto field = std::make_unique<TComboBox>();
    field->Remplir(items::MoisRep);
    return field;
}

TEST(TComboBox, AnswersTheFieldTable) {
    RunFieldCases(MoisRep);
    ExpectItemReads(*MoisRep());
}

TEST(TComboBox, ProgramWritesRaiseNoSelect) {
    auto field = MoisRep();
    QSignalSpy selects(field.get(), &TComboBox::OnSelect);
    field->Selectionner(3);
    Choisir(*field, 5);
    field->ChangerTexte("x");
    field->Selectionner(-1);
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
        jour->Remplir(items::JourRep);
        mois->Remplir(items::MoisRep);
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

// The typing table, one key event a character.
struct ComboTypist : Typing {
    void TestBody() override {}
    TComboBox* Field(bool m) { return m ? mois : jour; }
    void Taper(bool m, std::string_view keys) {
        Field(m)->setFocus();
        for (char c : keys) {
            if (c == '\b')
                QTest::keyClick(Field(m), Qt::Key_Backspace);
            else
                QTest::keyClicks(Field(m), QString(QChar(c)));
        }
    }
    ChampVu Vu(bool m) { return VuDe(*Field(m)); }
    std::string Highlighted(bool m) { return Field(m)->lineEdit()->selectedText().toStdString(); }
    int Selects(bool m) const { return static_cast<int>((m ? moisSelects : jourSelects)->count()); }
};

TEST(TComboBox, AnswersTheTypingTable) {
    RunTypingCases([] {
        auto typist = std::make_unique<ComboTypist>();
        typist->SetUp();
        return typist;
    });
}

TEST_F(Typing, AccentedLettersByKeyAndByInputMethod) {
    mois->setFocus();
    QTest::keyClicks(mois, "VEND");
    Key(mois, "É");
    EXPECT_EQ(mois->lineEdit()->selectedText(), "miaire");
    QInputMethodEvent commit;
    commit.setCommitString("m");
    QApplication::sendEvent(mois, &commit);
    EXPECT_EQ(VuDe(*mois), (ChampVu{0, W("Vendémiaire")}));
    EXPECT_EQ(mois->lineEdit()->selectedText(), "iaire");
    EXPECT_EQ(moisSelects->count(), 1);

    mois->ChangerTexte({});
    QInputMethodEvent accent;
    accent.setCommitString("É");
    QApplication::sendEvent(mois, &accent);
    EXPECT_EQ(VuDe(*mois), (ChampVu{-1, W("É")}));
}

TEST_F(Typing, ArrowsPickAndSelect) {
    mois->setFocus();
    QTest::keyClick(mois, Qt::Key_Down);
    EXPECT_EQ(VuDe(*mois), (ChampVu{0, W("Vendémiaire")}));
    QTest::keyClick(mois, Qt::Key_Down);
    EXPECT_EQ(VuDe(*mois), (ChampVu{1, "Brumaire"}));
    QTest::keyClick(mois, Qt::Key_Up);
    QTest::keyClick(mois, Qt::Key_Up); // already the first item
    EXPECT_EQ(VuDe(*mois), (ChampVu{0, W("Vendémiaire")}));
    EXPECT_EQ(moisSelects->count(), 3);
}

TEST_F(Typing, PickingFromTheListSelects) {
    mois->showPopup();
    QAbstractItemView* list = mois->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    const QRect row = list->visualRect(list->model()->index(9, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(VuDe(*mois), (ChampVu{9, "Messidor"}));
    EXPECT_EQ(moisSelects->count(), 1);
}

TEST_F(Typing, EnterAndFocusChangeKeepItemsAndSelection) {
    mois->setFocus();
    QTest::keyClicks(mois, "Messidorx");
    QTest::keyClick(mois, Qt::Key_Return);
    EXPECT_EQ(mois->count(), 13);
    EXPECT_EQ(VuDe(*mois), (ChampVu{-1, "Messidorx"}));
    // A text that is an item's, written by the program, is still no selection after focus leaves.
    mois->ChangerTexte("Brumaire");
    other->setFocus();
    QTest::keyClick(mois, Qt::Key_Enter);
    EXPECT_EQ(VuDe(*mois), (ChampVu{-1, "Brumaire"}));
    EXPECT_EQ(mois->count(), 13);
}

// Every way of pasting into a field, each with the clipboard holding `text` (nothing when empty).
enum class Way { CtrlV, ShiftInsert, Menu, Drop };

void Paste(TComboBox* field, Way way, const QString& text) {
    auto* mime = new QMimeData;
    if (!text.isEmpty())
        mime->setText(text);
    QGuiApplication::clipboard()->setMimeData(mime);
    QLineEdit* edit = field->lineEdit();
    switch (way) {
    case Way::CtrlV:
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        break;
    case Way::ShiftInsert:
        QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Way::Menu: {
        const QPoint at = edit->rect().center();
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
        QApplication::sendEvent(edit, &click);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        for (QAction* action : menu->actions())
            if (action->text().startsWith("Co&ller"))
                action->trigger();
        menu->close();
        break;
    }
    case Way::Drop: {
        QMimeData dropped;
        if (!text.isEmpty())
            dropped.setText(text);
        EXPECT_EQ(Drop(edit, dropped), !text.isEmpty());
        break;
    }
    }
}

// A paste or drop whose result is exactly an item's text selects it as a pick from the list
// does; any other text, and a paste with no text, select nothing. AuCollage sees the text first.
TEST_F(Typing, PasteTable) {
    enum Hook { None, Declines, Takes };
    struct Case {
        const char* name;
        const char* before; // written by the program, UTF-8
        const char* pasted;
        Hook hook;
        ChampVu want;
        int selects;
    };
    const Case cases[] = {
        {"an item's text selects it", "", "Juillet", None, {6, "Juillet"}, 1},
        {"the end of an item's text selects it", "Jui", "llet", None, {6, "Juillet"}, 1},
        {"accents count", "", "Août", None, {7, W("Août")}, 1},
        {"another case is no item", "", "juillet", None, {-1, "juillet"}, 0},
        {"a beginning is not completed", "", "Juil", None, {-1, "Juil"}, 0},
        {"text past an item", "Juillet", " 1794", None, {-1, "Juillet 1794"}, 0},
        {"no text changes nothing", "Jui", "", None, {-1, "Jui"}, 0},
        {"AuCollage declining leaves it to the field", "", "Juillet", Declines, {6, "Juillet"}, 1},
        {"AuCollage taking it leaves the field as it was", "Jui", "Juillet", Takes, {-1, "Jui"}, 0},
    };
    for (const Way way : {Way::CtrlV, Way::ShiftInsert, Way::Menu, Way::Drop}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", way " + std::to_string(int(way)));
            TComboBox field(&window);
            field.Remplir(items::MoisGreg);
            field.ChangerTexte(W(c.before));
            QStringList offered;
            if (c.hook != None)
                field.AuCollage = [&](const QString& text) {
                    offered << text;
                    return c.hook == Takes;
                };
            QSignalSpy selects(&field, &TComboBox::OnSelect);
            Paste(&field, way, c.pasted);
            EXPECT_EQ(VuDe(field), c.want);
            EXPECT_EQ(selects.count(), c.selects);
            EXPECT_EQ(offered, c.hook == None ? QStringList() : QStringList{c.pasted});
        }
    }
}

TEST(QtText, BothWays) {
    EXPECT_EQ(FromCp1252("Vend\xE9miaire \x80"), QString("Vendémiaire €"));
    EXPECT_EQ(ToCp1252("Nivôse Ā"), "Niv\xF4se ?");
}

} // namespace
