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
#include <string>
#include <string_view>
#include <vector>

#include "appel.h"
#include "batch.h"
#include "documents.h"
#include "gedcom_command.h"
#include "help.h"
#include "messages.h"
#include "request.h"
#include "table_command.h"
#ifdef OVANTEL_TEI
#include "tei_command.h"
#endif

using namespace calendar;

namespace {

// The words of a request, joined by spaces; empty for a batch. False when a word is blank: it
// would move the next words into other fields ("rep '' mess II" would ask for a month). The words
// after "lire" are a text, where a blank word is only blanks, as in a batch's line: `lire ""`
// reads an empty text.
bool Mots(const std::vector<std::string>& mots, std::string& ligne) {
    const bool texte = !mots.empty() && EstCommande(mots.front(), kLire);
    for (const std::string& mot : mots) {
        if (!texte && mot.find_first_not_of(kBlancs) == std::string::npos)
            return false;
        if (!ligne.empty())
            ligne += ' ';
        ligne += mot;
    }
    return true;
}

// A message on standard error; false if the answers could not all be written.
bool Ecrit(const SortieStandard& out) {
    if (!out.Echouee())
        return true;
    EcrireErreur(EcritureImpossible(out.Erreur()));
    return false;
}

} // namespace

int main(int argc, char** argv) {
    // A closed output ends the program as it ends any filter, even under a parent that ignores
    // the signal: no write ever fails with EPIPE.
    std::signal(SIGPIPE, SIG_DFL);
    SortieStandard out;
    if (const auto text = argc > 1 ? AideOuVersion(argv[1]) : std::nullopt) {
        out.Tampon() = *text;
        out.Vider();
        return Ecrit(out) ? kConverti : kMauvaisAppel;
    }
    if (const std::optional<int> statut = CommandeGedcom(argc, argv))
        return *statut;
    if (const auto statut = CommandeDeTexte(argc, argv))
        return *statut;
#ifdef OVANTEL_TEI // not in WebAssembly, which has no expat
    if (const auto statut = CommandeTei(argc, argv))
        return *statut;
#endif
    if (const auto statut = CommandeTableur(argc, argv))
        return *statut;
    const Appel appel = LireAppel(argc, argv, Ordre::Devant);
    std::string mots;
    if (!appel.erreur.empty() || !Mots(appel.mots, mots)) {
        SignalerAppel(appel.erreur.empty() ? kUsage : appel.erreur);
        return kMauvaisAppel;
    }
    if (appel.mots.empty()) {
        const Statut statut = RepondreEntree(appel.format, out);
        return Ecrit(out) ? statut : kMauvaisAppel;
    }
    std::string line;
    const Statut statut = Repondre(mots, appel.format, line);
    if (statut != kConverti) {
        if (statut == kMauvaisAppel)
            SignalerAppel(line);
        else
            EcrireErreur(line);
        return statut;
    }
    out.Tampon() = line + '\n';
    out.Vider();
    return Ecrit(out) ? statut : kMauvaisAppel;
}
