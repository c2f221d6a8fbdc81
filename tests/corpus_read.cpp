// Reading the hand-made sidecars of tests/corpus/, and checking them against the calendar as
// history records it.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "calendar_days.h"
#include "corpus.h"

namespace corpus {

namespace {

using namespace std::chrono;

std::string Contenu(const std::filesystem::path& chemin) {
    std::ifstream in(chemin, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::string Net(std::string_view s) {
    const auto debut = s.find_first_not_of(' ');
    if (debut == std::string_view::npos)
        return {};
    return std::string(s.substr(debut, s.find_last_not_of(' ') - debut + 1));
}

std::vector<std::string> Couper(std::string_view s, std::string_view sep) {
    std::vector<std::string> parts;
    for (std::size_t i = 0;;) {
        const std::size_t j = s.find(sep, i);
        parts.push_back(Net(s.substr(i, j == std::string_view::npos ? j : j - i)));
        if (j == std::string_view::npos)
            return parts;
        i = j + sep.size();
    }
}

std::vector<std::string> Mots(std::string_view s) {
    std::vector<std::string> mots;
    for (const std::string& m : Couper(s, " "))
        if (!m.empty())
            mots.push_back(m);
    return mots;
}

// "jour mois an", "a .. b" or "a, b, c" in one of the two calendars; none for "-".
std::optional<Jours> LireJours(std::string_view champ, bool republicain, std::string& faute) {
    if (Net(champ) == "-")
        return std::nullopt;
    Jours jours;
    std::vector<std::string> parts = Couper(champ, " .. ");
    jours.plage = parts.size() == 2;
    if (!jours.plage)
        parts = Couper(champ, ", ");
    for (const std::string& part : parts) {
        int a = 0, b = 0, c = 0;
        char s1 = 0, s2 = 0;
        std::istringstream in(part);
        if (republicain ? !(in >> a >> b >> c) : !(in >> a >> s1 >> b >> s2 >> c)) {
            faute = "illisible : « " + part + " »";
            return std::nullopt;
        }
        if (republicain)
            jours.jours.push_back(Republicain(a, b, c));
        else
            jours.jours.push_back(sys_days{year{a} / b / c});
    }
    return jours;
}

// The column (1.., in characters) where `ecrit`'s first line starts in `ligne`, from byte
// `depuis` on; 0 when it is not there.
int Colonne(std::string_view ligne, std::string_view premier, std::size_t& depuis) {
    const std::size_t at = ligne.find(premier, depuis);
    if (at == std::string_view::npos)
        return 0;
    depuis = at + premier.size();
    const auto avant = ligne.substr(0, at);
    return 1 + static_cast<int>(std::count_if(avant.begin(), avant.end(), [](char c) {
               return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
           }));
}

int Caracteres(std::string_view s) {
    return static_cast<int>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::vector<std::string> LignesBrutes(std::string_view texte) {
    std::vector<std::string> lignes;
    std::size_t i = 0;
    for (std::size_t j; (j = texte.find('\n', i)) != std::string_view::npos; i = j + 1)
        lignes.emplace_back(texte.substr(i, j - i));
    lignes.emplace_back(texte.substr(i));
    return lignes;
}

// Both calendars of a sidecar line, which must name the same days.
bool LireCalendriers(const std::string& rep, const std::string& greg, std::optional<Jours>& jours,
                     std::string& faute) {
    const auto r = LireJours(rep, true, faute);
    const auto g = LireJours(greg, false, faute);
    if (!faute.empty())
        return false;
    if (r != g) {
        faute = "les deux calendriers ne nomment pas les mêmes jours";
        return false;
    }
    jours = r;
    return true;
}

} // namespace

Jour Republicain(int jour, int mois, int an) {
    if (an < 1 || an > 14 || mois < 1 || mois > 13 || jour < 1 || jour > 30)
        return {};
    return histoire::kNouvelAn[static_cast<std::size_t>(an - 1)] + days{(mois - 1) * 30 + jour - 1};
}

std::vector<Texte> LireCorpus(const std::filesystem::path& dossier,
                              std::vector<std::string>& fautes) {
    std::vector<std::filesystem::path> chemins;
    for (const auto& entree : std::filesystem::directory_iterator(dossier))
        if (entree.path().extension() == ".txt" && entree.path().stem() != "phrases")
            chemins.push_back(entree.path());
    std::sort(chemins.begin(), chemins.end());
    std::vector<Texte> textes;
    for (const auto& chemin : chemins) {
        Texte texte{chemin.stem().string(), Contenu(chemin), {}};
        const std::vector<std::string> lignes = LignesBrutes(texte.contenu);
        std::istringstream sidecar(
            Contenu(std::filesystem::path(chemin).replace_extension(".dates")));
        int ligneAvant = 0;
        std::size_t depuis = 0;
        for (std::string l; std::getline(sidecar, l);) {
            if (l.empty() || l[0] == '#')
                continue;
            const std::vector<std::string> c = Couper(l, " | ");
            const std::string ou = texte.nom + ": " + l;
            if (c.size() != 5) {
                fautes.push_back(ou + " : cinq colonnes attendues");
                continue;
            }
            Attendu a{texte.nom, std::atoi(c[0].c_str()), 0, 0, c[1], std::nullopt, Mots(c[4])};
            std::string faute;
            if (!LireCalendriers(c[2], c[3], a.jours, faute)) {
                fautes.push_back(ou + " : " + faute);
                continue;
            }
            if (a.ligne != ligneAvant)
                depuis = 0;
            ligneAvant = a.ligne;
            const std::string premier = Couper(a.ecrit, "\\n").front();
            if (a.ligne >= 1 && a.ligne <= static_cast<int>(lignes.size()))
                a.colonne = Colonne(lignes[static_cast<std::size_t>(a.ligne - 1)], premier, depuis);
            if (a.colonne == 0) {
                fautes.push_back(ou + " : pas sur sa ligne");
                continue;
            }
            a.longueur = Caracteres(premier);
            texte.dates.push_back(std::move(a));
        }
        textes.push_back(std::move(texte));
    }
    return textes;
}

std::vector<Phrase> LirePhrases(const std::filesystem::path& fichier,
                                std::vector<std::string>& fautes) {
    std::vector<Phrase> phrases;
    std::istringstream in(Contenu(fichier));
    for (std::string l; std::getline(in, l);) {
        if (l.empty() || l[0] == '#')
            continue;
        const std::vector<std::string> c = Couper(l, " | ");
        std::optional<Jours> jours;
        std::string faute = c.size() == 4 ? "" : "quatre colonnes attendues";
        if (!faute.empty() || !LireCalendriers(c[1], c[2], jours, faute) || !jours) {
            fautes.push_back("phrases: " + l + " : " + (faute.empty() ? "sans jours" : faute));
            continue;
        }
        phrases.push_back({c[0], *jours, Mots(c[3])});
    }
    return phrases;
}

} // namespace corpus
