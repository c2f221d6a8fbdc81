#include "application.h"
#include "program.h"

int main(int, char** argv) {
    TApplication application(argv[0]);
    Application->Initialize();
    CreateForms();
    return Application->Run();
}
