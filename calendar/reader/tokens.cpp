#include "reader/tokens.h"

#include <algorithm>
#include <optional>
#include <string>

#include "records/month_words.h"
#include "text/folding.h"
#include "text/text.h"

namespace calendar::lecteur {

namespace {

// NextUtf8, with a shorter road for ASCII, which most of a date is.
std::optional<char32_t> Suivant(std::string_view t, std::size_t& pos) {
    const auto c = static_cast<unsigned char>(t[pos]);
    if (c < 0x80) {
        ++pos;
        return c;
    }
    return NextUtf8(t, pos);
}

} // namespace

Lexeur::Lexeur(std::string_view texte) : t_(texte) {
    while (pos_ < t_.size() && Avancer()) {
    }
}

bool Lexeur::Avancer() {
    const std::size_t debut = pos_;
    const auto c = Suivant(t_, pos_);
    if (!c)
        return Faute(Defaut::Utf8, debut, 0);
    if (EstEspace(*c) || EstApostrophe(*c) || EstGuillemet(*c) || *c == '.' || *c == ',') {
        pause_ = pause_ || *c == ',';
        separe_ = true;
        return true;
    }
    if (n_ >= kMaxJetons)
        return Faute(Defaut::TropLong, debut, 0);
    if (EstTrait(*c)) {
        const bool entreChiffres = !separe_ && n_ > 0 && jetons_[n_ - 1].sorte == Jeton::Nombre &&
                                   pos_ < t_.size() && t_[pos_] >= '0' && t_[pos_] <= '9';
        if (entreChiffres)
            return Pousser(Jeton{.sorte = Jeton::Tiret}, debut);
        separe_ = true;
        return true;
    }
    if (*c >= '0' && *c <= '9')
        return LireNombre(debut);
    if (!Plier(*c).empty())
        return LireMot(debut);
    if (*c == '@')
        return LireArobase(debut);
    if (*c == '/')
        return Pousser(Jeton{.sorte = Jeton::Barre}, debut);
    if (*c == '(')
        return LireGlose(debut);
    return Faute(EstControle(*c) ? Defaut::Controle : Defaut::Caractere, debut, *c);
}

bool Lexeur::Faute(Defaut defaut, std::size_t debut, char32_t c) {
    Jeton j{.sorte = Jeton::Invalide, .defaut = defaut, .caractere = c};
    Pousser(j, debut);
    return false;
}

bool Lexeur::Pousser(Jeton j, std::size_t debut) {
    j.colle = !separe_;
    j.pause = pause_;
    j.brut = t_.substr(debut, pos_ - debut);
    jetons_[n_++] = j;
    separe_ = pause_ = false;
    return true;
}

bool Lexeur::PlierLettres(std::size_t& longueur) {
    bool tient = true;
    while (pos_ < t_.size()) {
        std::size_t suite = pos_;
        const auto c = Suivant(t_, suite);
        const std::string_view p = c ? Plier(*c) : std::string_view{};
        if (c && EstAccent(*c)) {
            pos_ = suite;
            continue;
        }
        if (p.empty())
            break;
        pos_ = suite;
        if (longueur + p.size() > kMaxMot) {
            tient = false;
            continue;
        }
        p.copy(plie_.data() + np_ + longueur, p.size());
        longueur += p.size();
    }
    return tient;
}

void Lexeur::Marquer(Jeton& j, std::size_t& longueur) {
    std::size_t suite = pos_;
    const auto c = pos_ < t_.size() ? Suivant(t_, suite) : std::nullopt;
    if (c && EstApostrophe(*c) && j.sorte == Jeton::Mot) {
        pos_ = suite;
        plie_[np_ + longueur++] = '\'';
    } else if (c && *c == '.') {
        j.point = true;
    }
}

bool Lexeur::LireMot(std::size_t debut) {
    pos_ = debut;
    std::size_t longueur = 0;
    if (!PlierLettres(longueur))
        return Pousser(Jeton{.sorte = Jeton::Invalide, .defaut = Defaut::MotInconnu}, debut);
    Jeton j{.sorte = Jeton::Mot};
    Marquer(j, longueur);
    j.plie = std::string_view(plie_.data() + np_, longueur);
    np_ += longueur;
    return Pousser(j, debut);
}

bool Lexeur::LireNombre(std::size_t debut) {
    pos_ = debut;
    Jeton j{.sorte = Jeton::Nombre};
    bool tropGrand = false;
    for (; pos_ < t_.size() && t_[pos_] >= '0' && t_[pos_] <= '9'; ++pos_, ++j.chiffres) {
        const int chiffre = t_[pos_] - '0';
        tropGrand = tropGrand || j.valeur > (kMaxChiffres - chiffre) / 10;
        if (!tropGrand)
            j.valeur = j.valeur * 10 + chiffre;
    }
    std::size_t longueur = 0;
    if (!PlierLettres(longueur) || tropGrand)
        return Pousser(Jeton{.sorte = Jeton::Invalide,
                             .defaut = tropGrand ? Defaut::TropGrand : Defaut::MotInconnu},
                       debut);
    if (longueur == 0)
        MarqueOrdinale(longueur);
    Marquer(j, longueur);
    j.plie = std::string_view(plie_.data() + np_, longueur);
    np_ += longueur;
    return Pousser(j, debut);
}

void Lexeur::MarqueOrdinale(std::size_t& longueur) {
    std::size_t suite = pos_;
    const auto c = pos_ < t_.size() ? Suivant(t_, suite) : std::nullopt;
    if (c && (*c == 0xB0 || *c == 0xBA)) { // 1°, 1º
        pos_ = suite;
        plie_[np_ + longueur++] = 'e';
        return;
    }
    if (!c || *c != '.')
        return;
    // 2.e, 2.me: the letters after the full stop, if they are an ordinal's and end the word.
    const std::size_t point = pos_;
    pos_ = suite;
    if (!PlierLettres(longueur)) {
        pos_ = point;
        longueur = 0;
        return;
    }
    const std::string_view lettres(plie_.data() + np_, longueur);
    if (lettres != "e" && lettres != "me" && lettres != "eme" && lettres != "er") {
        pos_ = point;
        longueur = 0;
    }
}

bool Lexeur::LireGlose(std::size_t debut) {
    const std::size_t fin = t_.find(')', pos_);
    if (fin == std::string_view::npos || fin - pos_ > kMaxMot)
        return Faute(Defaut::Caractere, debut, '(');
    std::string plie;
    for (char c : PlierTexte(t_.substr(pos_, fin - pos_)))
        if (c != ' ' || (!plie.empty() && plie.back() != ' '))
            plie += c;
    if (!plie.empty() && plie.back() == ' ')
        plie.pop_back();
    const auto sens = std::find_if(std::begin(mots_des_mois::kSens), std::end(mots_des_mois::kSens),
                                   [&](const mots_des_mois::Mot& m) { return m.plie == plie; });
    if (sens == std::end(mots_des_mois::kSens))
        return Faute(Defaut::Caractere, debut, '(');
    pos_ = fin + 1;
    return Pousser(Jeton{.sorte = Jeton::Glose, .valeur = sens->mois}, debut);
}

bool Lexeur::LireArobase(std::size_t debut) {
    const std::size_t fin = t_.find('@', pos_);
    if (fin == std::string_view::npos || fin - pos_ > kMaxMot)
        return Faute(Defaut::Caractere, debut, '@');
    std::size_t longueur = 0;
    while (pos_ < fin) {
        const auto c = Suivant(t_, pos_);
        if (!c)
            return Faute(Defaut::Utf8, debut, 0);
        if (*c == '#')
            continue;
        const std::string_view p = EstEspace(*c) ? " " : Plier(*c);
        if (p.empty())
            return Faute(Defaut::Caractere, debut, '@');
        if (p == " " && (longueur == 0 || plie_[np_ + longueur - 1] == ' '))
            continue;
        p.copy(plie_.data() + np_ + longueur, p.size());
        longueur += p.size();
    }
    ++pos_;
    Jeton j{.sorte = Jeton::Arobase};
    j.plie = std::string_view(plie_.data() + np_, longueur);
    np_ += longueur;
    return Pousser(j, debut);
}

} // namespace calendar::lecteur
