#include <QApplication>
#include <QGuiApplication>
#include <cstdio>
#include <string_view>

#include "aide.h"
#include "platform/application.h"
#include "registres.h"

// ovantel-registres [FICHIER…]: a window for each file named, or one empty window.
//   ovantel-registres --help | --version
int main(int argc, char** argv) {
    QStringList fichiers;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (options && argument == "--") {
            options = false;
        } else if (options && (argument == "--help" || argument == "--version")) {
            const std::string_view texte = argument == "--help" ? kUsage : kVersion;
            std::fwrite(texte.data(), 1, texte.size(), stdout);
            return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 2;
        } else if (options && argument.size() > 1 && argument[0] == '-') {
            std::fprintf(stderr,
                         "ovantel-registres : option inconnue « %s »\n"
                         "Essayez « ovantel-registres --help ».\n",
                         argv[i]);
            return 2;
        } else {
            fichiers << QString::fromLocal8Bit(argv[i]);
        }
    }
    QGuiApplication::setDesktopFileName(OVANTEL_ID);
    TApplication application(argv[0]);
    Application->Initialize();
    QApplication::setQuitOnLastWindowClosed(true);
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
