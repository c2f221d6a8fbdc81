#include "document/month_anchors.h"

#include <algorithm>

#include "date/tables.h"
#include "document/tokens_window.h"
#include "records/format.h"
#include "records/month_words.h"
#include "text/folding.h"
#include "text/text.h"

namespace calendar::recherche {

namespace {

std::vector<MotDeMois> MotsDesMois() {
    using C = Calendrier;
    std::vector<MotDeMois> mots;
    for (int i = 0; i < 13; ++i) {
        const std::string nom = PlierTexte(Cp1252ToUtf8(items::MoisRep[i]));
        mots.push_back({nom, C::Republicain});
        mots.push_back({nom.substr(0, 4), C::Republicain});
        mots.push_back({PlierTexte(gedcom::kMoisRep[static_cast<std::size_t>(i)]), C::Republicain});
    }
    for (int i = 0; i < 12; ++i) {
        mots.push_back({PlierTexte(Cp1252ToUtf8(items::MoisGreg[i])), C::Gregorien});
        mots.push_back({PlierTexte(gedcom::kMoisGreg[static_cast<std::size_t>(i)]), C::Gregorien});
    }
    for (const auto& m : mots_des_mois::kAbreges)
        mots.push_back({std::string(m.plie), m.calendrier});
    for (const auto& m : mots_des_mois::kGraphies)
        mots.push_back({std::string(m.plie), m.calendrier});
    mots.push_back({"culottide", C::Republicain}); // of "sans-culottide"
    mots.push_back({"culottides", C::Republicain});
    std::sort(mots.begin(), mots.end(),
              [](const MotDeMois& a, const MotDeMois& b) { return a.mot < b.mot; });
    const auto doublons =
        std::unique(mots.begin(), mots.end(),
                    [](const MotDeMois& a, const MotDeMois& b) { return a.mot == b.mot; });
    mots.erase(doublons, mots.end());
    return mots;
}

} // namespace

Mois::Mois() : mots_(MotsDesMois()) {
    for (const MotDeMois& m : mots_)
        for (std::size_t n = m.mot.size(); n <= 2 * m.mot.size() && n < 32; ++n)
            tailles_[Paire(m.mot[0], m.mot[1])] |= 1u << n;
}

const Mois& LesMois() {
    static const Mois mois;
    return mois;
}

bool Candidat(std::string_view t, std::size_t pos, std::size_t taille) {
    if (taille < 3)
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
    while (p < pos + taille) {
        const auto l = Lettre(t, p);
        if (!l || n + l->size() > plie.size())
            return false;
        l->copy(plie.data() + n, l->size());
        n += l->size();
    }
    const std::string_view mot(plie.data(), n);
    return mot == "mois" || LesMois().De(mot).has_value();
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

bool Plausible(std::string_view t, std::size_t debut, std::size_t fin) {
    const auto lettre = [&t](std::size_t k) {
        return EstLettreAscii(t[k]) || static_cast<unsigned char>(t[k]) >= 0x80;
    };
    if (debut >= 2 && t[debut - 1] == '-' && lettre(debut - 2))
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
           (fin2.size() == 2 && fin2[1] == 'e' && EstChiffre(fin2[0]));
}

} // namespace calendar::recherche
