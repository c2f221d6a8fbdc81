#include <QAction>
#include <QFontInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/combobox.h"
#include "platform/panel.h"
#include "program_windows.h"
#include "window_support.h"

using namespace calendar;

namespace {

// A control of the converter window.
template <typename T> T* Control(const char* name) {
    return Child<T>(Converter(), name);
}

TEST(ConverterLayout, Window) {
    Converter()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Converter()));
    EXPECT_EQ(Converter()->windowTitle(), "Convertisseur Ovantel");
    EXPECT_EQ(Converter()->pos(), QPoint(336, 287));
    EXPECT_EQ(Converter()->centralWidget()->size(), QSize(267, 163));
    EXPECT_EQ(Converter()->centralWidget()->y(), Converter()->menuBar()->height());
    EXPECT_EQ(Converter()->minimumSize(), Converter()->maximumSize());
    const Qt::WindowFlags flags = Converter()->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_EQ(Converter()->font().family(), "MS Sans Serif");
    EXPECT_EQ(Converter()->font().pixelSize(), 11);
    EXPECT_EQ(QFontInfo(Converter()->font()).family(), "Liberation Sans");
}

TEST(ConverterLayout, Panels) {
    TPanel* outer = Control<TPanel>("Fond");
    TPanel* inner = Control<TPanel>("Cadre");
    EXPECT_EQ(outer->geometry(), QRect(0, 0, 265, 161));
    EXPECT_EQ(outer->color(), QPalette::Dark);
    EXPECT_EQ(inner->geometry(), QRect(8, 8, 249, 113));
    EXPECT_EQ(inner->color(), QPalette::Button);
    EXPECT_EQ(inner->frameShadow(), QFrame::Raised);
    // The outer panel lies under everything else.
    EXPECT_EQ(Converter()->centralWidget()->children().first(), outer);
}

TEST(ConverterLayout, Labels) {
    struct Row {
        const char* name;
        QPoint pos; // in the inner panel
        const char* text;
    };
    for (const Row& r :
         {Row{"Republicain", {64, 8}, "Calendrier Républicain "}, Row{"Jour", {16, 48}, "Jour"},
          Row{"Mois", {104, 48}, "Mois"}, Row{"An", {200, 48}, "An"},
          Row{"Gregorien", {72, 88}, "Calendrier Grégorien"}}) {
        QLabel* label = Control<QLabel>(r.name);
        EXPECT_EQ(label->parentWidget()->objectName(), "Cadre") << r.name;
        EXPECT_EQ(label->pos(), r.pos) << r.name;
        EXPECT_EQ(label->text(), QString(r.text)) << r.name;
        EXPECT_EQ(label->font().pixelSize(), 11) << r.name;
    }
}

TEST(ConverterLayout, Fields) {
    struct Row {
        const char* name;
        QRect rect;
        int rows, count;
        const char* description;
    };
    for (const Row& r : {
             Row{"JourRep", {16, 32, 49, 21}, 8, 30, "Jour du calendrier républicain"},
             Row{"MoisRep", {72, 32, 113, 21}, 13, 13, "Mois du calendrier républicain"},
             Row{"AnRep", {192, 32, 57, 21}, 14, 14, "An du calendrier républicain"},
             Row{"JourGreg", {16, 72, 49, 21}, 8, 31, "Jour du calendrier grégorien"},
             Row{"MoisGreg", {72, 72, 113, 21}, 12, 12, "Mois du calendrier grégorien"},
             Row{"AnGreg", {192, 72, 57, 21}, 14, 14, "An du calendrier grégorien"},
         }) {
        SCOPED_TRACE(r.name);
        TComboBox* field = Control<TComboBox>(r.name);
        EXPECT_EQ(field->geometry(), r.rect);
        EXPECT_EQ(field->maxVisibleItems(), r.rows);
        EXPECT_EQ(field->count(), r.count);
        EXPECT_TRUE(field->isEditable());
        EXPECT_EQ(field->accessibleDescription(), QString(r.description));
        EXPECT_EQ(field->font().family(), "MS Serif");
        EXPECT_EQ(QFontInfo(field->font()).family(), "Liberation Serif");
        EXPECT_EQ(field->font().pixelSize(), 11);
        EXPECT_TRUE(field->font().bold());
    }
}

TEST(ConverterLayout, Buttons) {
    struct Row {
        const char* name;
        QRect rect;
    };
    for (const Row& r : {Row{"Valider", {80, 128, 105, 25}}, Row{"Effacer", {8, 128, 57, 25}},
                         Row{"Quitter", {200, 128, 57, 25}}}) {
        QPushButton* button = Control<QPushButton>(r.name);
        EXPECT_EQ(button->geometry(), r.rect) << r.name;
        EXPECT_EQ(button->text(), QString(r.name));
        EXPECT_FALSE(button->isDefault()) << r.name;
    }
}

// Each button's raised bevel lies on its rectangle's edge: light above and on the left, the
// shadow below and on the right.
TEST(ConverterLayout, ButtonsDrawnAtTheirSize) {
    for (const char* name : {"Valider", "Effacer", "Quitter"}) {
        SCOPED_TRACE(name);
        QPushButton* button = Control<QPushButton>(name);
        const QImage image = button->grab().toImage();
        ASSERT_EQ(image.size(), button->size());
        const QRgb light = button->palette().color(QPalette::Light).rgb();
        const QRgb shadow = button->palette().color(QPalette::Shadow).rgb();
        const int w = image.width(), h = image.height();
        EXPECT_EQ(image.pixel(w / 2, 0), light);
        EXPECT_EQ(image.pixel(0, h / 2), light);
        EXPECT_EQ(image.pixel(w / 2, h - 1), shadow);
        EXPECT_EQ(image.pixel(w - 1, h / 2), shadow);
    }
}

TEST(ConverterLayout, Menu) {
    QMenuBar* menu = Control<QMenuBar>("Menu");
    const QList<QAction*> entries = menu->actions();
    ASSERT_EQ(entries.size(), 4);
    const char* names[] = {"Utilisation", "Historique", "Vocabulaire", "APropos"};
    const char* texts[] = {"&Utilisation", "&Historique", "&Vocabulaire", "     &A propos"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(entries[i]->objectName(), names[i]);
        EXPECT_EQ(entries[i]->text(), texts[i]);
        EXPECT_EQ(entries[i]->menu(), nullptr);
        EXPECT_TRUE(entries[i]->shortcut().isEmpty());
    }
}

TEST(ConverterLayout, Icons) {
    const QIcon own = Converter()->windowIcon();
    const QIcon app = QApplication::windowIcon();
    EXPECT_EQ(own.pixmap(32).size(), QSize(32, 32));
    EXPECT_EQ(app.pixmap(32).size(), QSize(32, 32));
    EXPECT_NE(own.pixmap(32).toImage(), app.pixmap(32).toImage());
    for (QWidget* other : QApplication::topLevelWidgets())
        if (other != Converter() && other->inherits("TForm")) {
            EXPECT_EQ(other->windowIcon().pixmap(32).toImage(), app.pixmap(32).toImage());
        }
}

// Run shows the converter window alone, empty, with the focus in the Republican day; Tab then
// goes through the fields and buttons in order.
TEST(StartUp, OnlyTheConverterWindowEmptyFocusOnTheDay) {
    QStringList visible;
    QStringList tabOrder;
    std::vector<std::string> texts;
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(Converter()));
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                visible << w->objectName();
        for (TComboBox* f : Converter()->findChildren<TComboBox*>())
            texts.push_back(f->Text() + std::to_string(f->ItemIndex()));
        for (int i = 0; i < 10; ++i) {
            QWidget* focus = QApplication::focusWidget();
            while (focus && focus->parentWidget() && !qobject_cast<TComboBox*>(focus) &&
                   !qobject_cast<QPushButton*>(focus))
                focus = focus->parentWidget();
            tabOrder << (focus ? focus->objectName() : "none");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QApplication::quit();
    });
    EXPECT_EQ(TheProgram().Run(), 0);
    EXPECT_EQ(visible, QStringList{"Converter"});
    EXPECT_EQ(texts, std::vector<std::string>(6, "-1"));
    EXPECT_EQ(tabOrder, (QStringList{"JourRep", "MoisRep", "AnRep", "JourGreg", "MoisGreg",
                                     "AnGreg", "Valider", "Effacer", "Quitter", "JourRep"}));
}

} // namespace
