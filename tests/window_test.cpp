// The converter window: conversions, its message boxes, its keys, closing it and its menus.

#include "window_fixture.h"

using namespace calendar;
using namespace window_essais;

namespace {

TEST_F(ConverterWindow, TypicalConversionBothWays) {
    Pick(MoisGreg, 6);
    Pick(JourGreg, 13);
    Taper(AnGreg, "1794");
    EXPECT_EQ(Texts(3), "14 Juillet 1794");
    EXPECT_FALSE(Press(Valider));
    EXPECT_EQ(Snapshot()[0], (ChampVu{25, "26"}));
    EXPECT_EQ(Snapshot()[1], (ChampVu{9, "Messidor"}));
    EXPECT_EQ(Snapshot()[2], (ChampVu{1, "II"}));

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
    for (const ChampVu& s : Snapshot())
        EXPECT_TRUE(s.texte.empty());
    EXPECT_FALSE(Press(Valider));
    for (const ChampVu& s : Snapshot())
        EXPECT_EQ(s, (ChampVu{-1, ""}));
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
    EXPECT_EQ(seen->behind[3], (ChampVu{0, "1"}));
    EXPECT_EQ(seen->behind[4], (ChampVu{0, "Janvier"}));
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

} // namespace
