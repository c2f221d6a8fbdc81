#include "records/number_words.h"

#include <algorithm>
#include <array>
#include <utility>

#include "text/folding.h"

namespace calendar {

namespace nombres {

namespace {

constexpr Mot U(int v, bool ordinal = false) {
    return {Emploi::Unite, v, ordinal};
}
constexpr Mot A(int v, bool ordinal = false) {
    return {Emploi::Ado, v, ordinal};
}
constexpr Mot D(int v, bool ordinal = false) {
    return {Emploi::Dizaine, v, ordinal};
}

// Sorted by word, for the binary search.
constexpr auto kMots = std::to_array<MotEcrit>({
    {"cent", {Emploi::Cent, 100, false}},
    {"centieme", {Emploi::Cent, 100, true}},
    {"cents", {Emploi::Cent, 100, false}},
    {"cinq", U(5)},
    {"cinquante", D(50)},
    {"cinquantieme", D(50, true)},
    {"cinquieme", U(5, true)},
    {"deux", U(2)},
    {"deuxieme", U(2, true)},
    {"dix", {Emploi::Dix, 10, false}},
    {"dixieme", {Emploi::Dix, 10, true}},
    {"douze", A(12)},
    {"douzieme", A(12, true)},
    {"et", {Emploi::Et, 0, false}},
    {"huit", U(8)},
    {"huitieme", U(8, true)},
    {"ier", {Emploi::Seul, 1, true}}, // "Ier août 1793", as print sets 1er
    {"mil", {Emploi::Mille, 1000, false}},
    {"mille", {Emploi::Mille, 1000, false}},
    {"millieme", {Emploi::Mille, 1000, true}},
    {"neuf", U(9)},
    {"neuvieme", U(9, true)},
    {"onze", A(11)},
    {"onzieme", A(11, true)},
    {"premier", {Emploi::Seul, 1, true}},
    {"premiere", {Emploi::Seul, 1, true}},
    {"quarante", D(40)},
    {"quarantieme", D(40, true)},
    {"quatorze", A(14)},
    {"quatorzieme", A(14, true)},
    {"quatre", U(4)},
    {"quatrieme", U(4, true)},
    {"quinze", A(15)},
    {"quinzieme", A(15, true)},
    {"second", {Emploi::Seul, 2, true}},
    {"seconde", {Emploi::Seul, 2, true}},
    {"seize", A(16)},
    {"seizieme", A(16, true)},
    {"sept", U(7)},
    {"septieme", U(7, true)},
    {"six", U(6)},
    {"sixieme", U(6, true)},
    {"soixante", D(60)},
    {"soixantieme", D(60, true)},
    {"treize", A(13)},
    {"treizieme", A(13, true)},
    {"trente", D(30)},
    {"trentieme", D(30, true)},
    {"trois", U(3)},
    {"troisieme", U(3, true)},
    {"un", U(1)},
    {"une", U(1)},
    {"unieme", U(1, true)},
    {"vingt", D(20)},
    {"vingtieme", D(20, true)},
    {"vingts", D(20)},
});

static_assert(std::is_sorted(kMots.begin(), kMots.end(),
                             [](const MotEcrit& a, const MotEcrit& b) { return a.mot < b.mot; }));

// Reads the words from the first on, each rule taking what it can; the caller checks that
// nothing is left over.
class Lecteur {
public:
    explicit Lecteur(std::span<const Mot> mots) : mots_(mots) {}

    bool Fini() const { return i_ == mots_.size(); }

    // A whole number, 1..999999.
    std::optional<int> Nombre() {
        if (Est(Emploi::Mille)) {
            ++i_;
            return Suite(1000, &Lecteur::Centaines);
        }
        const auto c = Centaines();
        if (!c || !Est(Emploi::Mille))
            return c;
        if (*c < 2) // "un mille" is not said
            return std::nullopt;
        ++i_;
        return Suite(*c * 1000, &Lecteur::Centaines);
    }

private:
    bool Est(Emploi emploi) const { return i_ < mots_.size() && mots_[i_].emploi == emploi; }
    bool Est(Emploi emploi, int min, int max) const {
        return Est(emploi) && mots_[i_].valeur >= min && mots_[i_].valeur <= max;
    }
    bool DebutDeDizaines() const {
        return Est(Emploi::Unite) || Est(Emploi::Dix) || Est(Emploi::Ado) || Est(Emploi::Dizaine);
    }

    // `base` plus what the rule reads after it, if anything follows.
    std::optional<int> Suite(int base, std::optional<int> (Lecteur::*regle)()) {
        if (Fini())
            return base;
        const auto reste = (this->*regle)();
        return reste ? std::optional(base + *reste) : std::nullopt;
    }

    // 1..1999: "cent", "deux cent trois", "dix-sept cent quatre-vingt-quatorze".
    std::optional<int> Centaines() {
        if (Est(Emploi::Cent)) {
            ++i_;
            return DebutDeDizaines() ? Suite(100, &Lecteur::Dizaines) : 100;
        }
        const auto d = Dizaines();
        if (!d || !Est(Emploi::Cent))
            return d;
        if (*d < 2 || *d > 19)
            return std::nullopt;
        ++i_;
        return DebutDeDizaines() ? Suite(*d * 100, &Lecteur::Dizaines) : *d * 100;
    }

    // 1..99.
    std::optional<int> Dizaines() {
        if (Fini())
            return std::nullopt;
        const Mot w = mots_[i_++];
        switch (w.emploi) {
        case Emploi::Unite:
            if (w.valeur == 4 && Est(Emploi::Dizaine, 20, 20)) {
                ++i_;
                return QuatreVingt();
            }
            return w.valeur;
        case Emploi::Dix:
            return Dix();
        case Emploi::Ado:
            return w.valeur;
        case Emploi::Dizaine:
            return Dizaine(w.valeur);
        default:
            return std::nullopt;
        }
    }

    // After "dix": 10, 17, 18, 19.
    int Dix() {
        if (Est(Emploi::Unite, 7, 9))
            return 10 + mots_[i_++].valeur;
        return 10;
    }

    // After "quatre-vingt": 80..99, with no "et".
    int QuatreVingt() {
        if (Est(Emploi::Unite) || Est(Emploi::Ado))
            return 80 + mots_[i_++].valeur;
        if (Est(Emploi::Dix)) {
            ++i_;
            return 80 + Dix();
        }
        return 80;
    }

    // After "vingt" .. "soixante": "et un", a unit, or for soixante the teens of 70..79.
    std::optional<int> Dizaine(int t) {
        if (Est(Emploi::Et)) {
            ++i_;
            if (Est(Emploi::Unite, 1, 1) || (t == 60 && Est(Emploi::Ado, 11, 11)))
                return t + mots_[i_++].valeur;
            return std::nullopt;
        }
        if (Est(Emploi::Unite, 2, 9))
            return t + mots_[i_++].valeur;
        if (t == 60 && Est(Emploi::Dix)) {
            ++i_;
            return 60 + Dix();
        }
        if (t == 60 && Est(Emploi::Ado, 12, 16))
            return 60 + mots_[i_++].valeur;
        return t;
    }

    std::span<const Mot> mots_;
    std::size_t i_ = 0;
};

constexpr std::array<std::pair<int, std::string_view>, 5> kChiffresRomains = {{
    {10, "X"},
    {9, "IX"},
    {5, "V"},
    {4, "IV"},
    {1, "I"},
}};

int ValeurLettre(char c) {
    switch (c) {
    case 'i':
        return 1;
    case 'v':
        return 5;
    case 'x':
        return 10;
    default:
        return 0;
    }
}

} // namespace

std::optional<Mot> MotDeNombre(std::string_view plie) {
    const auto it =
        std::lower_bound(kMots.begin(), kMots.end(), plie,
                         [](const MotEcrit& m, std::string_view p) { return m.mot < p; });
    if (it == kMots.end() || it->mot != plie)
        return std::nullopt;
    return it->sens;
}

std::span<const MotEcrit> Mots() {
    return kMots;
}

std::optional<Valeur> Lire(std::span<const Mot> mots) {
    if (mots.empty())
        return std::nullopt;
    for (std::size_t k = 0; k + 1 < mots.size(); ++k)
        if (mots[k].ordinal || mots[k].emploi == Emploi::Seul)
            return std::nullopt;
    const bool ordinal = mots.back().ordinal;
    if (mots.front().emploi == Emploi::Seul)
        return mots.size() == 1 ? std::optional(Valeur{mots.front().valeur, true}) : std::nullopt;
    if (mots.front().emploi == Emploi::Unite && mots.front().ordinal && mots.front().valeur == 1)
        return std::nullopt; // "unième" only closes "vingt et unième"
    Lecteur lecteur(mots);
    const auto n = lecteur.Nombre();
    if (!n || !lecteur.Fini())
        return std::nullopt;
    return Valeur{*n, ordinal};
}

int Romain(std::string_view plie) {
    if (plie.empty() || plie.size() > 12)
        return 0;
    int total = 0;
    for (std::size_t k = 0; k < plie.size(); ++k) {
        const int v = ValeurLettre(plie[k]);
        if (v == 0)
            return 0;
        const int suivante = k + 1 < plie.size() ? ValeurLettre(plie[k + 1]) : 0;
        total += v < suivante ? -v : v;
    }
    const std::string canon = EcrireRomain(total);
    return std::equal(canon.begin(), canon.end(), plie.begin(), plie.end(),
                      [](char a, char b) {
                          return PlierOctet(a, Pliage::Casse) == static_cast<unsigned char>(b);
                      })
               ? total
               : 0;
}

std::string EcrireRomain(int n) {
    if (n < 1 || n > 39)
        return {};
    std::string out;
    for (const auto& [valeur, chiffres] : kChiffresRomains)
        for (; n >= valeur; n -= valeur)
            out += chiffres;
    return out;
}

} // namespace nombres

} // namespace calendar
