// The program's own start-up: Initialize, the five windows, Run. Each test starts the
// application afresh, so ctest runs each one in a process of its own.

#include <cstdlib>
#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "about.h"
#include "converter.h"
#include "glossary.h"
#include "history.h"
#include "platform/application.h"
#include "program.h"
#include "usage.h"

namespace {

char kName[] = "startup_test";

std::vector<QWidget*> InformationWindows(const Program& program) {
    return {program.Usage(), program.History(), program.About(), program.Glossary()};
}

void ExpectCreatedAndHidden(const Program& program) {
    for (QWidget* w : InformationWindows(program)) {
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    }
}

TEST(Startup, InformationWindowsAreCreatedOnceTheMainWindowIsDrawn) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    TApplication application(kName);
    Application->Initialize();
    Program program;
    QTimer::singleShot(0, [&program] {
        EXPECT_TRUE(QTest::qWaitFor([&program] { return program.Glossary() != nullptr; }, 5000));
        EXPECT_TRUE(program.Converter().isVisible());
        ExpectCreatedAndHidden(program);
        QApplication::quit();
    });
    EXPECT_EQ(program.Run(), 0);
}

TEST(Startup, InputBeforeTheMainWindowIsDrawnFindsThemCreated) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    TApplication application(kName);
    Application->Initialize();
    Program program;
    QKeyEvent altU(QEvent::KeyPress, Qt::Key_U, Qt::AltModifier, "u");
    QCoreApplication::sendEvent(&program.Converter(), &altU);
    ExpectCreatedAndHidden(program);
}

} // namespace
