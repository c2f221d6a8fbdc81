#pragma once

#include <QString>
#include <optional>

class QMainWindow;
class QWidget;

// The files to write for the document `nom`, as the user chooses them, proposed in the last
// folder a file was opened from or written into, when a file can be written there; the dialog
// asks before it replaces a file. Empty when the user gave up.
QString ChoisirCopie(QWidget* parent, const QString& nom);
QString ChoisirExport(QWidget* parent, const QString& nom);

// Says that `chemin` was written, in the window's status bar with `ecrit` ("… « %1 »"), and
// remembers its folder, or says why it was not, in a message box; whether it was.
bool Rendre(QMainWindow* fenetre, const QString& chemin, const std::optional<QString>& raison,
            const QString& ecrit);
