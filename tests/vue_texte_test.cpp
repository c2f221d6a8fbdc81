// The document window's text view on its own: what a screen reader reads of it.

#include <QAccessible>
#include <QImage>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include "vue_texte.h"

namespace {

struct Lu {
    QString texte;
    int debut = -1, fin = -1;
    bool operator==(const Lu&) const = default;
};

void PrintTo(const Lu& l, std::ostream* os) {
    *os << "« " << l.texte.left(60).toStdString() << (l.texte.size() > 60 ? "…" : "") << " » "
        << l.debut << ".." << l.fin;
}

// A view showing `texte`, its dates marked where `reperes` says, as the window shows one.
struct Vue : ::testing::Test {
    QString texte = QString::fromUtf8("Le 26 messidor an II, naissance.\n"
                                      "vu le 18 brumaire an VIII \xF0\x9D\x94\x84 Paris.\n"
                                      "\n"
                                      "Fin");
    std::vector<int> paragraphes = VueTexte::Paragraphes(texte, std::atomic<bool>(false));
    std::vector<VueTexte::Repere> reperes = {
        {3, 17, calendar::Issue::Convertie},
        {int(texte.indexOf("18 brumaire")), 19, calendar::Issue::Avertissement}};
    VueTexte vue;
    QAccessibleInterface* accessible = nullptr;
    QAccessibleTextInterface* lecture = nullptr;

    void SetUp() override {
        vue.resize(500, 300);
        vue.Montrer(&texte, &paragraphes, &reperes);
        vue.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&vue));
        accessible = QAccessible::queryAccessibleInterface(&vue);
        ASSERT_NE(accessible, nullptr);
        lecture = accessible->textInterface();
        ASSERT_NE(lecture, nullptr);
    }
    void TearDown() override { vue.Montrer(nullptr, nullptr, nullptr); }

    int A(const char* mot) const { return int(texte.indexOf(QString::fromUtf8(mot))); }

    // -1: before `position`, 0: at it, 1: after it.
    Lu Lire(int sens, int position, QAccessible::TextBoundaryType type) const {
        Lu l;
        l.texte = sens < 0   ? lecture->textBeforeOffset(position, type, &l.debut, &l.fin)
                  : sens > 0 ? lecture->textAfterOffset(position, type, &l.debut, &l.fin)
                             : lecture->textAtOffset(position, type, &l.debut, &l.fin);
        return l;
    }
};

TEST_F(Vue, IsAReadOnlyTextOfAllItsCharacters) {
    EXPECT_EQ(accessible->role(), QAccessible::EditableText);
    EXPECT_TRUE(accessible->state().readOnly);
    EXPECT_TRUE(accessible->state().multiLine);
    EXPECT_EQ(accessible->text(QAccessible::Name), vue.accessibleName());
    EXPECT_EQ(lecture->characterCount(), texte.size());
    EXPECT_EQ(lecture->text(3, 20), "26 messidor an II");
    EXPECT_EQ(lecture->text(0, lecture->characterCount()), texte);
}

// Lines with their line break, as Qt's own editors give them; words and characters, a letter
// outside the Basic Multilingual Plane as one.
TEST_F(Vue, ReadsALineAWordOrACharacterAtATime) {
    const QString l1 = "Le 26 messidor an II, naissance.\n";
    const QString l2 = QString::fromUtf8("vu le 18 brumaire an VIII \xF0\x9D\x94\x84 Paris.\n");
    const int d2 = int(l1.size()), d3 = d2 + int(l2.size());
    const int brumaire = A("brumaire");
    struct Cas {
        int sens, position;
        QAccessible::TextBoundaryType type;
        Lu attendu;
    } cas[] = {
        {0, brumaire, QAccessible::LineBoundary, {l2, d2, d3}},
        {0, d2 - 1, QAccessible::LineBoundary, {l1, 0, d2}}, // on the line break
        {-1, brumaire, QAccessible::LineBoundary, {l1, 0, d2}},
        {1, brumaire, QAccessible::LineBoundary, {"\n", d3, d3 + 1}},
        {0, -1, QAccessible::LineBoundary, {"Fin", d3 + 1, int(texte.size())}},
        {-1, 2, QAccessible::LineBoundary, {}},
        {1, int(texte.size()), QAccessible::LineBoundary, {}},
        {0, brumaire + 3, QAccessible::WordBoundary, {"brumaire", brumaire, brumaire + 8}},
        {1, brumaire, QAccessible::WordBoundary, {" ", brumaire + 8, brumaire + 9}},
        {-1, A("26"), QAccessible::WordBoundary, {" ", 2, 3}},
        {0,
         A("\xF0\x9D\x94\x84"),
         QAccessible::CharBoundary,
         {QString::fromUtf8("\xF0\x9D\x94\x84"), A("\xF0\x9D\x94\x84"), A("\xF0\x9D\x94\x84") + 2}},
        {1, A("Fin"), QAccessible::CharBoundary, {"i", A("Fin") + 1, A("Fin") + 2}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Lire(c.sens, c.position, c.type), c.attendu)
            << "sens " << c.sens << " at " << c.position << " by " << int(c.type);
}

TEST_F(Vue, ReadsAWordFarIntoALongLineAtItsPlace) {
    texte = QString(3'000'000, 'x') + " 18 brumaire an VIII " + QString(3'000'000, 'y');
    paragraphes = VueTexte::Paragraphes(texte, std::atomic<bool>(false));
    reperes.clear();
    vue.Montrer(&texte, &paragraphes, &reperes);
    const int brumaire = A("brumaire");
    EXPECT_EQ(Lire(0, brumaire + 2, QAccessible::WordBoundary),
              (Lu{"brumaire", brumaire, brumaire + 8}));
    EXPECT_EQ(Lire(0, A("VIII") + 4, QAccessible::CharBoundary),
              (Lu{" ", A("VIII") + 4, A("VIII") + 5}));
    EXPECT_EQ(Lire(0, brumaire, QAccessible::LineBoundary), (Lu{texte, 0, int(texte.size())}));
}

TEST_F(Vue, GivesAndTakesTheCursorAndTheSelection) {
    lecture->setCursorPosition(A("Paris"));
    EXPECT_EQ(vue.Curseur(), A("Paris"));
    EXPECT_EQ(lecture->cursorPosition(), A("Paris"));
    EXPECT_EQ(lecture->selectionCount(), 0);
    lecture->setSelection(0, A("18"), A("18") + 11);
    EXPECT_EQ(vue.Choisi(), "18 brumaire");
    int debut = -1, fin = -1;
    ASSERT_EQ(lecture->selectionCount(), 1);
    lecture->selection(0, &debut, &fin);
    EXPECT_EQ(std::pair(debut, fin), std::pair(A("18"), A("18") + 11));
    lecture->removeSelection(0);
    EXPECT_EQ(lecture->selectionCount(), 0);
    EXPECT_EQ(vue.Choisi(), "");
}

// A character is where the view draws it, and the point of a character is that character.
TEST_F(Vue, PlacesEachCharacterOnTheScreen) {
    const QRect r = lecture->characterRect(A("messidor"));
    ASSERT_FALSE(r.isEmpty());
    EXPECT_TRUE(vue.viewport()->rect().contains(vue.viewport()->mapFromGlobal(r.center())));
    EXPECT_EQ(lecture->offsetAtPoint(r.center()), A("messidor"));
    EXPECT_LT(r.right(), lecture->characterRect(A("messidor") + 1).left() + 1);
}

// Each date's mark as its underline, over the date only.
TEST_F(Vue, TellsEachDatesMarkAsItsUnderline) {
    int debut = -1, fin = -1;
    EXPECT_EQ(lecture->attributes(A("messidor"), &debut, &fin), "text-underline-style:solid;");
    EXPECT_EQ(std::pair(debut, fin), std::pair(3, 20));
    EXPECT_EQ(lecture->attributes(A("naissance"), &debut, &fin), "");
    EXPECT_EQ(std::pair(debut, fin), std::pair(20, A("18")));
    EXPECT_EQ(lecture->attributes(A("brumaire"), &debut, &fin), "text-underline-style:dotted;");
    EXPECT_EQ(std::pair(debut, fin), std::pair(A("18"), A("18") + 19));
}

} // namespace

namespace {

// A line of 100,000 characters between two short ones, a date marked far into it.
struct LigneLongue : ::testing::Test {
    QString texte = "avant\n" + QString(50'000, 'x') + " le 18 brumaire an VIII " +
                    QString(50'000, 'y') + "\napres";
    int date = int(texte.indexOf("18 brumaire"));
    std::vector<int> paragraphes = VueTexte::Paragraphes(texte, std::atomic<bool>(false));
    std::vector<VueTexte::Repere> reperes = {{date, 19, calendar::Issue::Convertie}};
    VueTexte vue;

    void SetUp() override {
        vue.resize(500, 300);
        vue.Montrer(&texte, &paragraphes, &reperes);
        vue.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&vue));
    }
    void TearDown() override { vue.Montrer(nullptr, nullptr, nullptr); }

    // The colour drawn in the middle of the blank at `position`.
    QColor Fond(int position) {
        const QRect r = vue.RectDe(position);
        const int x = (r.x() + vue.RectDe(position + 1).x()) / 2;
        return vue.viewport()->grab().toImage().pixelColor(x, r.y() + r.height() / 2);
    }
};

TEST_F(LigneLongue, IsOneLineScrolledSidewaysToWhatIsChosen) {
    EXPECT_EQ(paragraphes, (std::vector<int>{0, 6, int(texte.indexOf("apres"))}));
    EXPECT_TRUE(vue.horizontalScrollBar()->isVisible());
    const QRect debut = vue.RectDe(6), suite = vue.RectDe(30);
    EXPECT_EQ(suite.y(), debut.y()); // not wrapped
    EXPECT_GT(suite.x(), debut.x());
    EXPECT_LT(vue.RectDe(int(texte.indexOf("apres"))).y(), 3 * debut.height() + debut.y());
    EXPECT_TRUE(vue.RectDe(date).isNull()); // out of view

    vue.Choisir(date, date + 11);
    const QRect r = vue.RectDe(date);
    ASSERT_FALSE(r.isNull());
    EXPECT_TRUE(vue.viewport()->rect().contains(r.center()));
    EXPECT_EQ(r.y(), vue.RectDe(date + 11).y());
    EXPECT_GT(vue.horizontalScrollBar()->value(), 40'000);
    EXPECT_EQ(vue.CaractereA(r.center() + QPoint(2, 0)), date);
    EXPECT_TRUE(vue.RectDe(6).isNull());
}

// The mark is drawn under the date's own characters, and not beside them.
TEST_F(LigneLongue, MarksTheDateWhereItIsDrawn) {
    vue.Placer(date - 3);
    const QColor marque = Marque(calendar::Issue::Convertie).background().color();
    EXPECT_EQ(Fond(date + 2), marque);
    EXPECT_EQ(Fond(date + 14), marque);
    EXPECT_NE(Fond(date - 1), marque);
    EXPECT_NE(Fond(date + 19), marque);
    EXPECT_EQ(vue.FormatA(date + 3).underlineStyle(), QTextCharFormat::SingleUnderline);
}

TEST_F(LigneLongue, KeysGoAlongItAndToItsEnds) {
    vue.setFocus();
    vue.Placer(7);
    QTest::keyClick(&vue, Qt::Key_End);
    const int fin = int(texte.indexOf("\napres"));
    EXPECT_EQ(vue.Curseur(), fin);
    EXPECT_FALSE(vue.RectDe(fin).isNull());
    QTest::keyClick(&vue, Qt::Key_Left);
    EXPECT_EQ(vue.Curseur(), fin - 1);
    QTest::keyClick(&vue, Qt::Key_Right);
    QTest::keyClick(&vue, Qt::Key_Right);
    EXPECT_EQ(vue.Curseur(), fin + 1); // the next line's start
    QTest::keyClick(&vue, Qt::Key_Up);
    QTest::keyClick(&vue, Qt::Key_Home);
    EXPECT_EQ(vue.Curseur(), 6);
    EXPECT_FALSE(vue.RectDe(6).isNull());
    QTest::keyClick(&vue, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(vue.Choisi(), "x");
}

} // namespace
