#include <QApplication>
#include <QGuiApplication>

#include "platform/application.h"
#include "registres.h"

// ovantel-registres [FICHIER…]: a window for each file named, or one empty window.
int main(int argc, char** argv) {
    QGuiApplication::setDesktopFileName(OVANTEL_ID);
    TApplication application(argv[0]);
    Application->Initialize();
    QApplication::setQuitOnLastWindowClosed(true);
    QStringList fichiers;
    for (int i = 1; i < argc; ++i)
        fichiers << QString::fromLocal8Bit(argv[i]);
    if (fichiers.isEmpty())
        fichiers << QString();
    for (const QString& fichier : fichiers) {
        auto* fenetre = new Registres;
        fenetre->setAttribute(Qt::WA_DeleteOnClose);
        fenetre->show();
        if (!fichier.isEmpty())
            fenetre->Ouvrir(fichier);
    }
    return QApplication::exec();
}
