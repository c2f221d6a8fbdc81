#include "document/shared_tokens.h"

#include <algorithm>

#include "text/letters.h"

namespace calendar::recherche {

using lecteur::Jeton;

namespace {

constexpr std::size_t kJetons = 1 << 12; // tokens kept at once, at most
constexpr std::size_t kAuDela = 256;     // bytes after a window that a blank is looked for in

bool BlancAscii(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

void JetonsPartages::Oublier() {
    Retablir();
    valide_ = false;
}

std::span<const Jeton> JetonsPartages::Fenetre(std::string_view t, std::size_t debut,
                                               std::size_t fin) {
    Retablir();
    const bool suite = valide_ && debut >= debut_ && debut <= couvert_;
    if (!suite || !Etendre(t, fin)) {
        // anew from the window's start, where a lexer may start
        n_ = 0;
        debut_ = couvert_ = debut;
        valide_ = Etendre(t, fin);
    }
    if (valide_)
        if (const auto jetons = Partager(t, debut, fin))
            return *jetons;
    seul_.Couper(t, debut, fin);
    return seul_.Jetons(fin < t.size());
}

// The tokens cut taken on to a blank at `fin` or just after it, where no token is cut; false
// when there is none near or no room is left.
bool JetonsPartages::Etendre(std::string_view t, std::size_t fin) {
    if (fin <= couvert_)
        return true;
    std::size_t jusque = fin;
    const std::size_t borne = std::min(t.size(), fin + kAuDela);
    while (jusque < borne && !BlancAscii(t[jusque - 1]))
        ++jusque;
    if (jusque < t.size() && !BlancAscii(t[jusque - 1]))
        return false;
    if (jetons_.size() < kJetons) {
        jetons_.resize(kJetons);
        plie_.resize(kJetons * lecteur::kMaxMot);
    }
    // from the last token's end, so that the blanks before the next one are counted whole
    const std::size_t depuis = n_ > 0 ? jetons_[n_ - 1].fin : couvert_;
    bool plein = false;
    const std::size_t n = lecteur::Couper(t, depuis, jusque, std::span(jetons_).subspan(n_),
                                          std::span(plie_).subspan(n_ * lecteur::kMaxMot), plein);
    if (plein)
        return false;
    if (n > 0 && n_ > 0)
        jetons_[n_].espace = jetons_[n_].debut > jetons_[n_ - 1].fin;
    n_ += n;
    couvert_ = jusque;
    return true;
}

// The window's tokens among those cut, when a lexer cutting it alone gives the same ones.
std::optional<std::span<const Jeton>> JetonsPartages::Partager(std::string_view t,
                                                               std::size_t debut, std::size_t fin) {
    const auto tous = std::span<Jeton>(jetons_).first(n_);
    const auto premier = std::lower_bound(
        tous.begin(), tous.end(), debut, [](const Jeton& j, std::size_t o) { return j.debut < o; });
    if (premier != tous.begin() && (premier - 1)->fin > debut)
        return std::nullopt; // the window starts inside a token
    if (premier == tous.end() || premier->debut >= fin)
        return std::nullopt;
    // the blanks the window starts with, as a lexer cutting it alone counts them
    const std::string_view coupe = t.substr(0, fin);
    int lignes = 0;
    for (std::size_t pos = debut; pos < premier->debut;) {
        const std::size_t b = TailleDuBlanc(coupe, pos);
        if (b == 0)
            return std::nullopt;
        lignes += coupe[pos] == '\n';
        pos += b;
    }
    const auto apres = std::upper_bound(premier, tous.end(), fin,
                                        [](std::size_t o, const Jeton& j) { return o < j.fin; });
    std::size_t n = static_cast<std::size_t>(apres - premier);
    if (n == 0)
        return std::nullopt;
    const bool espace = true, alinea = lignes >= 2; // the first token's, in the window
    if (fin == t.size())
        return Donner(&*premier, std::min(n, lecteur::kMaxFenetre), espace, alinea);
    // what a lexer cut at `fin` makes of the bytes after the last whole token: the tokens it
    // cuts, the last one left out
    bout_.Couper(t, (apres - 1)->fin, fin);
    const auto bout = bout_.Jetons();
    const std::size_t total = std::min(n + bout.size(), lecteur::kMaxFenetre) - 1;
    if (total <= n)
        return Donner(&*premier, total, espace, alinea);
    // a character cut at `fin`: the word before it is cut too, and kept
    std::copy(premier, apres, copie_.begin());
    std::copy(bout.begin(), bout.begin() + static_cast<long>(total - n), copie_.begin() + n);
    copie_[n].espace = copie_[n].debut > copie_[n - 1].fin;
    copie_[0].espace = espace;
    copie_[0].alinea = alinea;
    return std::span<const Jeton>(copie_.data(), total);
}

// `n` tokens from `premier`, the first one given the flags it has in the window until the next
// call.
std::span<const Jeton> JetonsPartages::Donner(Jeton* premier, std::size_t n, bool espace,
                                              bool alinea) {
    premier_ = static_cast<std::size_t>(premier - jetons_.data());
    espace_ = premier->espace;
    alinea_ = premier->alinea;
    premier->espace = espace;
    premier->alinea = alinea;
    return std::span<const Jeton>(premier, n);
}

void JetonsPartages::Retablir() {
    if (!premier_)
        return;
    jetons_[*premier_].espace = espace_;
    jetons_[*premier_].alinea = alinea_;
    premier_.reset();
}

} // namespace calendar::recherche
