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

namespace {

// The title bar has the system menu and the close box, and the boxes that `icons` names.
Qt::WindowFlags TitleBar(const QString& icons) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (icons.contains("biMinimize"))
        flags |= Qt::WindowMinimizeButtonHint;
    if (icons.contains("biMaximize"))
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

} // namespace

void TForm::FinishForm() {
    UsePixelFonts(this);
    for (QLabel* label : findChildren<QLabel*>())
        label->adjustSize(); // labels take the size of their text
    setWindowFlags(TitleBar(property("BorderIcons").toString()));
    move(Property("Left"), Property("Top"));
    SetSize();
}

void TForm::SetSize() {
    QSize size(Property("Width"), Property("Height"));
    if (size.isEmpty()) {
        size = QSize(Property("ClientWidth"), Property("ClientHeight"));
        if (menuWidget())
            size.rheight() += menuWidget()->heightForWidth(size.width());
    }
    if (property("BorderStyle").toString() == "bsSizeable")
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
