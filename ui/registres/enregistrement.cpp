#include "enregistrement.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QStatusBar>
#include <QTemporaryFile>

#include "reglages.h"

namespace {

// Whether a file can be made in `dossier`: tried, as the rights alone do not tell (a read-only
// disk, a system folder even the superuser cannot write in).
bool Inscriptible(const QString& dossier) {
    QTemporaryFile essai(QDir(dossier).filePath(".ovantel-XXXXXX"));
    return essai.open();
}

// Proposes NOM-SUFFIXE for the document NOM.EXT, in the last folder when a file can be written
// there (one opened from a disc or a folder of the system cannot), else in the home folder.
QString Destination(QWidget* parent, const QString& nom, const QString& titre,
                    const QString& suffixe, const QString& filtre) {
    const QString retenu = DossierRetenu();
    const QString dossier = Inscriptible(retenu) ? retenu : QDir::homePath();
    const QString propose = QDir(dossier).filePath(QFileInfo(nom).completeBaseName() + suffixe);
    return QFileDialog::getSaveFileName(parent, titre, propose, filtre);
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
    if (raison) {
        QMessageBox::warning(fenetre, kProgramme,
                             QString("« %1 » ne peut être enregistré : %2.").arg(nom, *raison));
        return false;
    }
    RetenirDossier(chemin); // only a folder the file could be written in
    fenetre->statusBar()->showMessage(ecrit.arg(nom), 5000);
    return true;
}
