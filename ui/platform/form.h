#pragma once

#include <QMainWindow>
#include <QMargins>

// A window built from its form description. Besides what uic applies, a form reads these
// properties of its description: Left and Top (its place on the screen), ClientWidth and
// ClientHeight (the area under the menu bar) or Width and Height (the outer size), and
// BorderStyle, "bsSingle" (fixed size) or "bsSizeable", and BorderIcons, the title bar's boxes
// beside the system menu and close box ("biMinimize", "biMaximize"), and ActiveControl, the
// control that has the focus when the window is shown. Labels take the size of their text.
// Closing a form only hides it.
class TForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm(QWidget* parent = nullptr) : QMainWindow(parent) {}

    // Shows a hidden window at its place with the focus in its ActiveControl, or brings a shown
    // one to the front; activates it.
    void Show();

protected:
    // Call once setupUi has built the form.
    void FinishForm();
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int Property(const char* name) const;
    QSize OuterSize() const; // empty unless the description gives Width and Height
    void SetSize();
    void FitFrame();

    QMargins fitted_; // the frame FitFrame last made room for
};

// Gives every font of the form that is set in points its pixel height on a 96-dpi screen
// (8 points: 11 pixels), whatever the screen's resolution.
void UsePixelFonts(QWidget* root);
