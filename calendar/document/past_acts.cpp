#include "document/around_anchor.h"

namespace calendar::recherche {

namespace {

// Acts and events a record names by their day once they have taken place.
constexpr std::string_view kActes[] = {
    "affaire",      "affaires",   "arrete",      "arretes", "decret",  "decrets", "deliberation",
    "journee",      "journees",   "jugement",    "lettre",  "lettres", "loi",     "lois",
    "proclamation", "resolution", "resolutions", "seance",  "seances",
};

} // namespace

// Whether the day at token `debut`, or the list it ends ("des 9 et 10 thermidor"), follows the
// name of an act and "du", "des" or "de la": "le décret du 11 fructidor", "la séance de la
// troisième sans-culottide", "le procès-verbal du 7 frimaire", "les séances permanentes des 9,
// 11 thermidor".
bool Alentours::ActePasse(int debut) const {
    int k = debut;
    while ((Mot(k - 1, "et") || Signe(k - 1, ",")) && JourEnChiffres(k - 2))
        k -= 2;
    if (Mot(k - 1, "la") && Mot(k - 2, "de"))
        k -= 2;
    else if (Mot(k - 1, "du") || Mot(k - 1, "des"))
        --k;
    else
        return false;
    const auto acte = [this](int m) {
        if (Mot(m, "verbal"))
            return Signe(m - 1, "-") && Mot(m - 2, "proces");
        return Dans(m) && j_[m].sorte == Jeton::Mot && Parmi(j_[m].plie, kActes);
    };
    if (j_[k].alinea)
        return false;
    return acte(k - 1) ||
           (acte(k - 2) && Dans(k - 1) && j_[k - 1].sorte == Jeton::Mot && !j_[k - 1].alinea);
}

} // namespace calendar::recherche
