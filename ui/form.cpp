#include "form.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>

#include "application.h"

void TForm::Show() {
    if (isHidden()) {
        show();
        if (auto* first = findChild<QWidget*>(property("ActiveControl").toString()))
            first->setFocus();
    }
    raise();
    activateWindow();
}

int TForm::Property(const char* name) const {
    return property(name).toInt();
}

void TForm::FinishForm() {
    UsePixelFonts(this);
    for (QLabel* label : findChildren<QLabel*>())
        label->adjustSize(); // labels take the size of their text

    const QString icons = property("BorderIcons").toString();
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (icons.contains("biMinimize"))
        flags |= Qt::WindowMinimizeButtonHint;
    if (icons.contains("biMaximize"))
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
    move(Property("Left"), Property("Top"));
    const bool sizeable = property("BorderStyle").toString() == "bsSizeable";
    QSize size = property("Width").isValid()
                     ? QSize(Property("Width"), Property("Height"))
                     : QSize(Property("ClientWidth"), Property("ClientHeight"));
    if (!property("Width").isValid() && menuWidget())
        size.rheight() += menuWidget()->heightForWidth(size.width());
    if (sizeable)
        resize(size);
    else
        setFixedSize(size);
}

void TForm::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program; any other window is only hidden.
    if (Application->MainForm() == this)
        Application->Terminate();
    QMainWindow::closeEvent(event);
}

void UsePixelFonts(QWidget* root) {
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        QFont font = w->font();
        if (!w->testAttribute(Qt::WA_SetFont) || !(font.resolveMask() & QFont::SizeResolved) ||
            font.pointSizeF() <= 0)
            continue;
        font.setPixelSize(qRound(font.pointSizeF() * 96 / 72));
        w->setFont(font);
    }
}
