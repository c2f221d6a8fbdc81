#include "document/month_anchors.h"

#include <algorithm>

#include "date/tables.h"
#include "reader/lexicon.h"
#include "records/day_names.h"
#include "records/format.h"
#include "records/month_words.h"
#include "records/number_words.h"
#include "text/folding.h"
#include "text/letters.h"
#include "text/text.h"

namespace calendar::recherche {

constexpr std::size_t kMaxPlie = 24; // folded bytes of a word; longer words are no month's

namespace {

std::vector<MotDeMois> MotsDesMois() {
    std::vector<MotDeMois> mots;
    for (auto& m : mots_des_mois::TousLesMots())
        mots.push_back({std::move(m.plie), m.calendrier, m.entier});
    mots.push_back({"culottide", Calendrier::Republicain}); // of "sans-culottide"
    mots.push_back({"culottides", Calendrier::Republicain});
    mots.push_back({"culotide", Calendrier::Republicain}); // "sans-culotides", as registers write
    mots.push_back({"culotides", Calendrier::Republicain});
    // a word that is also a whole name first, so that it stays so
    std::sort(mots.begin(), mots.end(), [](const MotDeMois& a, const MotDeMois& b) {
        return a.mot < b.mot || (a.mot == b.mot && a.entier && !b.entier);
    });
    const auto doublons =
        std::unique(mots.begin(), mots.end(),
                    [](const MotDeMois& a, const MotDeMois& b) { return a.mot == b.mot; });
    mots.erase(doublons, mots.end());
    return mots;
}

} // namespace

Mois::Mois() : mots_(MotsDesMois()) {
    const auto debut = [this](std::string_view mot) {
        if (mot.size() < 3 ||
            !std::all_of(mot.begin(), mot.begin() + 3, [](char c) { return c >= 'a' && c <= 'z'; }))
            return;
        const std::size_t k = Paire(mot[0], mot[1]) * 26 + static_cast<std::size_t>(mot[2] - 'a');
        const bool quatre = mot.size() > 3 && mot[3] >= 'a' && mot[3] <= 'z';
        suites_[k] |= mot.size() == 3 ? 1u << 26 : quatre ? 1u << (mot[3] - 'a') : ~0u;
    };
    for (const MotDeMois& m : mots_) {
        for (std::size_t n = m.mot.size(); n <= 2 * m.mot.size() && n < 32; ++n)
            tailles_[Paire(m.mot[0], m.mot[1])] |= 1u << n;
        debut(m.mot);
    }
    debut("mois");
    for (int i = 0; i < 6; ++i) // the complementary days' festivals
        debut(PlierTexte(Cp1252ToUtf8(noms::FeteDu({i + 1, kComplementaire, 1}).nom)));
    // the décade's days, which a number may follow with no month ("dimanche Décadi 20")
    const auto jour = [&](const std::string& nom) {
        for (std::size_t n = nom.size(); n <= 2 * nom.size() && n < 32; ++n)
            tailles_[Paire(nom[0], nom[1])] |= 1u << n;
        debut(nom);
    };
    for (const std::string_view nom : noms::kDecade)
        jour(PlierTexte(Cp1252ToUtf8(nom)));
    for (const noms::GraphieDeDecade& g : noms::kGraphiesDecade)
        jour(std::string(g.plie));
}

const Mois& LesMois() {
    static const Mois mois;
    return mois;
}

bool Candidat(std::string_view t, std::size_t pos, std::size_t taille) {
    if (taille < 3)
        return false;
    if (EstLettreAscii(t[pos]) && EstLettreAscii(t[pos + 1]) && EstLettreAscii(t[pos + 2]) &&
        !LesMois().Debute(t.data() + pos, taille))
        return false;
    std::size_t p = pos + 1;
    const auto deuxieme = Lettre(t, p);
    if (!deuxieme || deuxieme->empty())
        return false;
    const char a = static_cast<char>(t[pos] | 0x20);
    if (!LesMois().Peut(a, (*deuxieme)[0], taille) && !(taille == 4 && a == 'm'))
        return false;
    p = pos;
    std::array<char, kMaxPlie> plie;
    std::size_t n = 0;
    for (; n < taille && n < plie.size() && EstLettreAscii(t[pos + n]); ++n) // most words
        plie[n] = static_cast<char>(t[pos + n] | 0x20);
    p += n;
    while (p < pos + taille) {
        const auto l = Lettre(t, p);
        if (!l || n + l->size() > plie.size())
            return false;
        l->copy(plie.data() + n, l->size());
        n += l->size();
    }
    const std::string_view mot(plie.data(), n);
    if (mot == "mois" || LesMois().De(mot).has_value())
        return true;
    const lecteur::Fiche fiche = lecteur::FicheDe(mot);
    return fiche.sens && (fiche.sens->classe == lecteur::Classe::Fete ||
                          fiche.sens->classe == lecteur::Classe::Decade);
}

std::string_view MoisAUneLettrePres(std::string_view plie) {
    static const std::vector<std::string> noms = [] {
        std::vector<std::string> n;
        for (int i = 0; i < items::MoisRep.Nombre(); ++i)
            n.push_back(PlierTexte(Cp1252ToUtf8(items::MoisRep[i])));
        return n;
    }();
    constexpr std::size_t kCourt = 6; // "nivose": shorter names have too many neighbours
    std::string_view trouve;
    for (const std::string& nom : noms) {
        if (nom.size() != plie.size() || nom.size() < kCourt)
            continue;
        int ecarts = 0;
        for (std::size_t i = 0; i < nom.size(); ++i)
            ecarts += nom[i] != plie[i];
        if (ecarts != 1)
            continue;
        if (!trouve.empty())
            return {};
        trouve = nom;
    }
    // its first letter right: the one a reader goes by
    return trouve.empty() || trouve[0] == plie[0] ? trouve : std::string_view{};
}

bool MoisMalLuApres(std::string_view t, std::size_t pos, std::size_t fin) {
    // "an" after it, maybe after "de l'", and a figure or a capital after that
    std::size_t k = fin;
    while (k < t.size() && t[k] == ' ')
        ++k;
    const char c = k < t.size() ? static_cast<char>(t[k] | 0x20) : '\0';
    if (k == fin || (c != 'a' && c != 'd' && c != 'l'))
        return false;
    if (t.substr(k, 3) == "de ")
        k += 3;
    if (t.substr(k, 2) == "l'")
        k += 2;
    else if (t.substr(k, 4) == "l\xE2\x80\x99") // "l’"
        k += 4;
    if (k + 3 >= t.size() || (t[k] | 0x20) != 'a' || (t[k + 1] | 0x20) != 'n' || t[k + 2] != ' ')
        return false;
    const char an = t[k + 3];
    if (!EstChiffre(an) && an != 'I' && an != 'V' && an != 'X' && an != 'l')
        return false;
    return NomMalLu(t, pos, fin);
}

bool NomMalLu(std::string_view t, std::size_t pos, std::size_t fin) {
    std::array<char, kMaxPlie> plie;
    std::size_t n = 0;
    for (std::size_t p = pos; p < fin;) {
        const auto l = Lettre(t, p);
        if (!l || n + l->size() > plie.size())
            return false;
        l->copy(plie.data() + n, l->size());
        n += l->size();
    }
    return !MoisAUneLettrePres(std::string_view(plie.data(), n)).empty();
}

std::size_t FinDuMot(std::string_view t, std::size_t pos) {
    while (pos < t.size()) {
        if (EstLettreAscii(t[pos])) {
            ++pos;
            continue;
        }
        std::size_t suite = pos;
        if (static_cast<unsigned char>(t[pos]) < 0x80 || !Lettre(t, suite))
            break;
        pos = suite;
    }
    return pos;
}

namespace {

// Whether the ASCII word that ends at `fin` is a number's ("dix-huit-Brumaire") or "sans"
// ("sans-culottides"): a month's name may then follow its hyphen.
bool NombreOuSansDevant(std::string_view t, std::size_t fin) {
    std::size_t debut = fin;
    while (debut > 0 && fin - debut < 12 && EstLettreAscii(t[debut - 1]))
        --debut;
    std::array<char, 12> plie;
    const std::size_t n = fin - debut;
    if (n == 0 || n >= plie.size() ||
        (debut > 0 && static_cast<unsigned char>(t[debut - 1]) >= 0x80))
        return false;
    for (std::size_t i = 0; i < n; ++i)
        plie[i] = static_cast<char>(t[debut + i] | 0x20);
    const std::string_view mot(plie.data(), n);
    return mot == "sans" || nombres::MotDeNombre(mot).has_value();
}

// Whether "mois" at `debut` follows "dudit", "même", "présent" or "ce": the month of a date
// before.
bool MoisDeReference(std::string_view t, std::size_t debut) {
    std::size_t fin = debut;
    while (fin > 0 && t[fin - 1] == ' ')
        --fin;
    for (std::string_view mot : {"dudit", "même", "meme", "présent", "present", "ce"})
        if (fin >= mot.size() && t.substr(fin - mot.size(), mot.size()) == mot &&
            (fin == mot.size() || t[fin - mot.size() - 1] == ' '))
            return true;
    return false;
}

} // namespace

bool Plausible(std::string_view t, std::size_t debut, std::size_t fin) {
    const auto lettre = [&t](std::size_t k) {
        return EstLettreAscii(t[k]) || static_cast<unsigned char>(t[k]) >= 0x80;
    };
    if (debut >= 2 && t[debut - 1] == '-' && lettre(debut - 2) && !NombreOuSansDevant(t, debut - 1))
        return false;
    // "sept heures", "le vent": as a month, these are followed by a year.
    const std::string_view mot = t.substr(debut, fin - debut);
    if (mot == "sept" || mot == "Sept" || mot == "vent" || mot == "Vent") {
        std::size_t k = fin;
        k += k < t.size() && t[k] == '.';
        while (k < t.size() && t[k] == ' ')
            ++k;
        return k < t.size() && (EstChiffre(t[k]) || t.substr(k, 3) == "an " || t[k] == 'I' ||
                                t[k] == 'V' || t[k] == 'X');
    }
    if (mot.size() != 4 || (mot != "mois" && mot != "Mois" && mot != "MOIS"))
        return true;
    if (MoisDeReference(t, debut))
        return true;
    std::size_t k = debut;
    while (k > 0 && (t[k - 1] == ' ' || t[k - 1] == '\n' || t[k - 1] == '\t' || t[k - 1] == '\r'))
        --k;
    k -= k > 0 && t[k - 1] == '.';
    if (k == 0)
        return false;
    if (EstChiffre(t[k - 1]) || (k >= 2 && t.substr(k - 2, 2) == "\xC2\xB0")) // 1°
        return true;
    const std::string_view fin2 = k >= 2 ? t.substr(k - 2, 2) : std::string_view{};
    return fin2 == "er" || fin2 == "me" || fin2 == "nd" || fin2 == "re" ||
           (fin2.size() == 2 && (fin2[1] == 'e' || fin2[1] == 'o') && EstChiffre(fin2[0]));
}

} // namespace calendar::recherche
