#include "table/csv.h"

#include <algorithm>
#include <array>

namespace calendar {

bool Enregistrements::Suivant(std::string& enregistrement, bool fin) {
    const std::size_t n = reste_.size();
    std::size_t i = lu_;
    bool g = guillemets_;
    for (; i + largeur_ <= n; i += largeur_) {
        const char c = Ascii(i);
        if (c == '"')
            g = !g;
        else if (c == '\n' && !g)
            break;
    }
    const bool fini = i + largeur_ <= n; // a line end at i
    if (!fini && fin && g) {
        ouvert_ = LigneDuGuillemet();
        return false;
    }
    if (!fini && !(fin && n > debut_)) {
        lu_ = i;
        guillemets_ = g;
        return false;
    }
    const std::size_t apres = fini ? i + largeur_ : n;
    enregistrement.assign(reste_, debut_, apres - debut_);
    ligne_ += FinsDeLigne(debut_, apres);
    debut_ = lu_ = apres;
    guillemets_ = false;
    if (debut_ > reste_.size() / 2) { // the records taken out, once they are half of it
        reste_.erase(0, debut_);
        lu_ -= debut_;
        debut_ = 0;
    }
    return true;
}

std::size_t Enregistrements::LigneDuGuillemet() const {
    std::size_t ligne = ligne_, ouverture = ligne_;
    bool g = false;
    for (std::size_t i = debut_; i + largeur_ <= reste_.size(); i += largeur_) {
        const char c = Ascii(i);
        if (c == '"') {
            g = !g;
            if (g)
                ouverture = ligne;
        } else if (c == '\n') {
            ++ligne;
        }
    }
    return ouverture;
}

std::size_t Enregistrements::FinsDeLigne(std::size_t debut, std::size_t fin) const {
    if (largeur_ == 1)
        return static_cast<std::size_t>(std::count(reste_.begin() + std::ptrdiff_t(debut),
                                                   reste_.begin() + std::ptrdiff_t(fin), '\n'));
    std::size_t n = 0;
    for (std::size_t i = debut; i + largeur_ <= fin; i += largeur_)
        n += Ascii(i) == '\n';
    return n;
}

std::string_view FinDeLigne(std::string_view e) {
    if (e.ends_with("\r\n"))
        return "\r\n";
    if (e.ends_with('\n'))
        return "\n";
    return {};
}

std::vector<Champ> Champs(std::string_view e, char separateur) {
    e.remove_suffix(FinDeLigne(e).size());
    std::vector<Champ> champs;
    std::size_t debut = 0;
    bool g = false;
    for (std::size_t i = 0; i < e.size(); ++i) {
        if (e[i] == '"') {
            g = !g;
        } else if (e[i] == separateur && !g) {
            champs.push_back({debut, i});
            debut = i + 1;
        }
    }
    champs.push_back({debut, e.size()});
    return champs;
}

std::string Valeur(std::string_view e, const Champ& champ) {
    std::string_view v = e.substr(champ.debut, champ.fin - champ.debut);
    if (v.size() < 2 || v.front() != '"' || v.back() != '"')
        return std::string(v);
    v = v.substr(1, v.size() - 2);
    std::string valeur;
    for (std::size_t i = 0; i < v.size(); ++i) {
        valeur += v[i];
        if (v[i] == '"' && i + 1 < v.size() && v[i + 1] == '"')
            ++i;
    }
    return valeur;
}

std::string EnChamp(std::string_view valeur, char separateur) {
    if (valeur.find_first_of(std::string{separateur, '"', '\r', '\n'}) == std::string_view::npos)
        return std::string(valeur);
    std::string champ = "\"";
    for (char c : valeur) {
        champ += c;
        if (c == '"')
            champ += '"';
    }
    return champ + '"';
}

std::string Inerte(std::string cellule) {
    if (!cellule.empty() &&
        std::string_view("=+-@\t\r").find(cellule.front()) != std::string_view::npos)
        cellule.insert(0, 1, '\'');
    return cellule;
}

std::string LigneDeListe(const std::vector<std::string_view>& cellules) {
    std::string ligne;
    for (std::size_t i = 0; i < cellules.size(); ++i) {
        if (i > 0)
            ligne += ';';
        ligne += EnChamp(Inerte(std::string(cellules[i])), ';');
    }
    return ligne.append("\r\n");
}

char SeparateurDe(std::string_view premier) {
    constexpr std::array<char, 4> kSeparateurs = {'\t', ';', ',', '|'};
    std::array<std::size_t, 4> comptes{};
    bool g = false;
    for (char c : premier) {
        if (c == '"')
            g = !g;
        for (std::size_t k = 0; k < kSeparateurs.size(); ++k)
            comptes[k] += !g && c == kSeparateurs[k];
    }
    std::size_t meilleur = 2; // the comma
    for (std::size_t k = 0; k < kSeparateurs.size(); ++k)
        if (comptes[k] > comptes[meilleur])
            meilleur = k;
    return kSeparateurs[meilleur];
}

} // namespace calendar
