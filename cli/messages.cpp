#include "messages.h"

#include <cerrno>
#include <unistd.h>

#include "request.h"

std::string Cause(int erreur) {
    switch (erreur) {
    case ENOSPC:
        return "plus de place sur le disque";
    case EIO:
        return "erreur d'entrée-sortie";
    case ENOENT:
        return "fichier ou dossier introuvable";
    case EACCES:
    case EPERM:
        return "permission refusée";
    case EISDIR:
        return "c'est un dossier";
    case ENOTDIR:
        return "un élément du chemin n'est pas un dossier";
    case EROFS:
        return "système de fichiers en lecture seule";
    case ENAMETOOLONG:
        return "chemin trop long";
    default:
        return "erreur système " + std::to_string(erreur);
    }
}

std::string EcritureImpossible(int erreur) {
    return "ovantel-convert : écriture impossible, " + Cause(erreur);
}

void EcrireErreur(std::string_view ligne) {
    std::string texte(ligne);
    texte += '\n';
    std::string_view reste = texte;
    while (!reste.empty()) {
        const ssize_t n = write(STDERR_FILENO, reste.data(), reste.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return; // nowhere left to say it
        reste.remove_prefix(static_cast<std::size_t>(n));
    }
}

void SignalerAppel(std::string_view message) {
    EcrireErreur(message);
    EcrireErreur(kAide);
}

int Echec(std::string_view message) {
    EcrireErreur("ovantel-convert : " + std::string(message));
    return kMauvaisAppel;
}
