#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "reader/tokens.h"

namespace calendar::recherche {

// The tokens of a stretch of text, cut once, that the windows around neighbouring words share:
// each window is given the very tokens a lexer cutting it alone would give, without cutting it
// again. Where sharing could differ from that (a window that starts inside a token, or whose end
// cuts a token into more than one), the window is cut alone.
class JetonsPartages {
public:
    JetonsPartages() {} // its arrays left uninitialized, even when made as JetonsPartages()

    // Forgets the tokens cut: the text they lie in has changed.
    void Oublier();

    // The tokens of t[debut, fin), without the last one when the text goes on after `fin`, as
    // lecteur::Lexeur gives them; `debut` is where a lexer may start, after a blank or a sign.
    // Valid until the next call.
    std::span<const lecteur::Jeton> Fenetre(std::string_view t, std::size_t debut, std::size_t fin);

private:
    bool Etendre(std::string_view t, std::size_t fin);
    std::optional<std::span<const lecteur::Jeton>> Partager(std::string_view t, std::size_t debut,
                                                            std::size_t fin);
    std::span<const lecteur::Jeton> Donner(lecteur::Jeton* premier, std::size_t n, bool espace,
                                           bool alinea);
    void Retablir();

    std::vector<lecteur::Jeton> jetons_;
    std::vector<char> plie_;
    std::size_t n_ = 0;
    std::size_t debut_ = 0, couvert_ = 0; // the bytes whose every token is in jetons_[0, n_)
    bool valide_ = false;
    // The first token of the last window shared, given the blanks its window starts with, and
    // its own flags, given back at the next call.
    std::optional<std::size_t> premier_;
    bool espace_ = false, alinea_ = false;
    lecteur::Lexeur seul_; // a window cut alone
    lecteur::Lexeur bout_; // the end of a window, where it cuts a token
    std::array<lecteur::Jeton, lecteur::kMaxFenetre> copie_; // a window cut inside a character
};

} // namespace calendar::recherche
