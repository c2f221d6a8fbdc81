// The program's own start-up, reporting when its main window is shown.

#include "Unit4.h"
#include "platform/application.h"
#include "program.h"
#include "shown_probe.h"

int main(int, char** argv) {
    TApplication application(argv[0]);
    Application->Initialize();
    CreateForms();
    ReportWhenShown(Form1);
    return Application->Run();
}
