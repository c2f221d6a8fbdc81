#include "document/around_anchor.h"

#include "records/date_words.h"

namespace calendar::recherche {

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
