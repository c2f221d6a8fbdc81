#include "document/around_anchor.h"

#include "records/date_words.h"

namespace calendar::recherche {

// The words that say what follows is the same date: "soit", "ou", "c'est-à-dire".
int Alentours::AutrementDit(int k) const {
    if (Mot(k, mots_des_dates::kSoit) || Mot(k, mots_des_dates::kOu))
        return k + 1;
    if (Mot(k, "c") && Apostrophe(k + 1) && Mot(k + 2, "est") && Signe(k + 3, "-") &&
        Mot(k + 4, "a") && Signe(k + 5, "-") && Mot(k + 6, "dire"))
        return k + 7;
    return -1;
}

// The last token of the equivalent that starts at token q, or -1.
int Alentours::SecondeMoitie(int q) const {
    if (Dans(q) && j_[q].alinea)
        return -1;
    int an = Mot(q, "l") && Apostrophe(q + 1) ? q + 2 : q;
    if (Mot(an, "an")) {
        const LuDepuis lu = Depuis(q, an);
        return lu.jetons ? q + static_cast<int>(lu.jetons) - 1 : -1;
    }
    if (Dans(q) && j_[q].sorte == Jeton::Nombre && j_[q].chiffres == 4 && j_[q].plie.empty() &&
        !Colle(q + 1))
        return q;
    for (int m = q; m < q + 8 && Dans(m); ++m) {
        const auto mois = Ancre(m);
        if (!mois)
            continue;
        if (mois->figures)
            return NomDuJourDevant(m) == q ? m + 4 : -1;
        if (Gauche(mois->premier) != q)
            return -1;
        const LuDepuis lu = Depuis(q, m);
        return lu.annee && lu.jetons ? q + static_cast<int>(lu.jetons) - 1 : -1;
    }
    return -1;
}

// The date from `debut` to `fin` and its equivalent after it, as one date. `lu`: the date as
// read, when it is not as written (an OCR slip).
std::optional<Trouve> Alentours::Equivalent(int debut, int fin, const Lu* lu) const {
    int q = fin + 1;
    std::string_view ferme;
    bool parle = false; // brackets or words say what follows is the same date
    if (Signe(q, "(") || Signe(q, "[")) {
        ferme = Signe(q, "(") ? ")" : "]";
        parle = true;
        ++q;
    } else {
        const bool signe = Signe(q, ",") || Signe(q, "-") || Signe(q, "–") || Signe(q, "—");
        q += signe;
        if (const int apres = AutrementDit(q); apres >= 0) {
            q = apres;
            parle = true;
        } else if (!signe) {
            return std::nullopt;
        }
    }
    if (parle && Mot(q, "le"))
        ++q;
    const int f = SecondeMoitie(q);
    if (f < 0 && !parle)
        return std::nullopt;
    if (f < 0) { // brackets or words say an equivalent follows, its year cut short, or its day
                 // garbled
        if (auto court = AnCourt(debut, fin, q, ferme, lu))
            return court;
        return AvecEquivalentIllisible(debut, fin, q, ferme, lu);
    }
    if (!ferme.empty() && !Signe(f + 1, ferme))
        return std::nullopt;
    const Lu seconde = Lire(t_, Jetons(q, f));
    auto paire =
        LireEquivalents(lu ? *lu : Lire(t_, Jetons(debut, fin)), seconde, Texte(q, f), format_);
    // A list of dates parted by commas is no date and its equivalent, unless they agree.
    if (!paire || (!parle && paire->issue != Issue::Convertie))
        return std::nullopt;
    return Trouve{j_[debut].debut, j_[ferme.empty() ? f : f + 1].fin, std::move(*paire), true};
}

// "Octodi 18 Brumaire de l'an second ou vendredi 8 Novembre 93": a Gregorian equivalent from
// token q whose year has its last two figures only, read in the period's century where it
// agrees with the date before, from `debut` to `fin`; none where it does not.
std::optional<Trouve> Alentours::AnCourt(int debut, int fin, int q, std::string_view ferme,
                                         const Lu* lu) const {
    int m = q;
    while (m < q + 4 && Dans(m) &&
           !(j_[m].sorte == Jeton::Mot && LesMois().De(j_[m].plie) == Calendrier::Gregorien))
        ++m;
    const int a = m + 1;
    if (!Dans(a) || j_[a].sorte != Jeton::Nombre || j_[a].chiffres != 2 || !j_[a].plie.empty() ||
        j_[a].alinea || m == q || (Colle(a + 1) && j_[a + 1].sorte != Jeton::Signe) ||
        (!ferme.empty() && !Signe(a + 1, ferme)) || Gauche(m) != q)
        return std::nullopt;
    const int an = j_[a].valeur;
    if (an > 5 && an < 92)
        return std::nullopt;
    constexpr int kSiecles[] = {1700, 1800};
    const Jeton annee[] = {NombreLu(kSiecles[an <= 5] + an, j_[a].debut, j_[a].fin)};
    const Lu seconde = Lire(Morceaux{t_, {Jetons(q, m), annee}});
    auto paire =
        LireEquivalents(lu ? *lu : Lire(t_, Jetons(debut, fin)), seconde, Texte(q, a), format_);
    if (!paire || paire->issue != Issue::Convertie)
        return std::nullopt;
    return Trouve{j_[debut].debut, j_[ferme.empty() ? a : a + 1].fin, std::move(*paire), true};
}

} // namespace calendar::recherche
