// ovantel-convert: the converter's "Valider" command from the command line.
//
//   ovantel-convert [--format FORMAT] rep|greg JOUR MOIS AN   one date, from its arguments
//   ovantel-convert [--format FORMAT] rep|greg [MOIS] AN      the days of a month or a year
//   ovantel-convert [--format FORMAT] lire TEXTE...           a date as a record writes it
//   ovantel-convert [--format FORMAT]                         one request per line of input
//   ovantel-convert [--format FORMAT] gedcom FICHIER          the French dates of a GEDCOM file
//   ovantel-convert gedcom --annoter SORTIE FICHIER           its copy with their equivalents
//   ovantel-convert [--format FORMAT] tei FICHIER...          the Republican dates of TEI files
//   ovantel-convert tei --annoter SORTIE FICHIER              a copy with their attributes
//   ovantel-convert [--format FORMAT] tableur FICHIER         a table's dates, in two columns
//   ovantel-convert --help | --version
//
// Each word is typed into its field as at the keyboard, so it may be the beginning of an item,
// in any case and with or without accents. Input and output are UTF-8.

#include <csignal>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>

#include "batch.h"
#include "documents.h"
#include "fichiers.h"
#include "gedcom_command.h"
#include "help.h"
#include "request.h"
#include "table_command.h"
#include "tei_command.h"
#include "text/text.h"

using namespace calendar;

namespace {

constexpr std::string_view kAide = "Essayez « ovantel-convert --help ».";

struct Appel {
    Format format = Format::Court;
    bool lot = false; // no words: a batch on standard input
    std::string mots; // the request's words, joined by spaces
    std::string erreur;
};

Appel AppelDe(int argc, char** argv) {
    Appel appel;
    int i = 1;
    for (; i < argc && argv[i][0] == '-'; ++i) {
        const std::string_view option = argv[i];
        if (option == "--") {
            ++i;
            break;
        }
        std::string_view name;
        if (option == "--format" || option == "-f") {
            if (i + 1 == argc) {
                appel.erreur = "ovantel-convert : l'option " + std::string(option) +
                               " attend un FORMAT (" + std::string(kFormats) + ")";
                return appel;
            }
            name = argv[++i];
        } else if (option.starts_with("--format=")) {
            name = option.substr(std::strlen("--format="));
        } else {
            appel.erreur = "ovantel-convert : option inconnue « " + Citation(option) + " »";
            return appel;
        }
        const auto format = FormatNomme(name);
        if (!format) {
            appel.erreur = "ovantel-convert : format inconnu « " + Citation(name) + " » (" +
                           std::string(kFormats) + ")";
            return appel;
        }
        appel.format = *format;
    }
    appel.lot = i == argc;
    for (; i < argc; ++i) {
        // An empty argument would move the next words into other fields: "rep '' mess II" would
        // ask for a month.
        if (std::string_view(argv[i]).find_first_not_of(kBlancs) == std::string_view::npos) {
            appel.erreur = std::string(kUsage);
            return appel;
        }
        if (!appel.mots.empty())
            appel.mots += ' ';
        appel.mots += argv[i];
    }
    return appel;
}

// A message on standard error; false if the answers could not all be written.
bool Ecrit(const Output& out) {
    if (!out.Failed())
        return true;
    std::cerr << "ovantel-convert : écriture impossible, " << Cause(out.Error()) << '\n';
    return false;
}

} // namespace

int main(int argc, char** argv) {
    // A closed output ends the program as it ends any filter, even under a parent that ignores
    // the signal: no write ever fails with EPIPE.
    std::signal(SIGPIPE, SIG_DFL);
    Output out;
    if (const auto text = argc > 1 ? InfoText(argv[1]) : std::nullopt) {
        out.Buffer() = *text;
        out.Flush();
        return Ecrit(out) ? kConverti : kMauvaisAppel;
    }
    if (const std::optional<int> statut = CommandeGedcom(argc, argv))
        return *statut;
    if (const auto statut = CommandeDeTexte(argc, argv))
        return *statut;
    if (const auto statut = CommandeTei(argc, argv))
        return *statut;
    if (const auto statut = CommandeTableur(argc, argv))
        return *statut;
    const Appel appel = AppelDe(argc, argv);
    if (!appel.erreur.empty()) {
        std::cerr << appel.erreur << '\n' << kAide << '\n';
        return kMauvaisAppel;
    }
    if (appel.lot) {
        const Statut statut = Batch(appel.format, out);
        return Ecrit(out) ? statut : kMauvaisAppel;
    }
    std::string line;
    const Statut statut = Repondre(appel.mots, appel.format, line);
    if (statut != kConverti) {
        std::cerr << line << '\n';
        if (statut == kMauvaisAppel)
            std::cerr << kAide << '\n';
        return statut;
    }
    out.Buffer() = line + '\n';
    out.Flush();
    return Ecrit(out) ? statut : kMauvaisAppel;
}
