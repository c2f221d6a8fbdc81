#include "reader/reader.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "date/tables.h"
#include "reader/analysis.h"
#include "reader/parts.h"
#include "reader/tokens.h"
#include "reader/words.h"

namespace calendar {

namespace {

using namespace lecteur;

// Words of two meanings ("sept"): a span of two dates in words has six at most.
constexpr std::size_t kMaxAmbigus = 8;

bool ChaqueDateASonMois(const Lecture& l) {
    return l.date.mois && (!l.fin || l.fin->mois);
}

// The readings of one text, whose ambiguous tokens (`ambigus`, in order) may each be a number or
// a month.
struct Essais {
    Texte texte;
    std::span<const Possible> possibles;
    std::span<const int> ambigus;

    std::variant<Lecture, Echec> Essayer(std::span<const int> mois) const {
        const Decoupage d(texte.jetons, possibles, mois);
        return Analyser(texte, d.Elements());
    }

    Lu Departager(std::variant<Lecture, Echec> premiere) const;
    ErreurLecture Ambigu(const std::array<int, 2>& ma, const std::array<int, 2>& mb) const;
};

// Tries one or two ambiguous tokens (two dates of a span) as months, beside `premiere`, where
// all are numbers: the one reading that works, or why none or two do.
Lu Essais::Departager(std::variant<Lecture, Echec> premiere) const {
    std::vector<std::pair<std::array<int, 2>, Lecture>> lues;
    std::optional<Echec> loin;
    auto garder = [&](std::variant<Lecture, Echec> r, std::array<int, 2> mois) {
        if (auto* l = std::get_if<Lecture>(&r)) {
            if (std::none_of(lues.begin(), lues.end(),
                             [&](const auto& x) { return x.second == *l; }))
                lues.push_back({mois, *l});
        } else if (auto& e = std::get<Echec>(r); !loin || e.jeton > loin->jeton) {
            loin = std::move(e);
        }
    };
    garder(std::move(premiere), {-1, -1});
    for (std::size_t a = 0; a < ambigus.size(); ++a) {
        const int un[] = {ambigus[a]};
        garder(Essayer(un), {ambigus[a], -1});
        for (std::size_t b = a + 1; b < ambigus.size(); ++b) {
            const int deux[] = {ambigus[a], ambigus[b]};
            garder(Essayer(deux), {ambigus[a], ambigus[b]});
        }
    }
    if (lues.size() == 1)
        return lues.front().second;
    if (lues.empty())
        return ErreurLecture{std::move(loin->raison)};
    return Ambigu(lues[0].first, lues[1].first);
}

// Names the first token that the readings taking tokens `ma` and `mb` as months take
// differently.
ErreurLecture Essais::Ambigu(const std::array<int, 2>& ma, const std::array<int, 2>& mb) const {
    int mot = -1;
    for (int i : ambigus)
        if ((std::find(ma.begin(), ma.end(), i) != ma.end()) !=
            (std::find(mb.begin(), mb.end(), i) != mb.end())) {
            mot = i;
            break;
        }
    const Sens& mois = *possibles[static_cast<std::size_t>(mot)].sens;
    const DateLue d{mois.calendrier, std::nullopt, ValeurDe(mois.valeur), 0};
    return ErreurLecture{texte.Cite(mot, mot) + " peut être le mois de " + NomMois(d) +
                         " ou un nombre"};
}

Lu LireMots(std::string_view texte, const Mots& mots) {
    const std::span<const Jeton> jetons = mots.Jetons();
    std::array<Possible, kMaxJetons + 1> possibles;
    std::array<int, kMaxJetons + 1> ambigus;
    std::size_t nAmbigus = 0;
    for (std::size_t i = 0; i < jetons.size(); ++i) {
        possibles[i] = PossibleDe(jetons[i]);
        if (possibles[i].ambigu)
            ambigus[nAmbigus++] = static_cast<int>(i);
    }
    const Essais essais{{texte, jetons},
                        std::span(possibles).first(jetons.size()),
                        std::span(ambigus).first(nAmbigus)};
    if (nAmbigus > kMaxAmbigus)
        return ErreurLecture{"le texte a trop de mots comme " +
                             essais.texte.Cite(ambigus[0], ambigus[0]) + " pour une date"};

    // Each ambiguous word is a number, or one or two of them (two dates of a span) are months.
    auto premiere = essais.Essayer({});
    if (auto* l = std::get_if<Lecture>(&premiere); l && (nAmbigus == 0 || ChaqueDateASonMois(*l)))
        return *l;
    return essais.Departager(std::move(premiere));
}

} // namespace

Lu Lire(std::string_view texte) {
    Lexeur lexeur(texte);
    return LireMots(texte, Mots(texte, lexeur));
}

Lu Lire(std::string_view texte, std::span<const Jeton> jetons, bool coupe) {
    return LireMots(texte, Mots(texte, jetons, coupe));
}

Lu Lire(const Morceaux& morceaux) {
    return LireMots(morceaux.texte, Mots(morceaux));
}

std::optional<DateLue> JourEntier(std::string_view texte) {
    return JourEntier(Lire(texte));
}

std::optional<DateLue> JourEntier(const Lu& lu) {
    const Lecture* l = std::get_if<Lecture>(&lu);
    if (!l || l->fin || l->qualificatif != Qualificatif::Aucun || !l->date.jour || !l->date.mois)
        return std::nullopt;
    const DateLue& d = l->date;
    const bool rep = d.calendrier == Calendrier::Republicain;
    const std::array<Liste, 3> listes =
        rep ? std::array{items::JourRep, items::MoisRep, items::AnRep}
            : std::array{items::JourGreg, items::MoisGreg, items::AnGreg};
    const std::array<int, 3> rangs = {RangDe(*d.jour), RangDe(*d.mois), RangAn(d.calendrier, d.an)};
    for (std::size_t i = 0; i < 3; ++i)
        if (!listes[i].Contient(rangs[i]))
            return std::nullopt;
    return d;
}

} // namespace calendar
