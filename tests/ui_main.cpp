// The windows' tests run against the program's own windows, created once as at start-up, on
// Qt's offscreen platform.

#include <cstdlib>

#include <gtest/gtest.h>

#include "Unit4.h"
#include "platform/application.h"
#include "program.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    testing::InitGoogleTest(&argc, argv);
    TApplication application(argv[0]);
    Application->Initialize();
    CreateForms();
    Application->CreatePendingForms();
    return RUN_ALL_TESTS();
}
