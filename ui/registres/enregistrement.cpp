#include "enregistrement.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QStatusBar>

#include "reglages.h"

namespace {

// Proposes NOM-SUFFIXE for the document NOM.EXT.
QString Destination(QWidget* parent, const QString& nom, const QString& titre,
                    const QString& suffixe, const QString& filtre) {
    const QString propose =
        QDir(DossierRetenu()).filePath(QFileInfo(nom).completeBaseName() + suffixe);
    const QString chemin = QFileDialog::getSaveFileName(parent, titre, propose, filtre);
    if (!chemin.isEmpty())
        RetenirDossier(chemin);
    return chemin;
}

} // namespace

QString ChoisirCopie(QWidget* parent, const QString& nom) {
    const QString suffixe = QFileInfo(nom).suffix();
    const QString extension = suffixe.isEmpty() ? QString(".txt") : "." + suffixe;
    return Destination(parent, nom, "Enregistrer la copie annotée", "-annote" + extension,
                       "Tous les fichiers (*)");
}

QString ChoisirExport(QWidget* parent, const QString& nom) {
    return Destination(parent, nom, "Exporter la liste", "-dates.csv",
                       "Tableaux CSV (*.csv);;Tous les fichiers (*)");
}

bool Rendre(QMainWindow* fenetre, const QString& chemin, const std::optional<QString>& raison,
            const QString& ecrit) {
    const QString nom = QFileInfo(chemin).fileName();
    if (raison)
        QMessageBox::warning(fenetre, kProgramme,
                             QString("« %1 » ne peut être enregistré : %2.").arg(nom, *raison));
    else
        fenetre->statusBar()->showMessage(ecrit.arg(nom), 5000);
    return !raison;
}
