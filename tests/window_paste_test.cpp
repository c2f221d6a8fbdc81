// The converter window's fields: the whole date in their tool tips, and dates pasted into them.

#include "window_fixture.h"

using namespace calendar;
using namespace window_essais;

namespace {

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
    EXPECT_EQ(Snapshot()[0], (ChampVu{25, "26"}));
    EXPECT_EQ(Snapshot()[1], (ChampVu{9, "Messidor"}));
    EXPECT_EQ(Snapshot()[2], (ChampVu{1, "II"}));
    EXPECT_EQ(Texts(3), "  ");
    EXPECT_FALSE(Press(Valider));
    EXPECT_EQ(Texts(3), "14 Juillet 1794");

    Paste(AnRep, "1er/01/1800");
    EXPECT_EQ(Texts(0), "26 Messidor 1er/01/1800");
    EXPECT_EQ(Texts(3), "14 Juillet 1794");

    Paste(MoisRep, "1800-01-01");
    EXPECT_EQ(Texts(0), "  ");
    EXPECT_EQ(Snapshot()[3], (ChampVu{0, "1"}));
    EXPECT_EQ(Snapshot()[4], (ChampVu{0, "Janvier"}));
    EXPECT_EQ(Snapshot()[5], (ChampVu{8, "1800"}));
    EXPECT_FALSE(Press(Valider));
    EXPECT_EQ(Texts(0), "11 Nivôse VIII");
}

// A line copied from a transcription that holds exactly one date fills that date's fields; a
// line of two dates is pasted as any text is.
TEST_F(ConverterWindow, PastingALineWithOneDate) {
    Paste(JourGreg, "Il fut arrêté le 18 brumaire an VIII (9 novembre 1799) à Saint-Cloud");
    EXPECT_EQ(Snapshot()[0], (ChampVu{17, "18"}));
    EXPECT_EQ(Snapshot()[1], (ChampVu{1, "Brumaire"}));
    EXPECT_EQ(Snapshot()[2], (ChampVu{7, "VIII"}));
    EXPECT_FALSE(Press(Valider));
    EXPECT_EQ(Texts(3), "9 Novembre 1799");

    Paste(MoisGreg, "le 3 messidor an II et le 5 messidor an II");
    EXPECT_EQ(Texts(0), "18 Brumaire VIII");
}

} // namespace
