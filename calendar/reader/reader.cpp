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
#include "records/date_words.h"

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
    Portee* portee = nullptr; // reading the longest date from the first token: how far it went

    std::variant<Lecture, Echec> Essayer(std::span<const int> mois, Portee* p) const {
        const Decoupage d(texte.jetons, possibles, mois);
        return Analyser(texte, d.Elements(), p);
    }

    Lu Departager(std::variant<Lecture, Echec> premiere) const;
    ErreurLecture Ambigu(const std::array<int, 2>& ma, const std::array<int, 2>& mb) const;
};

// Tries one or two ambiguous tokens (two dates of a span) as months, beside `premiere`, where
// all are numbers: the one reading that works, or why none or two do.
Lu Essais::Departager(std::variant<Lecture, Echec> premiere) const {
    // Reading the longest date, one refused for a gloss after it is read too, as far.
    struct Lue {
        std::array<int, 2> mois;
        std::variant<Lecture, Echec> lu;
        Portee portee;
        bool operator==(const Lue& x) const {
            if (lu.index() != x.lu.index() || portee.dernier != x.portee.dernier)
                return false;
            if (const auto* l = std::get_if<Lecture>(&lu))
                return *l == std::get<Lecture>(x.lu);
            return std::get<Echec>(lu).raison == std::get<Echec>(x.lu).raison;
        }
    };
    std::vector<Lue> lues;
    std::optional<Echec> loin;
    Portee porteeLoin;
    auto garder = [&](std::variant<Lecture, Echec> r, std::array<int, 2> mois, const Portee& p) {
        if (std::holds_alternative<Lecture>(r) || (portee && p.dernier >= 0)) {
            Lue lue{mois, std::move(r), p};
            if (std::find(lues.begin(), lues.end(), lue) == lues.end())
                lues.push_back(std::move(lue));
        } else if (auto& e = std::get<Echec>(r); !loin || e.jeton > loin->jeton) {
            loin = std::move(e);
            porteeLoin = p;
        }
    };
    auto essayer = [&](std::span<const int> mois, std::array<int, 2> lus) {
        Portee p;
        auto r = Essayer(mois, portee ? &p : nullptr);
        garder(std::move(r), lus, p);
    };
    garder(std::move(premiere), {-1, -1}, portee ? *portee : Portee{});
    for (std::size_t a = 0; a < ambigus.size(); ++a) {
        const int un[] = {ambigus[a]};
        essayer(un, {ambigus[a], -1});
        for (std::size_t b = a + 1; b < ambigus.size(); ++b) {
            const int deux[] = {ambigus[a], ambigus[b]};
            essayer(deux, {ambigus[a], ambigus[b]});
        }
    }
    if (portee && !lues.empty()) { // the readings that go furthest
        const auto plus = [](const Lue& x, const Lue& y) {
            return x.portee.dernier < y.portee.dernier;
        };
        const int dernier = std::max_element(lues.begin(), lues.end(), plus)->portee.dernier;
        lues.erase(std::remove_if(lues.begin(), lues.end(),
                                  [dernier](const Lue& x) { return x.portee.dernier < dernier; }),
                   lues.end());
    }
    if (portee)
        *portee = lues.size() == 1 ? lues.front().portee : lues.empty() ? porteeLoin : Portee{};
    if (lues.size() == 1) {
        if (auto* l = std::get_if<Lecture>(&lues.front().lu))
            return *l;
        return ErreurLecture{std::move(std::get<Echec>(lues.front().lu).raison)};
    }
    if (lues.empty())
        return ErreurLecture{std::move(loin->raison)};
    return Ambigu(lues[0].mois, lues[1].mois);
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
    const DateLue d{mois.calendrier, std::nullopt, mois.valeur, 0};
    return ErreurLecture{texte.Cite(mot, mot) + " peut être le mois de " + NomMois(d) +
                         " ou un nombre"};
}

// A word that no date holds, nor starts a pair of words that one may: reading the longest
// date, the words after it are not looked up.
bool Etranger(const Jeton& j, const Possible& p) {
    if (j.sorte == Jeton::Invalide)
        return true;
    if (j.sorte != Jeton::Mot || p.sens || p.chiffre || p.romain || j.plie == "aujourd'" ||
        j.plie == "jourd'" || j.plie == "hui")
        return false;
    const auto& styles = mots_des_dates::kStyles;
    return std::none_of(std::begin(styles), std::end(styles),
                        [&j](const mots_des_dates::Style& s) { return s.premier == j.plie; });
}

// `portee`: the longest date from the first word, and how far it goes.
Lu LireMots(std::string_view texte, const Mots& mots, Portee* portee = nullptr) {
    std::span<const Jeton> jetons = mots.Jetons();
    Possibles place;
    auto& possibles = place.de;
    std::array<int, kMaxJetons + 1> ambigus;
    std::size_t nAmbigus = 0;
    bool etranger = false;
    for (std::size_t i = 0; i < jetons.size() && !etranger; ++i) {
        possibles[i] = PossibleDe(jetons[i]);
        if (possibles[i].ambigu)
            ambigus[nAmbigus++] = static_cast<int>(i);
        etranger = portee && Etranger(jetons[i], possibles[i]);
        if (etranger)
            jetons = jetons.first(i + 1);
    }
    const Essais essais{{texte, jetons},
                        std::span(possibles).first(jetons.size()),
                        std::span(ambigus).first(nAmbigus),
                        portee};
    if (nAmbigus > kMaxAmbigus)
        return ErreurLecture{"le texte a trop de mots comme " +
                             essais.texte.Cite(ambigus[0], ambigus[0]) + " pour une date"};

    // Each ambiguous word is a number, or one or two of them (two dates of a span) are months.
    auto premiere = essais.Essayer({}, portee);
    // a word no date holds ends what more tokens could have made
    if (auto* l = std::get_if<Lecture>(&premiere); l && (nAmbigus == 0 || ChaqueDateASonMois(*l))) {
        if (etranger)
            portee->bord = false;
        return *l;
    }
    Lu lu = essais.Departager(std::move(premiere));
    if (etranger)
        portee->bord = false;
    return lu;
}

} // namespace

Lu Lire(std::string_view texte) {
    Lexeur lexeur(texte);
    return LireMots(texte, Mots(texte, lexeur));
}

Lu Lire(std::string_view texte, std::span<const Jeton> jetons, bool coupe) {
    return LireMots(texte, Mots(texte, jetons, coupe));
}

namespace {

// The date read from the first of the words `mots`, and how many of the tokens `derniers`, in
// place, the last they were read from, it holds.
LuDepuis Depuis(std::string_view texte, const Mots& mots, std::span<const Jeton> derniers) {
    Portee portee;
    LuDepuis lu{LireMots(texte, mots, &portee)};
    lu.annee = portee.annee;
    lu.bord = portee.bord;
    if (portee.dernier < 0)
        return lu;
    // the words end where one of the tokens they were read from ends, or its point after it
    const std::size_t fin = mots.Jetons()[static_cast<std::size_t>(portee.dernier)].fin +
                            (portee.point ? 1 : 0);
    const auto apres = std::find_if(derniers.begin(), derniers.end(),
                                    [fin](const Jeton& j) { return j.fin > fin; });
    lu.jetons = static_cast<std::size_t>(apres - derniers.begin());
    return lu;
}

} // namespace

LuDepuis LireDepuis(std::string_view texte, std::span<const Jeton> jetons, bool coupe) {
    return Depuis(texte, Mots(texte, jetons, coupe), jetons);
}

LuDepuis LireDepuis(const Morceaux& morceaux) {
    std::span<const Jeton> derniers;
    for (const auto& jetons : morceaux.jetons)
        if (!jetons.empty())
            derniers = jetons;
    return Depuis(morceaux.texte, Mots(morceaux), derniers);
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
