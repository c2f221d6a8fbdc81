#include "shown_probe.h"
#include <QApplication>
#include <QLabel>
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel window("Convertisseur Ovantel");
    window.resize(267, 182);
    ReportWhenShown(&window);
    window.show();
    return QApplication::exec();
}
