#include <array>
#include <optional>

#include <QAbstractItemView>
#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

#include "message_texts.h"
#include "platform/combobox.h"
#include "program_windows.h"
#include "support.h"
#include "window_support.h"

using namespace calendar;

namespace {

// A control of the converter window.
template <typename T> T* Control(const char* name) {
    return Child<T>(Converter(), name);
}

struct BoxSeen {
    QString text, caption;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    bool applicationModal;
    std::array<FieldState, 6> behind;
    bool blocksTheWindow;
};

struct ConverterWindow : ::testing::Test {
    TComboBox* JourRep = Control<TComboBox>("JourRep");
    TComboBox* MoisRep = Control<TComboBox>("MoisRep");
    TComboBox* AnRep = Control<TComboBox>("AnRep");
    TComboBox* JourGreg = Control<TComboBox>("JourGreg");
    TComboBox* MoisGreg = Control<TComboBox>("MoisGreg");
    TComboBox* AnGreg = Control<TComboBox>("AnGreg");
    QPushButton* Valider = Control<QPushButton>("Valider");
    QPushButton* Effacer = Control<QPushButton>("Effacer");
    QPushButton* Quitter = Control<QPushButton>("Quitter");

    void SetUp() override {
        for (TComboBox* f : Fields())
            f->Selectionner(-1), f->ChangerTexte({});
        Converter()->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Converter()));
    }
    void TearDown() override { HideInformationWindows(); }

    std::array<TComboBox*, 6> Fields() const {
        return {JourRep, MoisRep, AnRep, JourGreg, MoisGreg, AnGreg};
    }
    std::array<FieldState, 6> Snapshot() const {
        std::array<FieldState, 6> s;
        for (int i = 0; i < 6; ++i)
            s[i] = StateOf(*Fields()[i]);
        return s;
    }

    // Types ASCII text into a field, as at the keyboard.
    static void Taper(TComboBox* field, const char* text) {
        QTest::mouseClick(field->lineEdit(), Qt::LeftButton, {});
        field->lineEdit()->selectAll(); // what is typed replaces the text
        QTest::keyClicks(field, text);
    }

    // Picks a row from the field's dropped list with the mouse.
    static void Pick(TComboBox* field, int row) {
        field->showPopup();
        QAbstractItemView* list = field->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
        list->scrollTo(list->model()->index(row, 0));
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // Clicks the button and, inside the message box's own loop if one comes up, notes what it
    // shows, tries a click on the window behind it, and presses OK.
    std::optional<BoxSeen> Press(QPushButton* button) {
        std::optional<BoxSeen> seen;
        QTimer inside;
        inside.setSingleShot(true);
        QObject::connect(&inside, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            const auto before = Snapshot();
            const QPoint effacer = Effacer->mapTo(Converter(), Effacer->rect().center());
            QTest::mouseClick(Converter()->windowHandle(), Qt::LeftButton, {}, effacer);
            seen = BoxSeen{box->text(),
                           box->windowTitle(),
                           box->icon(),
                           box->standardButtons(),
                           box->windowModality() == Qt::ApplicationModal,
                           before,
                           Snapshot() == before};
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        inside.start(0);
        QTest::mouseClick(button, Qt::LeftButton);
        return seen;
    }

    // Pastes UTF-8 text over a field's text with Ctrl+V, as copied from another program.
    static void Paste(TComboBox* field, const char* text) {
        QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
        QTest::mouseClick(field->lineEdit(), Qt::LeftButton, {});
        field->lineEdit()->selectAll();
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    }

    std::string Texts(int first) const {
        const auto f = Fields();
        return Cp1252ToUtf8(f[first]->Text() + ' ' + f[first + 1]->Text() + ' ' +
                            f[first + 2]->Text());
    }
};

TEST_F(ConverterWindow, TypicalConversionBothWays) {
    Pick(MoisGreg, 6);
    Pick(JourGreg, 13);
    Taper(AnGreg, "1794");
    EXPECT_EQ(Texts(3), "14 Juillet 1794");
    EXPECT_FALSE(Press(Valider));
    EXPECT_EQ(Snapshot()[0], (FieldState{25, "26"}));
    EXPECT_EQ(Snapshot()[1], (FieldState{9, "Messidor"}));
    EXPECT_EQ(Snapshot()[2], (FieldState{1, "II"}));

    const auto converted = Snapshot();
    EXPECT_FALSE(Press(Valider));
    EXPECT_EQ(Snapshot(), converted);

    Pick(AnGreg, 3); // 1795: the Republican texts go
    EXPECT_EQ(Texts(0), "  ");
    EXPECT_FALSE(Press(Valider));
    EXPECT_EQ(Texts(0), "26 Messidor III");

    Taper(JourRep, "11");
    EXPECT_EQ(Texts(3), "  ");
    Taper(MoisRep, "niv");
    Taper(AnRep, "III");
    EXPECT_FALSE(Press(Valider));
    EXPECT_EQ(Texts(3), "31 Décembre 1794");
}

TEST_F(ConverterWindow, EffacerEmptiesAllAndValiderThenDoesNothing) {
    Taper(JourRep, "26");
    Taper(MoisRep, "mess");
    Taper(AnRep, "II");
    Press(Valider);
    ASSERT_EQ(Texts(3), "14 Juillet 1794");
    Press(Effacer);
    for (const FieldState& s : Snapshot())
        EXPECT_TRUE(s.text.empty());
    EXPECT_FALSE(Press(Valider));
    for (const FieldState& s : Snapshot())
        EXPECT_EQ(s, (FieldState{-1, ""}));
}

TEST_F(ConverterWindow, EachMessageBox) {
    struct Case {
        std::array<const char*, 6> typed;
        std::string_view caption, text; // UTF-8
    };
    using namespace texte;
    const Case cases[] = {
        {{"14"}, kErreur, kRemplir},
        {{"31", "mess", "II"}, kErreurSaisie, kRepInvalide},
        {{"6", "compl", "II"}, kErreurDate, kCinqJours},
        {{"7", "compl", "III"}, kErreurDate, kSixJours},
        {{"", "", "", "14", "juil"}, kErreurSaisie, kGregInvalide},
        {{"", "", "", "31", "avr", "1795"}, kDateInvalide, kMoisCourt},
        {{"", "", "", "21", "sep", "1792"}, kGregorienneInvalide, kDebut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.caption));
        Press(Effacer);
        for (int i = 0; i < 6; ++i)
            if (c.typed[i] && *c.typed[i])
                Taper(Fields()[i], c.typed[i]);
        const auto seen = Press(Valider);
        ASSERT_TRUE(seen);
        EXPECT_EQ(seen->caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(seen->text, QString::fromUtf8(c.text));
        EXPECT_EQ(seen->icon, QMessageBox::Critical);
        EXPECT_EQ(seen->buttons, QMessageBox::Ok);
        EXPECT_TRUE(seen->applicationModal);
        EXPECT_TRUE(seen->blocksTheWindow);
        EXPECT_TRUE(QTest::qWaitForWindowActive(Converter()));
    }
}

TEST_F(ConverterWindow, DateLimitShowsTheDateUntilDismissed) {
    Taper(JourRep, "11");
    Taper(MoisRep, "niv");
    Taper(AnRep, "XIV");
    const auto seen = Press(Valider);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->caption, QString::fromUtf8(texte::kDateLimite));
    EXPECT_EQ(seen->text, QString::fromUtf8(texte::kFin));
    EXPECT_EQ(seen->behind[3], (FieldState{0, "1"}));
    EXPECT_EQ(seen->behind[4], (FieldState{0, "Janvier"}));
    EXPECT_EQ(Texts(3), "  ");
}

// Enter presses the focused button and nothing else; Escape does nothing.
TEST_F(ConverterWindow, EnterPressesOnlyAFocusedButton) {
    Taper(JourRep, "26");
    Taper(MoisRep, "mess");
    Taper(AnRep, "II");
    QTest::keyClick(AnRep, Qt::Key_Return);
    QTest::keyClick(AnRep, Qt::Key_Escape);
    EXPECT_EQ(Texts(3), "  ");
    Valider->setFocus();
    QTest::keyClick(Valider, Qt::Key_Return);
    EXPECT_EQ(Texts(3), "14 Juillet 1794");
    Effacer->setFocus();
    QTest::keyClick(Effacer, Qt::Key_Enter);
    EXPECT_EQ(Texts(0), "  ");
}

TEST_F(ConverterWindow, ClosingItEndsTheProgramWithOtherWindowsOpen) {
    Usage()->Show();
    Glossary()->Show();
    EXPECT_EQ(RunLoop([] { Converter()->close(); }), 0);
}

TEST_F(ConverterWindow, QuitterEndsTheProgram) {
    EXPECT_EQ(RunLoop([this] { QTest::mouseClick(Quitter, Qt::LeftButton); }), 0);
}

TEST_F(ConverterWindow, ClosingAnotherWindowOnlyHidesIt) {
    History()->Show();
    const int code = RunLoop([] {
        History()->close();
        QTimer::singleShot(50, [] { QApplication::exit(7); });
    });
    EXPECT_EQ(code, 7);
    EXPECT_TRUE(History()->isHidden());
    History()->Show();
    EXPECT_TRUE(History()->isVisible());
}

TEST_F(ConverterWindow, MenuEntriesShowTheirWindows) {
    const std::pair<const char*, QWidget*> entries[] = {{"Utilisation", Usage()},
                                                        {"Historique", History()},
                                                        {"Vocabulaire", Glossary()},
                                                        {"APropos", About()}};
    for (const auto& [name, window] : entries) {
        Control<QAction>(name)->trigger();
        EXPECT_TRUE(window->isVisible()) << name;
        EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << name;
    }
}

// The tooltip a field shows where the pointer rests on its text.
QString ToolTipShown(TComboBox* field) {
    QWidget* edit = field->lineEdit();
    const QPoint at = edit->rect().center();
    QHelpEvent event(QEvent::ToolTip, at, edit->mapToGlobal(at));
    QApplication::sendEvent(edit, &event);
    const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return shown;
}

TEST_F(ConverterWindow, ToolTipsHoldTheWholeDateWhileTheFieldsHoldAConversion) {
    const auto tips = [this] {
        std::array<QString, 6> shown;
        for (int i = 0; i < 6; ++i)
            shown[i] = ToolTipShown(Fields()[i]);
        return shown;
    };
    const auto all = [](const char* utf8) {
        std::array<QString, 6> a;
        a.fill(QString::fromUtf8(utf8));
        return a;
    };
    const auto none = all("");
    const auto messidorII =
        all("sextidi 26 messidor an II, jour de la sauge ; lundi 14 juillet 1794");
    EXPECT_EQ(tips(), none);

    Taper(JourRep, "26");
    Taper(MoisRep, "mess");
    Taper(AnRep, "II");
    EXPECT_FALSE(Press(Valider));
    EXPECT_EQ(tips(), messidorII);
    EXPECT_FALSE(Press(Valider)); // does nothing, and the date is still the one converted
    EXPECT_EQ(tips(), messidorII);

    Press(Effacer);
    EXPECT_EQ(tips(), none);
    EXPECT_FALSE(Press(Valider));
    EXPECT_EQ(tips(), none);

    Pick(MoisGreg, 6);
    Pick(JourGreg, 13);
    Taper(AnGreg, "1794");
    EXPECT_FALSE(Press(Valider));
    EXPECT_EQ(tips(), messidorII);
    Pick(AnGreg, 3); // 1795
    EXPECT_EQ(tips(), none);
    EXPECT_FALSE(Press(Valider));
    EXPECT_EQ(tips(), all("sextidi 26 messidor an III, jour de la sauge ; mardi 14 juillet 1795"));

    Taper(JourRep, "1x"); // a typed change that completes no item
    EXPECT_EQ(tips(), none);
    Taper(JourRep, "6");
    Taper(MoisRep, "compl");
    Taper(AnRep, "II");
    EXPECT_TRUE(Press(Valider)); // only five complementary days in An II
    EXPECT_EQ(tips(), none);
}

// A whole date pasted into any field fills the three fields of its own calendar as picks would,
// and "Valider" converts it; a text the reader cannot read is pasted as any text is.
TEST_F(ConverterWindow, PastingAWholeDateFillsItsCalendar) {
    Taper(MoisGreg, "juil");
    Paste(JourGreg, "le vingt-six messidor an deux");
    EXPECT_EQ(Snapshot()[0], (FieldState{25, "26"}));
    EXPECT_EQ(Snapshot()[1], (FieldState{9, "Messidor"}));
    EXPECT_EQ(Snapshot()[2], (FieldState{1, "II"}));
    EXPECT_EQ(Texts(3), "  ");
    EXPECT_FALSE(Press(Valider));
    EXPECT_EQ(Texts(3), "14 Juillet 1794");

    Paste(AnRep, "1er/01/1800");
    EXPECT_EQ(Texts(0), "26 Messidor 1er/01/1800");
    EXPECT_EQ(Texts(3), "14 Juillet 1794");

    Paste(MoisRep, "1800-01-01");
    EXPECT_EQ(Texts(0), "  ");
    EXPECT_EQ(Snapshot()[3], (FieldState{0, "1"}));
    EXPECT_EQ(Snapshot()[4], (FieldState{0, "Janvier"}));
    EXPECT_EQ(Snapshot()[5], (FieldState{8, "1800"}));
    EXPECT_FALSE(Press(Valider));
    EXPECT_EQ(Texts(0), "11 Nivôse VIII");
}

// A line copied from a transcription that holds exactly one date fills that date's fields; a
// line of two dates is pasted as any text is.
TEST_F(ConverterWindow, PastingALineWithOneDate) {
    Paste(JourGreg, "Il fut arrêté le 18 brumaire an VIII (9 novembre 1799) à Saint-Cloud");
    EXPECT_EQ(Snapshot()[0], (FieldState{17, "18"}));
    EXPECT_EQ(Snapshot()[1], (FieldState{1, "Brumaire"}));
    EXPECT_EQ(Snapshot()[2], (FieldState{7, "VIII"}));
    EXPECT_FALSE(Press(Valider));
    EXPECT_EQ(Texts(3), "9 Novembre 1799");

    Paste(MoisGreg, "le 3 messidor an II et le 5 messidor an II");
    EXPECT_EQ(Texts(0), "18 Brumaire VIII");
}

} // namespace
