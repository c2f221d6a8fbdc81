// The document window's tests start here: offscreen, with settings of their own.
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

#include "platform/application.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QTemporaryDir reglages; // the user's own settings stay as they are
    setenv("XDG_CONFIG_HOME", reglages.path().toLocal8Bit().constData(), 1);
    testing::InitGoogleTest(&argc, argv);
    TApplication application(argv[0]);
    Application->Initialize();
    return RUN_ALL_TESTS();
}
