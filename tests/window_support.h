#pragma once

#include <functional>

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>

#include <gtest/gtest.h>

// A control of a window, by its name in the form description.
template <typename T = QWidget> T* Child(QWidget* form, const char* name) {
    T* child = form->findChild<T*>(name);
    if (!child)
        ADD_FAILURE() << "no " << name;
    return child;
}

// Runs the message loop until `then` ends it, or gives 99 after a few seconds.
inline int RunLoop(const std::function<void()>& then) {
    QTimer::singleShot(0, then);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QApplication::exit(99); });
    watchdog.start(5000);
    return QApplication::exec();
}

// Drags `data` onto the middle of `target` and drops it there; true if the drop was taken. Qt
// hands a drop only to the widget that accepted the drag's entry.
inline bool Drop(QWidget* target, const QMimeData& data) {
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}
