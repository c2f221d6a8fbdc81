/*
 * Cuts a byte range into tokens: a run of figures with any letters glued after them, a run of
 * letters, or any other single character. Couper skips blanks and notes them on the next token.
 * Coupe::Lire sorts each token by its first character. Folded letters go into the caller's buffer
 * one token after another, and np_ marks where the next starts.
 */
#include "reader/tokens.h"

#include "text/letters.h"

namespace calendar::lecteur {

namespace {

// One cutting of a text: where its folded words go.
class Coupe {
public:
    Coupe(std::string_view t, char* plie) : t_(t), plie_(plie) {}

    void Lire(Jeton& j, std::size_t& pos);

private:
    void Nombre(Jeton& j, std::size_t& pos);
    void Signe(Jeton& j, std::size_t& pos);
    std::string_view Plier(std::size_t& pos, bool& deborde);

    std::string_view t_;
    char* plie_;
    std::size_t np_ = 0;
};

void Coupe::Lire(Jeton& j, std::size_t& pos) {
    if (EstChiffre(t_[pos]))
        return Nombre(j, pos);
    std::size_t suite = pos;
    // Lettre runs on a copy of pos, so a non-letter leaves pos for Signe; Plier then reads the
    // letters again from pos.
    if (Lettre(t_, suite)) {
        j.sorte = Jeton::Mot;
        j.plie = Plier(pos, j.deborde);
        return;
    }
    Signe(j, pos);
}

void Coupe::Nombre(Jeton& j, std::size_t& pos) {
    j.sorte = Jeton::Nombre;
    for (; pos < t_.size() && EstChiffre(t_[pos]); ++pos, ++j.chiffres) {
        const int chiffre = t_[pos] - '0';
        // Set once valeur * 10 + chiffre would pass kMaxChiffres; valeur then stays as it was
        // while the digits are still counted: 999999999 fits, and a tenth digit sets grand.
        j.grand = j.grand || j.valeur > (kMaxChiffres - chiffre) / 10;
        if (!j.grand)
            j.valeur = j.valeur * 10 + chiffre;
    }
    j.plie = Plier(pos, j.deborde);
}

void Coupe::Signe(Jeton& j, std::size_t& pos) {
    j.sorte = Jeton::Signe;
    const std::size_t debut = pos;
    const auto c = NextUtf8(t_, pos);
    if (c)
        j.caractere = *c;
    else
        pos = debut + 1;
    j.plie = t_.substr(debut, pos - debut);
}

// The letters from pos on, folded, moving past them all; `deborde` once more than kMaxMot bytes
// would fold.
std::string_view Coupe::Plier(std::size_t& pos, bool& deborde) {
    const std::size_t debut = np_;
    while (pos < t_.size()) {
        const char c = t_[pos];
        if (EstLettreAscii(c)) { // most letters
            // Past kMaxMot bytes, letters are moved over but not stored, so one token still covers
            // the whole word.
            if (np_ - debut < kMaxMot)
                plie_[np_++] = static_cast<char>(c | 0x20);
            else
                deborde = true;
            ++pos;
            continue;
        }
        if (static_cast<unsigned char>(c) < 0x80)
            break;
        const auto l = Lettre(t_, pos);
        if (!l)
            break;
        if (np_ - debut + l->size() <= kMaxMot) {
            l->copy(plie_ + np_, l->size());
            np_ += l->size();
        } else {
            deborde = true;
        }
    }
    return std::string_view(plie_ + debut, np_ - debut);
}

} // namespace

std::size_t Couper(std::string_view t, std::size_t debut, std::size_t fin, std::span<Jeton> jetons,
                   std::span<char> plie, bool& plein) {
    t = t.substr(0, fin);
    Coupe coupe(t, plie.data());
    std::size_t n = 0;
    plein = false;
    std::size_t pos = debut;
    bool espace = true;
    int lignes = 0;
    while (pos < t.size()) {
        if (const std::size_t b = TailleDuBlanc(t, pos)) {
            lignes += t[pos] == '\n';
            espace = true;
            pos += b;
            continue;
        }
        // Checked only when a token would start, so plein means more than blanks was left uncut.
        if (n == jetons.size()) {
            plein = true;
            return n;
        }
        Jeton& j = jetons[n++];
        j = Jeton{};
        j.espace = espace;
        j.alinea = lignes >= 2;
        espace = false;
        lignes = 0;
        j.debut = pos;
        coupe.Lire(j, pos);
        j.fin = pos;
    }
    return n;
}

} // namespace calendar::lecteur
