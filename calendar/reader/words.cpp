/*
 * Groups the lexer's tokens into the words a date is read from, in a fixed array. Folded letters
 * are copied into plie_ whenever a word is joined, implied or must outlive the lexer's window.
 * Each constructor feeds runs of tokens to Avancer, which reads one word or sign and hands it to
 * Pousser. separe_, pause_ and arret_ gather the blanks, commas and full stops met since the last
 * word; they are stamped on the next word and then cleared. Faute pushes an Invalide word and
 * stops all reading.
 */
#include "reader/words.h"

#include <algorithm>

#include "date/tables.h"
#include "records/format.h"
#include "text/folding.h"

namespace calendar::lecteur {

namespace {

bool Separateur(char32_t c) {
    return EstApostrophe(c) || EstGuillemet(c) || c == '.' || c == ',';
}

// A byte that is no UTF-8, as the lexer gives it.
bool Malforme(const Jeton& j) {
    // A character that decodes to 0 is not this: only caractere 0 with a lead byte of 0x80 or more
    // marks bytes that NextUtf8 refused.
    return j.sorte == Jeton::Signe && j.caractere == 0 &&
           static_cast<unsigned char>(j.plie[0]) >= 0x80;
}

// Where the first combining accent (U+0300..U+036F: CC 80..CD AF) of `ecrit` starts; npos for
// none.
std::size_t Accent(std::string_view ecrit) {
    // k + 1 < size keeps the second byte in range; a decomposed "é", 65 CC 81, gives 1.
    for (std::size_t k = 0; k + 1 < ecrit.size(); ++k) {
        const auto c = static_cast<unsigned char>(ecrit[k]);
        if (c == 0xCC || (c == 0xCD && static_cast<unsigned char>(ecrit[k + 1]) < 0xB0))
            return k;
    }
    return std::string_view::npos;
}

char32_t AccentEn(std::string_view ecrit, std::size_t k) {
    // Decodes the two bytes at k: CC 81 gives 0x0C << 6 | 0x01, U+0301.
    return static_cast<char32_t>((static_cast<unsigned char>(ecrit[k]) & 0x1F) << 6 |
                                 (static_cast<unsigned char>(ecrit[k + 1]) & 0x3F));
}

} // namespace

Jeton Mots::De(Jeton::Sorte sorte, std::size_t debut, std::size_t fin) {
    Jeton j{};
    j.sorte = sorte;
    j.debut = debut;
    j.fin = fin;
    return j;
}

Mots::Mots(std::string_view texte, std::span<const Jeton> jetons, bool coupe) : t_(texte) {
    // Only when every token was read and the text goes on: a zero-width TropLong fault at the last
    // token's end closes the words.
    if (Lire(jetons) && coupe && !jetons.empty())
        Faute(Defaut::TropLong, jetons.back().fin, jetons.back().fin, 0);
}

Mots::Mots(const Morceaux& morceaux) : t_(morceaux.texte) {
    for (const auto& jetons : morceaux.jetons)
        if (!Lire(jetons))
            return;
    const Sousentendu& s = morceaux.sousentendu;
    if (s.mois) { // as GEDCOM names it: "MESS"
        const std::string_view nom = gedcom::kMoisRep[static_cast<std::size_t>(RangDe(*s.mois))];
        // The name is lowered into plie_ as a folded word would be, then pushed after the last
        // word read.
        char* plie = plie_.data() + np_;
        for (std::size_t k = 0; k < nom.size(); ++k)
            plie[k] = static_cast<char>(nom[k] | 0x20);
        np_ += nom.size();
        if (!Implicite(Jeton::Mot, std::string_view(plie, nom.size()), 0))
            return;
    }
    // An implied year is two words, "an" then a Nombre holding it; the number follows only if "an"
    // was pushed.
    if (s.an && Implicite(Jeton::Mot, "an", 0))
        Implicite(Jeton::Nombre, {}, *s.an);
}

Mots::Mots(std::string_view texte, Lexeur& lexeur) : t_(texte) {
    // A word reads tokens past its first, up to kMaxMot bytes on and two more: the end of a full
    // window is left to the next one, which starts at the first token not read.
    constexpr std::size_t kLus = kMaxFenetre - kMaxMot - 8;
    // kLus is 256 - 40 - 8 = 208. Garder copies the window's folded letters before Couper reuses
    // the lexer's buffer. The next window's first token is cut again, so whether blanks stood
    // before it comes from espaceAvant_, since Couper sets espace on every first token.
    while (lexeur.Plein()) {
        f_ = lexeur.Jetons();
        i_ = 0;
        const std::size_t premier = n_;
        while (i_ < kLus)
            if (!Avancer())
                return;
        Garder(premier);
        const bool lu = i_ >= f_.size(); // a word as long as the window: unknown anyway
        const std::size_t reprise = lu ? f_.back().fin : f_[i_].debut;
        reprise_ = !lu;
        espaceAvant_ = !lu && f_[i_].espace;
        lexeur.Couper(texte, reprise, texte.size());
    }
    f_ = lexeur.Jetons();
    for (i_ = 0; i_ < f_.size();)
        if (!Avancer())
            return;
}

void Mots::Garder(std::size_t premier) {
    for (std::size_t k = premier; k < n_; ++k) {
        std::string_view& plie = mots_[k].plie;
        const char* const room = plie_.data();
        // Words that were joined, elided or implied already lie in plie_; the rest point into the
        // lexer's buffer.
        if (plie.empty() || (plie.data() >= room && plie.data() < room + np_))
            continue;
        plie.copy(plie_.data() + np_, plie.size());
        plie = std::string_view(plie_.data() + np_, plie.size());
        np_ += plie.size();
    }
}

bool Mots::Lire(std::span<const Jeton> jetons) {
    f_ = jetons;
    i_ = 0;
    reprise_ = false;
    // Each run starts parted from the words before it, so pieces never glue across runs.
    separe_ = true;
    while (i_ < f_.size())
        if (!Avancer())
            return false;
    return true;
}

bool Mots::Implicite(Jeton::Sorte sorte, std::string_view plie, int valeur) {
    const std::size_t apres = n_ > 0 ? mots_[n_ - 1].fin : 0;
    // mots_ has one slot past kMaxJetons, room for the TropLong fault.
    if (n_ >= kMaxJetons)
        return Faute(Defaut::TropLong, apres, apres, 0);
    Jeton j = De(sorte, apres, apres);
    j.plie = plie;
    j.valeur = valeur;
    // Implied numbers have no figures, so chiffres is derived from the value: 8 gives 1, 13 gives
    // 2.
    j.chiffres = valeur >= 10 ? 2 : 1;
    separe_ = true;
    return Pousser(j);
}

bool Mots::Signe(std::size_t k, char32_t c) const {
    return k < f_.size() && f_[k].sorte == Jeton::Signe && f_[k].caractere == c;
}

bool Mots::Avancer() {
    const Jeton& f = f_[i_];
    separe_ = separe_ || (i_ == 0 && reprise_ ? espaceAvant_ : f.espace);
    const char32_t c = f.caractere;
    if (f.sorte == Jeton::Signe) {
        if (Malforme(f))
            return Faute(Defaut::Utf8, f.debut, f.fin, 0);
        if (Separateur(c)) {
            pause_ = pause_ || c == ',';
            // a word's own point ("germ.", "thermidor.") is marked on it
            const bool point = n_ > 0 && mots_[n_ - 1].fin == f.debut;
            arret_ = arret_ || (c == '.' && !point);
            separe_ = true;
            ++i_;
            return true;
        }
    }
    if (n_ >= kMaxJetons)
        return Faute(Defaut::TropLong, f.debut, f.fin, 0);
    if (f.sorte == Jeton::Signe && EstTrait(c)) {
        // A dash becomes a Tiret only when glued between numbers, as in 1794-07-14; in "1794 - 07"
        // it is dropped and parts the words.
        const bool entreChiffres = !separe_ && n_ > 0 && mots_[n_ - 1].sorte == Jeton::Nombre &&
                                   Colle(i_ + 1) && f_[i_ + 1].sorte == Jeton::Nombre;
        ++i_;
        if (entreChiffres)
            return Pousser(De(Jeton::Tiret, f.debut, f.fin));
        separe_ = true;
        return true;
    }
    if (f.sorte == Jeton::Nombre)
        return Nombre();
    // Only a Mot's first two bytes are looked at, 0 meaning it opens on a combining accent; other
    // kinds take 1 to pass.
    const std::size_t accent = f.sorte == Jeton::Mot ? Accent(t_.substr(f.debut, 2)) : 1;
    if (accent == 0) // an accent on nothing
        return Faute(Defaut::Caractere, f.debut, f.debut + 2, AccentEn(t_, f.debut));
    if (f.sorte == Jeton::Mot || c == '_')
        return Mot();
    if (c == '@')
        return Arobase();
    if (c == '/') {
        ++i_;
        return Pousser(De(Jeton::Barre, f.debut, f.fin));
    }
    if (c == '(')
        return Glose();
    return Faute(EstControle(c) ? Defaut::Controle : Defaut::Caractere, f.debut, f.fin, c);
}

bool Mots::Faute(Defaut defaut, std::size_t debut, std::size_t fin, char32_t c) {
    Jeton j = De(Jeton::Invalide, debut, fin);
    j.defaut = defaut;
    j.caractere = c;
    Pousser(j);
    // Always false, so each return Faute(...) ends the reading loops.
    return false;
}

bool Mots::Pousser(Jeton j) {
    j.colle = !separe_;
    j.pause = pause_;
    j.arret = arret_;
    mots_[n_++] = j;
    separe_ = pause_ = arret_ = false;
    return true;
}

std::size_t Mots::FinDesLettres(std::size_t k, std::size_t& octets) const {
    for (;; ++k) {
        const Jeton& f = f_[k];
        // A token that overflowed counts kMaxMot more than it holds, so a run with one always
        // passes kMaxMot.
        octets += f.sorte == Jeton::Signe ? 1 : f.plie.size() + (f.deborde ? kMaxMot : 0);
        if (!Colle(k + 1) || !(f_[k + 1].sorte == Jeton::Mot || Signe(k + 1, '_')))
            return k;
    }
}

std::string_view Mots::Joindre(std::size_t a, std::size_t b, std::string_view devant) {
    char* plie = plie_.data() + np_;
    // Callers join only runs counted at kMaxMot bytes or fewer, so a word takes at most kMaxMot +
    // 1 bytes of plie_, the last for Marquer's apostrophe.
    std::size_t n = devant.copy(plie, devant.size());
    for (std::size_t k = a; k <= b; ++k) {
        const std::string_view l = f_[k].sorte == Jeton::Signe ? "_" : f_[k].plie;
        n += l.copy(plie + n, l.size());
    }
    np_ += n;
    return std::string_view(plie, n);
}

bool Mots::Mot() {
    std::size_t octets = 0;
    const std::size_t k = FinDesLettres(i_, octets);
    Jeton j = De(Jeton::Mot, f_[i_].debut, f_[k].fin);
    // One token keeps the lexer's folded letters as they are. A run that is too long keeps its
    // first token's letters and is pushed as an Invalide through Pousser, so reading goes on.
    j.plie = k == i_ || octets > kMaxMot ? f_[i_].plie : Joindre(i_, k, {});
    i_ = k + 1;
    if (octets > kMaxMot) {
        j.sorte = Jeton::Invalide;
        j.defaut = Defaut::MotInconnu;
        return Pousser(j);
    }
    Marquer(j);
    return Pousser(j);
}

bool Mots::Nombre() {
    const Jeton& f = f_[i_];
    Jeton j = De(Jeton::Nombre, f.debut, f.fin);
    j.plie = f.plie;
    j.valeur = f.valeur;
    j.chiffres = f.chiffres;
    std::size_t octets = f.plie.size() + (f.deborde ? kMaxMot : 0);
    std::size_t k = i_;
    if (Colle(i_ + 1) && Signe(i_ + 1, '_')) { // "12_a": letters of no number
        k = FinDesLettres(i_ + 1, octets);
        j.fin = f_[k].fin;
        if (octets <= kMaxMot)
            j.plie = Joindre(i_ + 1, k, f.plie);
    }
    i_ = k + 1;
    if (octets > kMaxMot || f.grand) {
        j.sorte = Jeton::Invalide;
        j.defaut = f.grand ? Defaut::TropGrand : Defaut::MotInconnu;
        return Pousser(j);
    }
    // Only bare figures look for °, º or ".e"; "1er" has its letters already.
    if (j.plie.empty())
        MarqueOrdinale(j);
    Marquer(j);
    return Pousser(j);
}

void Mots::MarqueOrdinale(Jeton& j) {
    if (!Colle(i_) || f_[i_].sorte != Jeton::Signe)
        return;
    const char32_t c = f_[i_].caractere;
    if (c == 0xB0 || c == 0xBA) { // 1°, 1º
        j.plie = "e";
        j.fin = f_[i_++].fin;
        return;
    }
    // 2.e, 2.me: the letters after the full stop, if they are an ordinal's and end the word.
    const std::size_t m = i_ + 1;
    if (c != '.' || !Colle(m) || f_[m].sorte != Jeton::Mot || f_[m].deborde ||
        (Colle(m + 1) && Signe(m + 1, '_')))
        return;
    const std::string_view lettres = f_[m].plie;
    if (lettres != "e" && lettres != "me" && lettres != "eme" && lettres != "er")
        return;
    j.plie = lettres;
    j.fin = f_[m].fin;
    i_ = m + 1;
}

void Mots::Marquer(Jeton& j) {
    if (!Colle(i_) || f_[i_].sorte != Jeton::Signe)
        return;
    const char32_t c = f_[i_].caractere;
    // an elision, "l'an", "aujourd'hui"; after a longer word with nothing glued after it, a
    // closing quote: "II'"
    const bool elision = j.plie.size() == 1 || (Colle(i_ + 1) && f_[i_ + 1].sorte == Jeton::Mot);
    if (EstApostrophe(c) && j.sorte == Jeton::Mot && elision) {
        // Letters just joined in plie_ take the apostrophe where they lie: a word then never
        // holds more than kMaxMot + 1 bytes of it.
        if (j.plie.data() + j.plie.size() != plie_.data() + np_) {
            j.plie.copy(plie_.data() + np_, j.plie.size());
            j.plie = std::string_view(plie_.data() + np_, j.plie.size());
            np_ += j.plie.size();
        }
        plie_[np_++] = '\'';
        j.plie = std::string_view(j.plie.data(), j.plie.size() + 1);
        j.fin = f_[i_++].fin;
    } else if (c == '.') {
        // The stop itself stays unread: Avancer meets it next, finds it glued to this word's end,
        // and leaves arret_ unset.
        j.point = true;
    }
}

bool Mots::Arobase() {
    const Jeton& f = f_[i_];
    std::size_t k = i_ + 1;
    while (k < f_.size() && !Signe(k, '@'))
        ++k;
    // The closing '@' must start within kMaxMot bytes of the opening one's end; otherwise the
    // opening '@' alone is the fault.
    if (k == f_.size() || f_[k].debut - f.fin > kMaxMot)
        return Faute(Defaut::Caractere, f.debut, f.fin, '@');
    char* plie = plie_.data() + np_;
    std::size_t n = 0;
    for (std::size_t m = i_ + 1; m <= k; ++m) {
        const Jeton& g = f_[m];
        // "@#DFRENCH R@" gives "dfrench r": '#' is dropped and one space stands where blanks
        // stood, none leading; blanks before the closing '@' leave a trailing space.
        if (g.espace && n > 0 && plie[n - 1] != ' ')
            plie[n++] = ' ';
        if (m == k)
            break;
        if (Malforme(g))
            return Faute(Defaut::Utf8, f.debut, g.fin, 0);
        if (Signe(m, '#'))
            continue;
        if (Signe(m, '_')) {
            plie[n++] = '_';
            continue;
        }
        const std::size_t accent =
            g.sorte == Jeton::Mot ? Accent(t_.substr(g.debut, g.fin - g.debut)) : 0;
        if (g.sorte != Jeton::Mot || accent != std::string_view::npos) {
            // The fault reaches through the accent's two bytes, a number's first digit, or the
            // whole sign.
            const std::size_t bout = g.sorte == Jeton::Mot      ? g.debut + accent + 2
                                     : g.sorte == Jeton::Nombre ? g.debut + 1
                                                                : g.fin;
            return Faute(Defaut::Caractere, f.debut, bout, '@');
        }
        g.plie.copy(plie + n, g.plie.size());
        n += g.plie.size();
    }
    Jeton j = De(Jeton::Arobase, f.debut, f_[k].fin);
    j.plie = std::string_view(plie, n);
    // np_ moves only here, so a fault above leaves the bytes written free for reuse.
    np_ += n;
    i_ = k + 1;
    return Pousser(j);
}

} // namespace calendar::lecteur
