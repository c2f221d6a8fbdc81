#include "document/around_anchor.h"

#include "records/date_words.h"

namespace calendar::recherche {

// "de la République française, une et indivisible" from k on: its last token, or -1.
int Alentours::Formule(int k) const {
    // "l'an 2e. de la République", "2e. an. de la Rép.": the point of an ordinal year
    const bool point =
        Signe(k, ".") && Colle(k) && Dans(k - 1) &&
        ((j_[k - 1].sorte == Jeton::Nombre && !j_[k - 1].plie.empty()) || Mot(k - 1, "an"));
    int m = Signe(k, ",") || point ? k + 1 : k;
    m += Mot(m, "de");
    m += Mot(m, "la");
    using namespace mots_des_dates;
    const bool rep = Mot(m, kRep) && Signe(m + 1, ".") && Colle(m + 1);
    if (!Mot(m, kRepublique) && !rep)
        return -1;
    if (rep)
        return m + 1;
    int fin = m++;
    if (Mot(m, kFrancaise[0]) || Mot(m, kFrancaise[1]))
        fin = m++;
    m += Signe(m, ",");
    if (Mot(m, "une") && Mot(m + 1, "et") && Mot(m + 2, kIndivisible))
        fin = m + 2;
    return fin;
}

// ", l'an deuxième de la République", " - 2 de la république": the Republic's year after a
// Gregorian date.
int Alentours::AnDeLaRepublique(int k) const {
    int m = Signe(k, ",") || Signe(k, "-") ? k + 1 : k;
    if (Mot(m, "l") && Apostrophe(m + 1))
        m += 2;
    const bool mot = Mot(m, "an");
    if (!mot && (!Dans(m) || j_[m].sorte != Jeton::Nombre))
        return -1;
    const int an = Annee(m + mot, Calendrier::Republicain, true);
    return an < 0 ? -1 : Formule(an + 1);
}

// "L'an deux de la République française une et indivisible, le vingt-six messidor": the
// year that a register gives first, before the day and month from `debut` to `mois`.
std::optional<Trouve> Alentours::AnneeDevant(int debut, int mois) {
    int k = debut - 1;
    for (int i = 0;
         i < 6 && (Signe(k, ",") || Apostrophe(k) || Mot(k, "et") || Mot(k, "le") || Mot(k, "ce") ||
                   Mot(k, "hui") || Mot(k, "aujourd") || Mot(k, "jourd"));
         ++i)
        --k;
    using namespace mots_des_dates;
    static constexpr std::string_view kFormule[] = {
        kIndivisible, "et", "une", kFrancaise[0], kFrancaise[1], kRepublique, "la", "de"};
    for (int i = 0; i < 10 && Dans(k) &&
                    (Signe(k, ",") || (j_[k].sorte == Jeton::Mot && Parmi(j_[k].plie, kFormule)));
         ++i)
        --k;
    if (!Dans(k))
        return std::nullopt;
    int an = k;
    if (Nombre(k))
        an = DebutDesNombres(k);
    else if (!Romain(k) && j_[k].sorte != Jeton::Nombre)
        return std::nullopt;
    if (!Mot(an - 1, "an"))
        return std::nullopt;
    int ouverture = an - 1;
    if (Apostrophe(ouverture - 1) && Mot(ouverture - 2, "l"))
        ouverture -= 2;
    for (int i = ouverture + 1; i <= mois; ++i)
        if (j_[i].alinea)
            return std::nullopt;
    auto lue = LireDate(t_, Jetons(ouverture, mois), format_);
    if (!lue || !lue->jour ||
        (lue->calendrier == Calendrier::Gregorien && lue->issue != Issue::Convertie))
        return std::nullopt;
    return Trouve{j_[ouverture].debut, j_[mois].fin, std::move(*lue)};
}

} // namespace calendar::recherche
