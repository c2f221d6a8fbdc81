// The four windows of fixed text in use: their menus, keys, pastes, showing and closing.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

#include "info_windows.h"
#include "platform/combobox.h"
#include "window_support.h"

namespace {

// The entries of the menu a right click on `target` opens, without their mnemonics and keys.
QStringList RightClickMenu(QWidget* target) {
    const QPoint at = target->rect().center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &click);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return {};
    QStringList entries;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            entries << action->text().section('\t', 0, 0).remove('&');
    menu->close();
    return entries;
}

TEST_F(InfoWindows, RightClickMenusInFrench) {
    const QStringList french = {"Annuler", "Couper", "Copier", "Coller", "Tout sélectionner"};
    const QStringList english = {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"};
    QWidget* field = Child<TComboBox>(Converter(), "MoisRep")->lineEdit();
    for (QWidget* target : {field, Child<QPlainTextEdit>(History(), "Memo1")->viewport()}) {
        SCOPED_TRACE(NameOf(target->parentWidget()));
        const QStringList entries = RightClickMenu(target);
        for (const QString& entry : french)
            EXPECT_TRUE(entries.contains(entry)) << entry.toStdString();
        for (const QString& entry : english)
            EXPECT_FALSE(entries.contains(entry)) << entry.toStdString();
    }
}

// Ctrl+V and Shift+Insert with a clipboard that holds nothing, as on a fresh desktop session,
// and a drop of nothing: no text changes. A paste of text still inserts it.
TEST_F(InfoWindows, PastingNothingChangesNoText) {
    for (QPlainTextEdit* memo : TextBoxes()) {
        SCOPED_TRACE(NameOf(memo));
        const QString text = memo->toPlainText();
        memo->moveCursor(QTextCursor::Start);
        QGuiApplication::clipboard()->setMimeData(new QMimeData);
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_FALSE(Drop(memo->viewport(), QMimeData()));
        EXPECT_EQ(memo->toPlainText(), text);

        QGuiApplication::clipboard()->setText("collé ");
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(memo->toPlainText(), "collé " + text);
        memo->undo();
    }
}

// Tab and Shift+Tab go round a window's text boxes in order, and type nothing.
TEST_F(InfoWindows, TabMovesBetweenTextBoxes) {
    struct Row {
        TForm* form;
        QStringList order;
    };
    for (const Row& r : {Row{Usage(), {"Memo1"}}, Row{History(), {"Memo1", "Memo2", "Memo3"}},
                         Row{Glossary(), {"Memo1", "Memo2", "Memo3", "Memo4", "Memo5", "Memo6"}}}) {
        SCOPED_TRACE(r.form->objectName().toStdString());
        r.form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(r.form));
        QStringList texts;
        for (QPlainTextEdit* memo : r.form->findChildren<QPlainTextEdit*>())
            texts << memo->toPlainText();
        const auto focus = [] { return QApplication::focusWidget()->objectName(); };
        QStringList forward{focus()}, backward{focus()};
        for (qsizetype i = 0; i < r.order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            forward << focus();
        }
        for (qsizetype i = 0; i < r.order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            backward << focus();
        }
        QStringList reversed(r.order.rbegin(), r.order.rend());
        EXPECT_EQ(forward, r.order + QStringList{r.order.first()});
        EXPECT_EQ(backward, QStringList{r.order.first()} + reversed);
        QStringList after;
        for (QPlainTextEdit* memo : r.form->findChildren<QPlainTextEdit*>())
            after << memo->toPlainText();
        EXPECT_EQ(after, texts);
    }
}

TEST_F(InfoWindows, ShownWithTheFocusInTheirFirstTextBox) {
    for (TForm* form : {(TForm*)Usage(), (TForm*)History(), (TForm*)Glossary()}) {
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        EXPECT_EQ(QApplication::focusWidget(), Child(form, "Memo1"))
            << form->windowTitle().toStdString();
    }
}

TEST_F(InfoWindows, VocabulaireTwiceShowsOneWindowInFront) {
    Converter()->Show();
    Child<QAction>(Converter(), "Vocabulaire")->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Glossary()));
    Converter()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Converter()));
    Child<QAction>(Converter(), "Vocabulaire")->trigger();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Glossary()));
    int glossaries = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        glossaries += w->isVisible() && w->windowTitle() == "Vocabulaire";
    EXPECT_EQ(glossaries, 1);
}

TEST_F(InfoWindows, ClosingKeepsTextScrollAndPlace) {
    Glossary()->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Glossary()));
    auto* memo = Child<QPlainTextEdit>(Glossary(), "Memo2");
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, " (note)");
    QScrollBar* bar = Child<QScrollArea>(Glossary(), "ScrollBox")->verticalScrollBar();
    bar->setValue(100);
    const QPoint place = Glossary()->pos();
    Glossary()->close();
    EXPECT_TRUE(Glossary()->isHidden());
    Glossary()->Show();
    EXPECT_EQ(memo->toPlainText(), QString("nom du 6ème jour complémentaire (note)"));
    EXPECT_EQ(bar->value(), 100);
    EXPECT_EQ(Glossary()->pos(), place);
    memo->undo();
    bar->setValue(0);
}

TEST_F(InfoWindows, GlossaryScrollBar) {
    Glossary()->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Glossary()));
    auto* box = Child<QScrollArea>(Glossary(), "ScrollBox");
    QScrollBar* bar = box->verticalScrollBar();
    bar->setValue(0);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FALSE(box->horizontalScrollBar()->isVisible());
    EXPECT_EQ(bar->singleStep(), 8);
    EXPECT_EQ(bar->pageStep(), box->viewport()->height());
    EXPECT_EQ(bar->maximum(), 465 - box->viewport()->height());
    EXPECT_TRUE(bar->hasTracking());
    const QColor grayText = Glossary()->palette().color(QPalette::Disabled, QPalette::Text);
    EXPECT_EQ(bar->palette().color(QPalette::Light), grayText);

    QTest::mouseClick(bar, Qt::LeftButton, {}, {bar->width() / 2, bar->height() - 4});
    EXPECT_EQ(bar->value(), 8); // the lower arrow
    bar->setValue(0);

    Glossary()->resize(600, 600);
    QApplication::processEvents();
    EXPECT_FALSE(bar->isVisible());
    Glossary()->resize(492, 317);
}

TEST_F(InfoWindows, ClosingTheConverterWithAllOpenEndsTheProgram) {
    Converter()->Show();
    for (TForm* form : {(TForm*)Usage(), (TForm*)History(), (TForm*)About(), (TForm*)Glossary()})
        form->Show();
    EXPECT_EQ(RunLoop([] { Converter()->close(); }), 0);
}

} // namespace
