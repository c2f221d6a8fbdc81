#include "document/around_anchor.h"

#include "records/day_names.h"

namespace calendar::recherche {

namespace {

// The days' names of the décade, then of the week, folded as the finder's tokens are.
const std::array<std::string, 17>& NomsPlies() {
    static const std::array<std::string, 17> noms = [] {
        std::array<std::string, 17> n;
        for (std::size_t i = 0; i < noms::kDecade.size(); ++i)
            n[i] = PlierTexte(Cp1252ToUtf8(noms::kDecade[i]));
        for (std::size_t i = 0; i < noms::kSemaine.size(); ++i)
            n[noms::kDecade.size() + i] = PlierTexte(Cp1252ToUtf8(noms::kSemaine[i]));
        return n;
    }();
    return noms;
}

// 1..10 for the name of a day of the décade, folded; 0 for any other word.
int RangDuJour(std::string_view plie) {
    const auto& noms = NomsPlies();
    const auto fin = noms.begin() + static_cast<std::ptrdiff_t>(noms::kDecade.size());
    const auto it = std::find(noms.begin(), fin, plie);
    if (it != fin)
        return static_cast<int>(it - noms.begin()) + 1;
    for (const noms::GraphieDeDecade& g : noms::kGraphiesDecade)
        if (g.plie == plie)
            return g.jour + 1;
    return 0;
}

} // namespace

bool NomDeJour(std::string_view plie) {
    const auto& noms = NomsPlies();
    return std::find(noms.begin(), noms.end(), plie) != noms.end() || RangDuJour(plie) > 0;
}

// The rank, 1..3, of the décade named from token k ("3e décade", "troisième décade", OCR's
// "lre décade" for "1re"), its last token in `fin`; 0 for none. `coquille`: read through a slip.
int Alentours::RangDeDecade(int k, int& fin, bool& coquille) const {
    int rang = 0;
    if (Dans(k) && j_[k].sorte == Jeton::Nombre && Ordinal(k))
        rang = j_[k].valeur;
    else if (Mot(k, "lre") || Mot(k, "lere"))
        rang = coquille = true;
    else if (const auto n = Nombre(k); n && Ordinal(k))
        rang = n->valeur;
    ++k;
    k += Signe(k, ".") && Colle(k);
    if (!Mot(k, "decade") || rang < 1 || rang > 3)
        return 0;
    fin = k;
    return rang;
}

// "Quintidi frimaire, 3e décade, l'an II": a day of the décade named, then its month, the
// décade's rank and the year, read as the day they make; the month at token `mois`.
std::optional<Trouve> Alentours::Decade(int mois) const {
    const int nom = mois - 1;
    if (!Dans(nom) || j_[nom].sorte != Jeton::Mot || j_[mois].alinea)
        return std::nullopt;
    const int jour = RangDuJour(j_[nom].plie);
    int decade = -1;
    bool coquille = false;
    const int rang = jour ? RangDeDecade(mois + 1 + Signe(mois + 1, ","), decade, coquille) : 0;
    if (!rang)
        return std::nullopt;
    // the day they make, with the month, and the year after the décade
    const Jeton lu[] = {NombreLu((rang - 1) * 10 + jour, j_[nom].debut, j_[nom].fin)};
    const LuDepuis date = Depuis(decade + 1, decade, Morceaux{t_, {lu, Jetons(mois, mois)}});
    if (!date.annee || date.jetons == 0)
        return std::nullopt;
    const int fin = decade + static_cast<int>(date.jetons);
    auto lue = LireDate(date.lu, format_);
    if (!lue || !lue->jours)
        return std::nullopt;
    if (coquille && lue->issue == Issue::Convertie) {
        lue->issue = Issue::Avertissement;
        lue->reponse = "Avertissement : lu malgré une coquille : « " +
                       std::string(Texte(decade - 1, decade)) + " » ; " + lue->reponse;
    }
    return Trouve{j_[nom].debut, j_[fin].fin, std::move(*lue)};
}

// "partir dimanche Décadi 20": the day of the décade at token a, with its number and no month
// after it, when the name is the number's; it waits for the month and year of the last date,
// and the weekday written before it must be its own.
std::optional<Trouve> Alentours::JourDeDecade(int a) const {
    const int rang = j_[a].sorte == Jeton::Mot ? RangDuJour(j_[a].plie) : 0; // 1..10
    const int n = a + 1;
    if (rang == 0 || !JourEnChiffres(n) || !j_[n].plie.empty() || j_[n].alinea ||
        j_[n].valeur > 30 || (j_[n].valeur - 1) % 10 + 1 != rang ||
        (Colle(n + 1) && !Signe(n + 1, ".") && !Signe(n + 1, ",") && !Signe(n + 1, ";")))
        return std::nullopt;
    // a month or an article after the number: the date goes on, and is read from its month
    if (Dans(n + 1) && j_[n + 1].sorte == Jeton::Mot &&
        (Lien(n + 1) || LesMois().De(j_[n + 1].plie) || Parmi(j_[n + 1].plie, kSuffixesDuJour)))
        return std::nullopt;
    const auto& noms = NomsPlies();
    const auto semaine = noms.begin() + static_cast<std::ptrdiff_t>(noms::kDecade.size());
    const auto avant = Dans(a - 1) && j_[a - 1].sorte == Jeton::Mot
                           ? std::find(semaine, noms.end(), j_[a - 1].plie)
                           : noms.end();
    const int debut = avant == noms.end() ? a : a - 1;
    contexte::SansAn sans{Morceau(a, n), contexte::Indice::NomDuJour};
    if (avant != noms.end())
        sans.semaine = static_cast<int>(avant - semaine);
    return Trouve{j_[debut].debut, j_[n].fin, DateDite{}, false, std::move(sans)};
}

} // namespace calendar::recherche
