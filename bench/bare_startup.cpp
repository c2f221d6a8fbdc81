// The floor: a bare Qt window of the converter's size on the same platform.

#include <QApplication>
#include <QWidget>

#include "shown_probe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(267, 182);
    ReportWhenShown(&window);
    window.show();
    return QApplication::exec();
}
