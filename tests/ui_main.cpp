// The windows' tests run against the program's own windows, created once as at start-up, on
// Qt's offscreen platform.

#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/application.h"
#include "program_windows.h"

namespace {

Program* program = nullptr;

} // namespace

Program& TheProgram() {
    return *program;
}

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    testing::InitGoogleTest(&argc, argv);
    TApplication application(argv[0]);
    Application->Initialize();
    Program windows;
    windows.CreateWaitingWindows();
    program = &windows;
    return RUN_ALL_TESTS();
}
