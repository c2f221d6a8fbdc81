#pragma once

#include <QFrame>
#include <QPalette>

// A panel filled with one colour of the palette.
class TPanel : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QPalette::ColorRole color READ color WRITE setColor)

public:
    explicit TPanel(QWidget* parent = nullptr) : QFrame(parent) { setAutoFillBackground(true); }

    QPalette::ColorRole color() const { return backgroundRole(); }
    void setColor(QPalette::ColorRole role) { setBackgroundRole(role); }
};
