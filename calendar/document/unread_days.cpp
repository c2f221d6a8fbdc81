#include "document/around_anchor.h"

namespace calendar::recherche {

// "x vendém. (23 sept.)" at a line's start, as a chronology under a heading of its month
// prints its days: a day OCR left unreadable, a word of one to three letters, before a
// Republican month whose Gregorian day and month stand in brackets after it. The day is read
// from them in the heading's year; the month at token `mois`.
std::optional<Trouve> Alentours::JourIllisible(int mois) const {
    const int x = mois - 1;
    if (!Dans(x) || j_[x].sorte != Jeton::Mot || j_[x].fin - j_[x].debut > 3 || !DebutDeLigne(x) ||
        Nombre(x))
        return std::nullopt;
    int k = mois + 1;
    k += PointAbrege(mois, k);
    const int jour = k + 1;
    const int m = jour + 1;
    if (!Signe(k, "(") || !JourEnChiffres(jour) || !Dans(m) || j_[m].sorte != Jeton::Mot ||
        LesMois().De(j_[m].plie) != Calendrier::Gregorien)
        return std::nullopt;
    const int f = m + (Signe(m + 1, ".") && Colle(m + 1)) + 1;
    if (!Signe(f, ")") && !Signe(f, "}"))
        return std::nullopt;
    return Trouve{j_[x].debut, j_[f].fin, DateDite{}, false,
                  contexte::SansAn{Morceau(mois, mois), contexte::Indice::Aucun, Morceau(jour, m),
                                   std::string(Texte(x, mois))}};
}

} // namespace calendar::recherche
