// The program's own start-up: Initialize, the five windows, Run. Each test starts the
// application afresh, so ctest runs each one in a process of its own.

#include <cstdlib>
#include <vector>

#include <QKeyEvent>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "platform/application.h"
#include "program.h"

namespace {

char kName[] = "startup_test";

std::vector<QWidget*> InformationWindows() {
    return {Form2, Form3, Form5, Form6};
}

void ExpectCreatedAndHidden() {
    for (QWidget* w : InformationWindows()) {
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    }
}

TEST(Startup, InformationWindowsAreCreatedOnceTheMainWindowIsDrawn) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    TApplication application(kName);
    Application->Initialize();
    CreateForms();
    QTimer::singleShot(0, [] {
        EXPECT_TRUE(QTest::qWaitFor([] { return Form6 != nullptr; }, 5000));
        EXPECT_TRUE(Form1->isVisible());
        ExpectCreatedAndHidden();
        Application->Terminate();
    });
    EXPECT_EQ(Application->Run(), 0);
}

TEST(Startup, InputBeforeTheMainWindowIsDrawnFindsThemCreated) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    TApplication application(kName);
    Application->Initialize();
    CreateForms();
    QKeyEvent altU(QEvent::KeyPress, Qt::Key_U, Qt::AltModifier, "u");
    QCoreApplication::sendEvent(Form1, &altU);
    ExpectCreatedAndHidden();
}

} // namespace
