#include "fichiers.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "text/text.h"

using namespace calendar;

namespace {

constexpr std::string_view kFormat = "--format";
constexpr std::string_view kF = "-f";

bool AttendValeur(std::string_view arg, std::span<const OptionFichiers> options) {
    return arg == kFormat || arg == kF ||
           std::any_of(options.begin(), options.end(),
                       [arg](const OptionFichiers& o) { return o.nom == arg; });
}

// "--format=prose": the option and its value.
std::optional<std::pair<std::string_view, std::string_view>> Jointe(std::string_view arg) {
    const std::size_t egal = arg.find('=');
    if (!arg.starts_with("--") || egal == std::string_view::npos)
        return std::nullopt;
    return std::pair{arg.substr(0, egal), arg.substr(egal + 1)};
}

bool Option(AppelFichiers& appel, std::string_view nom, std::string_view valeur,
            std::span<const OptionFichiers> options) {
    if (nom == kFormat || nom == kF) {
        const std::optional<Format> format = FormatNomme(valeur);
        if (!format) {
            appel.erreur = "ovantel-convert : format inconnu « " + Citation(valeur) + " » (" +
                           std::string(kFormats) + ")";
            return false;
        }
        appel.format = *format;
        appel.formatNomme = true;
        return true;
    }
    for (const OptionFichiers& o : options) {
        if (o.nom == nom) {
            appel.valeurs.emplace_back(o.nom, valeur);
            return true;
        }
    }
    appel.erreur = "ovantel-convert : option inconnue « " + Citation(nom) + " »";
    return false;
}

} // namespace

const std::string* AppelFichiers::Valeur(std::string_view option) const {
    for (const auto& [nom, valeur] : valeurs)
        if (nom == option)
            return &valeur;
    return nullptr;
}

std::string_view MotDeCommande(int argc, char** argv, std::span<const OptionFichiers> options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--")
            return i + 1 < argc ? argv[i + 1] : std::string_view{};
        if (!arg.starts_with("-") || arg == "-")
            return arg;
        if (AttendValeur(arg, options))
            ++i;
    }
    return {};
}

AppelFichiers LireAppelFichiers(int argc, char** argv, std::string_view commande,
                                std::span<const OptionFichiers> options) {
    AppelFichiers appel;
    bool mot = false; // the command word has been passed
    bool fin = false; // "--" has been passed
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!fin && arg == "--") {
            fin = true;
        } else if (fin || !arg.starts_with("-") || arg == "-") {
            if (!mot && arg == commande)
                mot = true;
            else
                appel.fichiers.emplace_back(arg);
        } else if (const auto jointe = Jointe(arg)) {
            if (!Option(appel, jointe->first, jointe->second, options))
                return appel;
        } else if (AttendValeur(arg, options)) {
            if (i + 1 == argc) {
                appel.erreur =
                    "ovantel-convert : l'option " + std::string(arg) + " attend une valeur";
                return appel;
            }
            if (!Option(appel, arg, argv[++i], options))
                return appel;
        } else {
            appel.erreur = "ovantel-convert : option inconnue « " + Citation(arg) + " »";
            return appel;
        }
    }
    return appel;
}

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
    case EROFS:
        return "système de fichiers en lecture seule";
    case ENAMETOOLONG:
        return "chemin trop long";
    default:
        return "erreur système " + std::to_string(erreur);
    }
}
