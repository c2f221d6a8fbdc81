// The four windows of fixed text as they are drawn: their texts, frames and controls.

#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

#include "info_windows.h"
#include "window_support.h"

namespace {

// The lowest row of the picture with anything but its top-left pixel's colour; -1 if none.
int LowestInk(const QImage& image) {
    const QColor paper = image.pixelColor(0, 0);
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != paper)
                return y;
    return -1;
}

// No text box cuts off the bottom of a line: a taller box draws nothing lower than this one
// ends. The history window's Memo2 and Memo3 are 33 pixels high for two lines of 13-pixel text.
TEST_F(InfoWindows, EveryLineShownWhole) {
    for (TForm* form : {(TForm*)Usage(), (TForm*)History(), (TForm*)Glossary()}) {
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    }
    for (QPlainTextEdit* memo : TextBoxes()) {
        SCOPED_TRACE(NameOf(memo));
        memo->clearFocus(); // no text cursor in the pictures
        QWidget* view = memo->viewport();
        const int height = view->height();
        const int shown = LowestInk(view->grab().toImage());
        memo->resize(memo->width(), memo->height() + 40);
        const int whole = LowestInk(view->grab().toImage());
        memo->resize(memo->width(), memo->height() - 40);
        EXPECT_GT(whole, 0);
        EXPECT_LT(whole, height);
        EXPECT_EQ(shown, whole);
    }
}

// The lines of a text box, or the text of a label, one entry per line.
QStringList Lines(QWidget* control) {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
        QStringList lines;
        for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next())
            lines << b.text();
        return lines;
    }
    return {qobject_cast<QLabel*>(control)->text()};
}

TEST_F(InfoWindows, TextsAsWritten) {
    struct Row {
        QWidget* form;
        const char* control;
        QStringList lines;
    };
    const Row rows[] = {
        {Usage(),
         "Memo1",
         {"", "         Ce programme  Ovantel  permet de convertir une date du calendrier ",
          "  républicain en la date du calendrier grégorien équivalente et inversement.", "",
          "         Entrer, en utilisant les listes défilantes, le jour, le mois et l'an de la "
          "date ",
          "  et cliquer sur Valider. La modification du jour, du mois ou de l'année d'une ",
          "  date, dans l'un des calendriers, efface les champs de l'autre calendrier.", "",
          "         Le bouton Effacer permet l'effacement de tous les champs.", "",
          "         Le bouton Quitter termine le programme."}},
        {History(), "Label1", {"5 octobre 1793"}},
        {History(),
         "Memo1",
         {"     La Convention Nationale vote un décret instaurant dorénavant le début",
          "de l'année le jour de l'équinoxe d'automne.", "",
          "      Ce nouveau calendrier débute rétroactivement le 22 septembre 1792,",
          "date de la proclamation de la République Française", "",
          "      L'année est partagée en 12 mois de 30 jours chacun et est complétée",
          "par 5 jours complémentaires n'appartenant à aucun mois. L'année terminant",
          "chaque période de 4 ans reçoit un 6ème jour complémentaire. Chaque",
          "mois est divisé en 3 décades, les \"semaines\" comportent donc 10 jours.", "", ""}},
        {History(), "Label2", {"22 fructidor An XIII   (9 septembre 1805)"}},
        {History(),
         "Memo2",
         {"    Un décret prononce l'abolition du calendrier républicain déjà tombé ",
          "depuis longtemps en désuétude"}},
        {History(), "Label3", {"1er janvier 1806   (11 nivôse An XIV)"}},
        {History(),
         "Memo3",
         {"    Retour officiel au calendrier grégorien déjà utilisé avant le calendrier ",
          "républicain."}},
        {About(), "Label3", {"Ovantel"}},
        {About(), "Label4", {"version  1.03a"}},
        {About(), "Label2", {"contact"}},
        {Glossary(), "Label1", {"sans-culottides"}},
        {Glossary(), "Memo1", {"nom donné aux 5 jours complémentaires"}},
        {Glossary(), "Label2", {"jour de la Révolution"}},
        {Glossary(), "Memo2", {"nom du 6ème jour complémentaire"}},
        {Glossary(), "Label3", {"sextile"}},
        {Glossary(),
         "Memo3",
         {"qualificatif de l'année qui comportait un 6ème jour ",
          "complémentaire (1795, 1799, 1803)"}},
        {Glossary(), "Label4", {"franciade"}},
        {Glossary(),
         "Memo4",
         {"nom donné à la période quadriénnale comportant 3 ",
          "années normales plus une année sextile"}},
        {Glossary(), "Label5", {"nom des jours"}},
        {Glossary(),
         "Memo5",
         {"les 10 jours d'une décade avaient pour noms : ",
          "primidi, duodi, tridi, quartidi, quantidi, sextidi, ",
          "septidi, octidi, nonidi, decadi."}},
        {Glossary(), "Label6", {"nom des mois"}},
        {Glossary(),
         "Memo6",
         {"les noms des mois révolutionnaires ont été ", "proposés par le poête Tavernoux, ",
          "compositeur, entre aurtre, de la ", "chansonnette  \"Il pleut, il pleut bergère\". ",
          "Chaque nom évoque la caractéristique de ",
          "la période considérée :", "Vendémiaire, Brumaire, Frimaire : Automne",
          "Nivôse, Pluviôse, Ventôse : Hiver,", "Germinal, Floréal, Prairial : Printemps,",
          "Messidor, Thermidor, Fructidor : Eté ", "  ", " ", "", ""}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.control);
        QWidget* control = Child(r.form, r.control);
        ASSERT_TRUE(control);
        EXPECT_EQ(Lines(control), r.lines) << r.form->objectName().toStdString();
    }
    EXPECT_EQ(About()->findChild<QLabel*>("Label1")->text(), "ovantel@example.org");
}

TEST_F(InfoWindows, Frames) {
    struct Row {
        TForm* form;
        const char* title;
        QPoint pos;
        QSize client;
    };
    for (const Row& r : {Row{Usage(), "Utilisation  de Ovantel", {7, 96}, {468, 199}},
                         Row{History(), "Historique", {6, 149}, {486, 373}},
                         Row{About(), "A propos de Ovantel", {110, 215}, {231, 151}},
                         Row{Glossary(), "Vocabulaire", {385, 199}, {492, 317}}}) {
        SCOPED_TRACE(r.title);
        r.form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(r.form));
        EXPECT_EQ(r.form->windowTitle(), QString(r.title));
        EXPECT_EQ(r.form->pos(), r.pos);
        EXPECT_EQ(r.form->size(), r.client);
        const Qt::WindowFlags flags = r.form->windowFlags();
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(r.form->minimumSize() == r.form->maximumSize(), r.form != Glossary());
    }
}

TEST_F(InfoWindows, Controls) {
    const QColor cream(255, 251, 240), red(255, 0, 0);
    struct Row {
        QWidget* form;
        const char* name;
        QRect rect; // a label's size is its text's
        int pixels;
        bool bold, underline;
        QColor color; // of the text
    };
    const QColor black(0, 0, 0), rose(255, 0, 128), blue(0, 0, 255);
    const Row rows[] = {
        {Usage(), "Memo1", {0, 0, 473, 201}, 13, false, false, black},
        {History(), "Label1", {16, 8, 0, 0}, 16, true, true, red},
        {History(), "Memo1", {24, 40, 457, 169}, 13, false, false, black},
        {History(), "Label2", {16, 216, 0, 0}, 16, true, true, red},
        {History(), "Memo2", {24, 248, 457, 33}, 13, false, false, black},
        {History(), "Label3", {16, 296, 0, 0}, 16, true, true, red},
        {History(), "Memo3", {24, 328, 457, 33}, 13, false, false, black},
        {About(), "Label3", {48, 8, 0, 0}, 32, true, true, rose},
        {About(), "Label4", {80, 48, 0, 0}, 11, false, false, black},
        {About(), "Label2", {96, 72, 0, 0}, 11, false, false, black},
        {About(), "Label1", {56, 88, 0, 0}, 11, false, true, blue},
        {Glossary(), "Label1", {8, 16, 0, 0}, 16, true, true, red},
        {Glossary(), "Memo1", {136, 16, 249, 25}, 13, false, false, black},
        {Glossary(), "Label2", {8, 56, 0, 0}, 16, true, true, red},
        {Glossary(), "Memo2", {184, 56, 225, 25}, 13, false, false, black},
        {Glossary(), "Label3", {8, 96, 0, 0}, 16, true, true, red},
        {Glossary(), "Memo3", {136, 96, 305, 41}, 13, false, false, black},
        {Glossary(), "Label4", {8, 152, 0, 0}, 16, true, true, red},
        {Glossary(), "Memo4", {136, 152, 313, 49}, 13, false, false, black},
        {Glossary(), "Label5", {8, 216, 0, 0}, 16, true, true, red},
        {Glossary(), "Memo5", {136, 216, 289, 65}, 13, false, false, black},
        {Glossary(), "Label6", {8, 296, 0, 0}, 16, true, true, red},
        {Glossary(), "Memo6", {136, 296, 305, 169}, 13, false, false, black},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.form->objectName().toStdString() + "." + r.name);
        QWidget* control = Child(r.form, r.name);
        ASSERT_TRUE(control);
        const QFont font = control->font();
        EXPECT_EQ(font.pixelSize(), r.pixels);
        EXPECT_EQ(font.bold(), r.bold);
        EXPECT_EQ(font.underline(), r.underline);
        if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
            EXPECT_EQ(control->geometry(), r.rect);
            EXPECT_EQ(font.family(), r.form == Usage() ? "Arial" : "MS Sans Serif");
            EXPECT_EQ(memo->palette().color(QPalette::Base), cream);
            EXPECT_EQ(memo->palette().color(QPalette::Text), r.color);
            EXPECT_FALSE(memo->isReadOnly());
            EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
            EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            EXPECT_EQ(memo->frameShape(),
                      r.form == Usage() ? QFrame::StyledPanel : QFrame::NoFrame);
        } else {
            auto* label = qobject_cast<QLabel*>(control);
            EXPECT_EQ(label->pos(), r.rect.topLeft());
            EXPECT_EQ(label->size(), label->sizeHint());
            EXPECT_EQ(font.family(), "MS Sans Serif");
            EXPECT_EQ(label->palette().color(QPalette::WindowText), r.color);
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
            EXPECT_FALSE(label->openExternalLinks()); // the address is plain text
        }
    }
    EXPECT_EQ(Usage()->palette().color(QPalette::Window),
              Converter()->palette().color(QPalette::Window));
    for (QWidget* form : {(QWidget*)History(), (QWidget*)About(), (QWidget*)Glossary()})
        EXPECT_EQ(form->palette().color(QPalette::Window), cream);
}

// A screen reader names each text box by the heading it explains, or by its description.
TEST_F(InfoWindows, TextBoxesHaveNames) {
    QAccessibleInterface* usage = QAccessible::queryAccessibleInterface(Child(Usage(), "Memo1"));
    EXPECT_EQ(usage->text(QAccessible::Description), "Mode d'emploi de Ovantel");
    struct Row {
        QWidget* form;
        const char* memo;
        const char* name;
    };
    for (const auto& [form, memo, name] :
         {Row{History(), "Memo2", "22 fructidor An XIII   (9 septembre 1805)"},
          Row{Glossary(), "Memo1", "sans-culottides"}, Row{Glossary(), "Memo6", "nom des mois"}})
        EXPECT_EQ(QAccessible::queryAccessibleInterface(Child(form, memo))->text(QAccessible::Name),
                  QString(name));
}

} // namespace
