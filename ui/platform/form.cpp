#include "platform/form.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QWindow>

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

QSize TForm::OuterSize() const {
    return {Property("Width"), Property("Height")};
}

void TForm::SetSize() {
    // Until a window manager gives a frame, the outer size is the client area.
    QSize size = OuterSize();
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

// A window given by its outer size takes the client area that makes its frame that size, once the
// window manager has framed it; a frame seen again after the window was hidden changes nothing,
// so the user's own resizing stays.
void TForm::FitFrame() {
    const QSize outer = OuterSize();
    // The offscreen platform makes up a frame that nothing draws.
    if (outer.isEmpty() || !windowHandle() || QGuiApplication::platformName() == "offscreen")
        return;
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull() || frame == fitted_)
        return;
    fitted_ = frame;
    resize(outer.shrunkBy(frame));
}

void TForm::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    FitFrame(); // framing moves the client area
}

void TForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FitFrame();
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
