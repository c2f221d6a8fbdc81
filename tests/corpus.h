#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Period texts read by hand (tests/corpus/), and how `trouver` and `lire` fare on them.
//
// Each text NOM.txt has a sidecar NOM.dates: its source and licence in `#` lines, then one date
// per line, "ligne | écrit | républicain | grégorien | formes". `écrit` is the date as the text
// gives it, `\n` where it goes on to the next line; `républicain` is "jour mois an" (mois 13
// for the complementary days), `grégorien` the same days as YYYY-MM-DD, both written by hand:
// one day, a span "a .. b" or a list "a, b, c". A `-` in both says the words are no day to
// mark, nor a fault if found (a year alone, a yearly rule); a finding there is left uncounted.
// phrases.txt holds dated phrases in the same columns, without the line.
namespace corpus {

using Jour = std::chrono::sys_days;

struct Jours {
    std::vector<Jour> jours; // one day, the two ends of a span, or the days of a list
    bool plage = false;
    bool operator==(const Jours&) const = default;
};

struct Attendu {
    std::string fichier;
    int ligne = 0;    // 1..
    int colonne = 0;  // 1.., in characters
    int longueur = 0; // in characters, on its first line
    std::string ecrit;
    std::optional<Jours> jours; // none: no opinion
    std::vector<std::string> formes;
};

struct Texte {
    std::string nom;
    std::string contenu;
    std::vector<Attendu> dates;
};

struct Phrase {
    std::string texte;
    Jours jours;
    std::vector<std::string> formes;
};

// The day of the Republican calendar, from the years' first days as history records them.
Jour Republicain(int jour, int mois, int an);

// Every text of `dossier`; each sidecar line is checked (its date found on its line, its two
// calendars the same days), and what does not hold is added to `fautes`.
std::vector<Texte> LireCorpus(const std::filesystem::path& dossier,
                              std::vector<std::string>& fautes);
std::vector<Phrase> LirePhrases(const std::filesystem::path& fichier,
                                std::vector<std::string>& fautes);

// What became of a date a reader marks.
enum class Verdict {
    Juste,   // found with its days
    Partiel, // found with some of its days only (one end of a span, a month for a day)
    Faux,    // found with other days: a wrong date
    Refuse,  // found and refused
    Manque,  // not found
};

struct Compte {
    int dates = 0; // a list counts each of its days
    int justes = 0;
    bool operator==(const Compte&) const = default;
};

struct Bilan {
    Compte rappel;       // the dates marked, and those found with their days
    int trouvailles = 0; // findings counted: every one but those over a `-`
    int trouvaillesJustes = 0;
    int fausses = 0; // wrong dates
    int partielles = 0;
    int refusees = 0;
    int parasites = 0; // findings where no date is marked
    std::map<std::string, Compte> parForme;
    std::vector<std::string> ecarts; // each date not found right and each parasite, with its place
};

Bilan MesurerTrouver(const std::vector<Texte>& textes);
Bilan MesurerTrouver(const std::vector<Phrase>& phrases);
Bilan MesurerLire(const std::vector<Phrase>& phrases);

// What became of each date whose forms are all among `formes`, by its place ("fichier:ligne
// écrit", or the phrase): in `trouver` over the texts, and in `lire` over the phrases.
using Verdicts = std::vector<std::pair<std::string, Verdict>>;
Verdicts VerdictsTrouves(const std::vector<Texte>& textes, const std::vector<std::string>& formes);
Verdicts VerdictsLus(const std::vector<Phrase>& phrases, const std::vector<std::string>& formes);

std::string_view Nom(Verdict verdict);

double Pourcent(int n, int sur);

} // namespace corpus
