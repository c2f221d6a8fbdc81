// The converter window's tests' fixture: its fields and buttons, typing, picking and pasting.

#pragma once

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

namespace window_essais {

using namespace calendar;

// A control of the converter window.
template <typename T> T* Control(const char* name) {
    return Child<T>(Converter(), name);
}

struct BoxSeen {
    QString text, caption;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    bool applicationModal;
    std::array<ChampVu, 6> behind;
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
    std::array<ChampVu, 6> Snapshot() const {
        std::array<ChampVu, 6> s;
        for (int i = 0; i < 6; ++i)
            s[i] = VuDe(*Fields()[i]);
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

} // namespace window_essais
