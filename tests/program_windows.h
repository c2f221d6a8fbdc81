#pragma once

// The converter program's windows, for the tests that run against them.

#include <QWidget>

#include "about.h"
#include "converter.h"
#include "glossary.h"
#include "history.h"
#include "program.h"
#include "usage.h"

// The program the windows' tests share, made once by their main with every window created.
Program& TheProgram();

inline ConverterForm* Converter() {
    return &TheProgram().Converter();
}
inline UsageForm* Usage() {
    return TheProgram().Usage();
}
inline HistoryForm* History() {
    return TheProgram().History();
}
inline GlossaryForm* Glossary() {
    return TheProgram().Glossary();
}
inline AboutForm* About() {
    return TheProgram().About();
}

inline void HideInformationWindows() {
    for (QWidget* w :
         {(QWidget*)Usage(), (QWidget*)History(), (QWidget*)About(), (QWidget*)Glossary()})
        w->hide();
}
