#include <QGuiApplication>

#include "platform/application.h"
#include "program.h"

int main(int, char** argv) {
    // Lets the desktop match the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(OVANTEL_ID);
    TApplication application(argv[0]);
    Application->Initialize();
    Program program;
    return program.Run();
}
