#include "document/around_anchor.h"

#include <tuple>

namespace calendar::recherche {

namespace {

// The warning's reason before a reading, "Avertissement : … ; "; empty for no warning.
std::string Avis(const DateDite& date) {
    if (date.issue != Issue::Avertissement)
        return {};
    return std::string(CouperAvertissement(date.reponse).raison) + " ; ";
}

bool Avant(const DateRep& x, const DateRep& y) {
    return std::tuple{x.an, x.mois, x.jour} < std::tuple{y.an, y.mois, y.jour};
}

bool Lue(const DateDite& date) {
    return date.jours && (date.issue == Issue::Convertie || date.issue == Issue::Avertissement);
}

} // namespace

// The token that starts at byte `octet`, or -1.
int Alentours::JetonA(std::size_t octet) const {
    const auto it = std::lower_bound(j_.begin(), j_.end(), octet,
                                     [](const Jeton& j, std::size_t o) { return j.debut < o; });
    return it != j_.end() && it->debut == octet ? static_cast<int>(it - j_.begin()) : -1;
}

// "depuis le 18 ventôse an 5 jusqu'au 6 nivôse an 6", "du 1er jour complémentaire an 5 au 2
// vendémiaire an 6", or at a line's start without "du": the whole date `trouve` and the whole date
// after it, one span. A span that ends before it starts, or whose end is refused, is refused whole.
void Alentours::Jusque(Trouve& trouve) {
    if (!Lue(trouve.date) || trouve.sansAn || trouve.plage || !trouve.liste.empty())
        return;
    const int d = JetonA(trouve.debut);
    if (d < 0)
        return;
    int q = d;
    while (Dans(q) && j_[q].fin < trouve.fin)
        ++q;
    ++q;
    const bool depuis = Mot(d - 1, "depuis") || (Mot(d - 1, "le") && Mot(d - 2, "depuis"));
    if (depuis && Mot(q, "jusqu") && Apostrophe(q + 1) && Mot(q + 2, "au"))
        q += 3;
    else if ((Mot(d - 1, "du") || DebutDeLigne(d)) && Mot(q, "au") && !j_[q].alinea)
        ++q;
    else
        return;
    if (!Dans(q) || j_[q].alinea)
        return;
    std::optional<Trouve> fin;
    for (int m = q; m < q + 8 && Dans(m) && !fin; ++m)
        if (j_[m].sorte == Jeton::Mot)
            fin = Autour(m);
    if (!fin || fin->debut != j_[q].debut || fin->sansAn || fin->plage || !fin->liste.empty())
        return;
    const DateDite& a = trouve.date;
    DateDite& b = fin->date;
    trouve.fin = fin->fin;
    trouve.avecEquivalent = false;
    if (!Lue(b)) { // its end's reason
        trouve.date = std::move(b);
        trouve.date.jours = std::nullopt;
        return;
    }
    if (a.jours->premier.donne != b.jours->premier.donne ||
        Avant(b.jours->dernier.rep, a.jours->premier.rep)) {
        trouve.date.issue = Issue::Refusee;
        trouve.date.reponse = std::string(kLecture) + std::string(kAvantLaPremiere);
        trouve.date.jours = std::nullopt;
        return;
    }
    const Plage plage{a.jours->premier, b.jours->dernier};
    const std::string avis = Avis(a).empty() ? Avis(b) : Avis(a);
    trouve.date.issue = avis.empty() ? Issue::Convertie : Issue::Avertissement;
    trouve.date.reponse = avis + Ecrire(plage, format_);
    trouve.date.jours = plage;
}

} // namespace calendar::recherche
