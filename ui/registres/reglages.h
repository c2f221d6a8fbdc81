#pragma once

#include <QSettings>
#include <QString>

// The program's name, in its titles and message boxes.
inline const QString kProgramme = "Ovantel Registres";

// What the document window remembers between runs.
QSettings Reglages();

// The folder a file was last opened from or saved into; the home folder at first.
QString DossierRetenu();
void RetenirDossier(const QString& chemin); // the folder of the file `chemin`
