// Prints how `trouver` and `lire` fare on the period texts of tests/corpus/: recall (the dates
// marked found with their days), precision (the dates given, refusals aside, that are right)
// and wrong dates, then, with -v, every date not found right and every finding where none is
// marked. Usage: corpus_measure [-v] [DOSSIER]
#include <cstdio>
#include <iostream>
#include <string_view>

#include "corpus.h"

namespace {

void Ecrire(std::string_view titre, const corpus::Bilan& b) {
    std::printf("%-22s rappel %5.1f %% (%d/%d)  précision %5.1f %% (%d/%d)  fausses %d  "
                "en partie %d  refusées %d  parasites %d\n",
                std::string(titre).c_str(), corpus::Pourcent(b.rappel.justes, b.rappel.dates),
                b.rappel.justes, b.rappel.dates,
                corpus::Pourcent(b.trouvaillesJustes, b.trouvailles - b.refusees),
                b.trouvaillesJustes, b.trouvailles - b.refusees, b.fausses, b.partielles,
                b.refusees, b.parasites);
}

} // namespace

int main(int argc, char** argv) {
    bool detail = false;
    std::string dossier = CORPUS_DIR;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "-v")
            detail = true;
        else
            dossier = argv[i];
    }
    std::vector<std::string> fautes;
    const auto textes = corpus::LireCorpus(dossier, fautes);
    const auto phrases = corpus::LirePhrases(dossier + "/phrases.txt", fautes);
    for (const auto& f : fautes)
        std::cerr << "corpus : " << f << '\n';
    int dates = 0;
    for (const auto& t : textes)
        for (const auto& a : t.dates)
            dates += a.jours ? 1 : 0;
    std::printf("%zu textes, %d dates marquées ; %zu phrases\n", textes.size(), dates,
                phrases.size());
    const corpus::Bilan trouver = corpus::MesurerTrouver(textes);
    Ecrire("trouver (textes)", trouver);
    const corpus::Bilan trouverPhrases = corpus::MesurerTrouver(phrases);
    Ecrire("trouver (phrases)", trouverPhrases);
    const corpus::Bilan lire = corpus::MesurerLire(phrases);
    Ecrire("lire (phrases)", lire);
    std::printf("\npar forme (trouver, textes) :\n");
    for (const auto& [forme, c] : trouver.parForme)
        std::printf("  %-18s %3d/%-3d %5.1f %%\n", forme.c_str(), c.justes, c.dates,
                    corpus::Pourcent(c.justes, c.dates));
    if (detail) {
        for (const auto* b : {&trouver, &trouverPhrases, &lire}) {
            std::printf("\n");
            for (const auto& e : b->ecarts)
                std::printf("  %s\n", e.c_str());
        }
    }
    return fautes.empty() ? 0 : 1;
}
