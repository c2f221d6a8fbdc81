#pragma once

// What the tests of the four windows of fixed text share.

#include <string>
#include <vector>

#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include "program_windows.h"

struct InfoWindows : ::testing::Test {
    void TearDown() override { HideInformationWindows(); }
};

// Every text box of the information windows.
inline std::vector<QPlainTextEdit*> TextBoxes() {
    std::vector<QPlainTextEdit*> boxes;
    for (QWidget* form : {(QWidget*)Usage(), (QWidget*)History(), (QWidget*)Glossary()})
        for (QPlainTextEdit* memo : form->findChildren<QPlainTextEdit*>())
            boxes.push_back(memo);
    return boxes;
}

inline std::string NameOf(QWidget* control) {
    return (control->window()->objectName() + "." + control->objectName()).toStdString();
}
