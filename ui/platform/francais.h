#pragma once

#include <functional>

class QCoreApplication;

// Runs `creer`, which makes Qt's application object, so that Qt writes the sizes and dates of
// its dialogs as a French locale does ("154 octets", "17/12/2026"), whatever the user's locale;
// the C library keeps the user's.
void CreerEnFrancais(const std::function<void()>& creer);

// Qt's own texts, such as the file dialog's and the text boxes' right-click menus, in French;
// without Qt's French translation they stay in English.
void TraduireQt(QCoreApplication& app);
