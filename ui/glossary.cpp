#include "glossary.h"

#include <QScrollBar>

GlossaryForm::GlossaryForm(QWidget* parent) : TForm(parent) {
    setupUi(this);
    QScrollBar* bar = ScrollBox->verticalScrollBar();
    bar->setSingleStep(8);
    // The bar's track in the grey of disabled text, which the form description cannot say.
    QPalette palette = bar->palette();
    const QColor grayText = palette.color(QPalette::Disabled, QPalette::Text);
    palette.setColor(QPalette::Light, grayText);
    palette.setColor(QPalette::Window, grayText);
    bar->setPalette(palette);
    FinishForm();
}
