// Writes pictures of the document window, as built, into the folder given: docs/ for the README.
//   QT_QPA_PLATFORM=offscreen build/ui/registres/ovantel-registres-screenshots docs TEXTE GEDCOM
//       [TEI [TABLEAU]]

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QPixmap>
#include <QSplitter>
#include <QTableView>

#include "platform/application.h"
#include "registres.h"

namespace {

// The window as a user leaves it after opening `fichier`, giving the text `gauche` pixels, and
// choosing its row `rangee`.
void Save(const QString& fichier, int gauche, int rangee, const QString& image) {
    Registres fenetre;
    fenetre.resize(1200, 540);
    fenetre.findChild<QSplitter*>("Separateur")->setSizes({gauche, 1200 - gauche});
    fenetre.show();
    QEventLoop boucle;
    QObject::connect(&fenetre, &Registres::Lu, &boucle, &QEventLoop::quit);
    fenetre.Ouvrir(fichier);
    boucle.exec();
    fenetre.findChild<QTableView*>("Liste")->selectRow(rangee);
    QApplication::processEvents();
    fenetre.grab().save(image);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4 || argc > 6)
        return 2;
    TApplication application(argv[0]);
    Application->Initialize();
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    Save(QString::fromLocal8Bit(argv[2]), 520, 2, folder.filePath("registres-text.png"));
    Save(QString::fromLocal8Bit(argv[3]), 330, 1, folder.filePath("registres-gedcom.png"));
    if (argc > 4)
        Save(QString::fromLocal8Bit(argv[4]), 520, 0, folder.filePath("registres-tei.png"));
    if (argc > 5)
        Save(QString::fromLocal8Bit(argv[5]), 520, 1, folder.filePath("registres-tableur.png"));
    return 0;
}
