#include "reglages.h"

#include <QDir>
#include <QFileInfo>

QSettings Reglages() {
    return QSettings("Ovantel", "Registres");
}

QString DossierRetenu() {
    return Reglages().value("dossier", QDir::homePath()).toString();
}

void RetenirDossier(const QString& chemin) {
    Reglages().setValue("dossier", QFileInfo(chemin).absolutePath());
}
