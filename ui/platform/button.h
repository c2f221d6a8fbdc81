#pragma once

#include <QPushButton>

// A push button that Enter presses while it has the focus. Qt gives that key to auto-default
// buttons only, and draws those one pixel inside their rectangle; this one is drawn at its size.
class TButton : public QPushButton {
    Q_OBJECT

public:
    explicit TButton(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
