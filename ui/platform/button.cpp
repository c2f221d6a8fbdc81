#include "platform/button.h"

#include <QKeyEvent>

TButton::TButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
}

void TButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        click();
    else
        QPushButton::keyPressEvent(event);
}
