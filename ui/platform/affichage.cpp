#include "platform/affichage.h"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char* programme_ = "";
QtMessageHandler precedent_ = nullptr;

// Qt's warnings on the way to the display stay unsaid; its fatal error ends the program here.
void Message(QtMsgType type, const QMessageLogContext& contexte, const QString& texte) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr,
                     "%s : aucun affichage où ouvrir une fenêtre (DISPLAY ou WAYLAND_DISPLAY "
                     "ne mène à aucun écran)\n",
                     programme_);
        std::fflush(stderr);
        std::_Exit(1);
    }
    const bool affichage = contexte.category && std::strncmp(contexte.category, "qt.qpa", 6) == 0;
    if (!affichage && precedent_)
        precedent_(type, contexte, texte);
}

} // namespace

void CreerOuQuitter(const char* programme, const std::function<void()>& creer) {
    const char* nom = std::strrchr(programme, '/');
    programme_ = nom ? nom + 1 : programme;
    precedent_ = qInstallMessageHandler(Message);
    creer();
    qInstallMessageHandler(precedent_);
}
