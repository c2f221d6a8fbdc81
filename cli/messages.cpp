#include "messages.h"

#include <cerrno>
#include <iostream>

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

void SignalerAppel(std::string_view message) {
    std::cerr << message << '\n' << kAide << '\n';
}

int Echec(std::string_view message) {
    std::cerr << "ovantel-convert : " << message << '\n';
    return kMauvaisAppel;
}
