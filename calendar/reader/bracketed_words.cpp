#include <algorithm>
#include <array>

#include "reader/words.h"
#include "records/date_words.h"
#include "records/month_words.h"

// The words within brackets that the reader reads: "(mois des vendanges)", "(vieux style)".
namespace calendar::lecteur {

bool Mots::Glose() {
    const Jeton& f = f_[i_];
    std::size_t k = i_ + 1;
    while (k < f_.size() && !Signe(k, ')'))
        ++k;
    if (k == f_.size() || f_[k].debut - f.fin > kMaxMot)
        return Faute(Defaut::Caractere, f.debut, f.fin, '(');
    std::array<char, 2 * kMaxMot> plie;
    std::size_t n = 0;
    for (std::size_t m = i_ + 1; m <= k; ++m) {
        const Jeton& g = f_[m];
        if (g.espace && n > 0 && plie[n - 1] != ' ')
            plie[n++] = ' ';
        if (m == k)
            break;
        const std::string_view lettres = Signe(m, '_')             ? "_"
                                         : g.sorte == Jeton::Signe ? std::string_view{}
                                                                   : g.plie;
        n += lettres.copy(plie.data() + n, std::min(lettres.size(), plie.size() - n));
    }
    n -= n > 0 && plie[n - 1] == ' ';
    const std::string_view dit(plie.data(), n);
    const auto sens = std::find_if(std::begin(mots_des_mois::kSens), std::end(mots_des_mois::kSens),
                                   [&](const mots_des_mois::Mot& m) { return m.plie == dit; });
    if (sens == std::end(mots_des_mois::kSens))
        return Style(k) || Faute(Defaut::Caractere, f.debut, f.fin, '(');
    i_ = k + 1;
    Jeton j = De(Jeton::Glose, f.debut, f_[k].fin);
    j.valeur = sens->mois;
    return Pousser(j);
}

bool Mots::Style(std::size_t k) {
    const std::size_t a = i_ + 1;
    if (k != a + 2 || f_[a].sorte != Jeton::Mot || f_[a + 1].sorte != Jeton::Mot)
        return false;
    const auto& styles = mots_des_dates::kStyles;
    const bool style = std::any_of(std::begin(styles), std::end(styles), [&](const auto& s) {
        return s.premier == f_[a].plie && s.second == f_[a + 1].plie;
    });
    if (!style)
        return false;
    Jeton premier = De(Jeton::Mot, f_[i_].debut, f_[a].fin);
    premier.plie = f_[a].plie;
    Jeton second = De(Jeton::Mot, f_[a + 1].debut, f_[k].fin);
    second.plie = f_[a + 1].plie;
    i_ = k + 1;
    Pousser(premier);
    if (n_ >= kMaxJetons)
        return Faute(Defaut::TropLong, second.debut, second.fin, 0);
    separe_ = true;
    return Pousser(second);
}

} // namespace calendar::lecteur
