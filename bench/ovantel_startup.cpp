// The program's own start-up, reporting when its main window is shown.

#include "converter.h"
#include "platform/application.h"
#include "program.h"
#include "shown_probe.h"

int main(int, char** argv) {
    TApplication application(argv[0]);
    Application->Initialize();
    Program program;
    ReportWhenShown(&program.Converter());
    return program.Run();
}
