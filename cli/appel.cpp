#include "appel.h"

#include <algorithm>
#include <optional>

#include "text/text.h"

using namespace calendar;

namespace {

constexpr std::string_view kFormat = "--format";
constexpr std::string_view kF = "-f";

bool EstFormat(std::string_view nom) {
    return nom == kFormat || nom == kF;
}

bool AttendValeur(std::string_view arg, std::span<const OptionAValeur> options) {
    return EstFormat(arg) || std::any_of(options.begin(), options.end(),
                                         [arg](OptionAValeur o) { return o.nom == arg; });
}

// "--format=prose": the option and its value.
std::optional<std::pair<std::string_view, std::string_view>> Jointe(std::string_view arg) {
    const std::size_t egal = arg.find('=');
    if (!arg.starts_with("--") || egal == std::string_view::npos)
        return std::nullopt;
    return std::pair{arg.substr(0, egal), arg.substr(egal + 1)};
}

std::string Inconnue(std::string_view nom) {
    return "ovantel-convert : option inconnue « " + Citation(nom) + " »";
}

std::string SansValeur(std::string_view nom) {
    if (EstFormat(nom))
        return "ovantel-convert : l'option " + std::string(nom) + " attend un FORMAT (" +
               std::string(kFormats) + ")";
    return "ovantel-convert : l'option " + std::string(nom) + " attend une valeur";
}

// Takes the option `nom` with its value; false with the call's error set when it is wrong.
bool Prendre(Appel& appel, std::string_view nom, std::string_view valeur,
             std::span<const OptionAValeur> options) {
    if (EstFormat(nom)) {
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
    for (const OptionAValeur o : options) {
        if (o.nom == nom) {
            appel.valeurs.emplace_back(o.nom, valeur);
            return true;
        }
    }
    appel.erreur = Inconnue(nom);
    return false;
}

// Whether `arg` is an option rather than a word or a file.
bool EstOption(std::string_view arg, Ordre ordre) {
    return arg.starts_with("-") && !(ordre == Ordre::Partout && arg == "-");
}

} // namespace

const std::string* Appel::Valeur(std::string_view option) const {
    for (const auto& [nom, valeur] : valeurs)
        if (nom == option)
            return &valeur;
    return nullptr;
}

Appel LireAppel(int argc, char** argv, Ordre ordre, std::span<const OptionAValeur> options) {
    Appel appel;
    bool fin = false; // "--" has been passed, or a request's first word
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!fin && arg == "--") {
            fin = true;
        } else if (fin || !EstOption(arg, ordre)) {
            appel.mots.emplace_back(arg);
            fin = fin || ordre == Ordre::Devant;
        } else if (const auto jointe = Jointe(arg)) {
            if (!Prendre(appel, jointe->first, jointe->second, options))
                return appel;
        } else if (AttendValeur(arg, options)) {
            if (i + 1 == argc) {
                appel.erreur = SansValeur(arg);
                return appel;
            }
            if (!Prendre(appel, arg, argv[++i], options))
                return appel;
        } else {
            appel.erreur = Inconnue(arg);
            return appel;
        }
    }
    return appel;
}

std::string_view MotDeCommande(int argc, char** argv, std::span<const OptionAValeur> options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--")
            return i + 1 < argc ? argv[i + 1] : std::string_view{};
        if (!EstOption(arg, Ordre::Partout))
            return arg;
        if (AttendValeur(arg, options))
            ++i;
    }
    return {};
}
