#include "document/tokens_window.h"

namespace calendar::recherche {

Fenetre::Fenetre(std::string_view t, std::size_t debut, std::size_t fin) : t_(t.substr(0, fin)) {
    std::size_t pos = debut;
    bool espace = true;
    int lignes = 0;
    while (pos < t_.size() && n_ < kMaxJetons) {
        if (const std::size_t b = TailleDuBlanc(t_, pos)) {
            lignes += t_[pos] == '\n';
            espace = true;
            pos += b;
            continue;
        }
        Fragment& j = jetons_[n_++];
        j = Fragment{};
        j.espace = espace;
        j.alinea = lignes >= 2;
        espace = false;
        lignes = 0;
        j.debut = pos;
        Lire(j, pos);
        j.fin = pos;
    }
}

void Fenetre::Lire(Fragment& j, std::size_t& pos) {
    const char c = t_[pos];
    if (c >= '0' && c <= '9') {
        j.sorte = Fragment::Chiffres;
        for (; pos < t_.size() && t_[pos] >= '0' && t_[pos] <= '9'; ++pos, ++j.chiffres)
            if (j.valeur < 100000)
                j.valeur = j.valeur * 10 + (t_[pos] - '0');
        j.plie = Plier(pos);
        return;
    }
    std::size_t suite = pos;
    if (Lettre(t_, suite)) {
        j.sorte = Fragment::Lettres;
        j.plie = Plier(pos);
        return;
    }
    j.sorte = Fragment::Signe;
    const std::size_t debut = pos;
    if (static_cast<unsigned char>(c) < 0x80)
        ++pos;
    else if (!NextUtf8(t_, pos))
        pos = debut + 1;
    j.plie = t_.substr(debut, pos - debut);
}

// The letters from pos on, folded, moving past them all.
std::string_view Fenetre::Plier(std::size_t& pos) {
    const std::size_t debut = np_;
    while (pos < t_.size()) {
        const char c = t_[pos];
        if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') { // most letters
            if (np_ - debut < kMaxPlie)
                plie_[np_++] = static_cast<char>(c | 0x20);
            ++pos;
            continue;
        }
        if (static_cast<unsigned char>(c) < 0x80)
            break;
        const auto l = Lettre(t_, pos);
        if (!l)
            break;
        if (np_ - debut + l->size() <= kMaxPlie) {
            l->copy(plie_.data() + np_, l->size());
            np_ += l->size();
        }
    }
    return std::string_view(plie_.data() + debut, np_ - debut);
}

} // namespace calendar::recherche
