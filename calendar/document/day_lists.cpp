#include "document/around_anchor.h"

namespace calendar::recherche {

namespace {

// "du 5 au 3 nivôse an III": a span whose end comes before its start, from byte `debut`, is
// refused whole, as `lire` refuses it.
void RefuserRenversee(Trouve& trouve, std::size_t debut) {
    trouve.debut = debut;
    trouve.sansAn.reset();
    trouve.avecEquivalent = false;
    trouve.date.issue = Issue::Refusee;
    trouve.date.reponse = std::string(kLecture) + std::string(kAvantLaPremiere);
    trouve.date.jours = std::nullopt;
}

} // namespace

// Whether token k starts its line, or the text.
bool Alentours::DebutDeLigne(int k) const {
    if (k == 0)
        return !coupeAvant_;
    const std::string_view entre = t_.substr(j_[k - 1].fin, j_[k].debut - j_[k - 1].fin);
    return entre.find('\n') != std::string_view::npos;
}

// The days that the date whose day is token `debut` ends a list or a span of: "les 9 et 10
// thermidor", "le 13 et le 23 fructidor an VI", "19 = 21 août 1793", each day
// given before the last, in rising order; "du 3 au 5 nivôse an III". Each takes the month and
// year from `premier` to `fin`. A list opens after an article or at a line's start, so that a
// number that ends other words ("l'article 12, le 23 fructidor") is no day of it. `lu`: the
// month and year as read, when they are not as written (an OCR slip).
void Alentours::Lister(Trouve& trouve, int debut, int premier, int fin, const Morceaux* lu) const {
    if (AutreMois(trouve, debut))
        return;
    if (!JourEnChiffres(debut))
        return;
    const Morceaux reste = lu ? *lu : Morceau(premier, fin);
    const auto texte = [&](int d) {
        return Morceaux{t_, {Jetons(d, d), reste.jetons[0], reste.jetons[1]}, reste.sousentendu};
    };
    if (Mot(debut - 1, "au") && JourEnChiffres(debut - 2) && Mot(debut - 3, "du") &&
        j_[debut - 2].valeur < j_[debut].valeur) {
        trouve.plage = true;
        trouve.liste.push_back(
            {j_[debut - 2].debut, j_[debut - 2].fin, texte(debut - 2), lu || premier < fin});
        return;
    }
    if (Mot(debut - 1, "au") && JourEnChiffres(debut - 2) && Mot(debut - 3, "du") &&
        j_[debut - 2].valeur > j_[debut].valeur) {
        RefuserRenversee(trouve, j_[debut - 2].debut);
        return;
    }
    // "du 3 nivôse au 5 pluviôse an III": a span across months
    const int m = debut - 2;
    if (!lu && Mot(debut - 1, "au") && Dans(m) && j_[m].sorte == Jeton::Mot &&
        LesMois().De(j_[m].plie) == Calendrier::Republicain && JourEnChiffres(m - 1) &&
        Mot(m - 2, "du")) {
        trouve.plage = true;
        trouve.liste.push_back({j_[m - 1].debut, j_[m].fin, Morceau(m - 1, m), false});
        return;
    }
    std::vector<int> jours;
    for (int k = debut; jours.size() < 9;) {
        int l = k - 1;
        l -= Mot(l, "le");
        if (!(Mot(l, "et") || Signe(l, ",") || Signe(l, "=") || Signe(l, "&")))
            break;
        const int d = l - 1;
        if (!JourEnChiffres(d) || j_[d].valeur >= j_[k].valeur || j_[l].alinea || j_[k].alinea)
            break;
        jours.push_back(d);
        k = d;
    }
    if (jours.empty())
        return;
    const int ouvre = jours.back() - 1;
    // "19 = 21 août 1793": a decree and its sanction, a sign no other words put between two
    // days, which opens the list wherever the two columns of a page were joined
    const bool sanction = jours.size() == 1 && Signe(jours.back() + 1, "=");
    if (!(Mot(ouvre, "le") || Mot(ouvre, "les") || Mot(ouvre, "des") || Mot(ouvre, "aux") ||
          DebutDeLigne(jours.back()) || sanction))
        return;
    AutreMois(trouve, jours.back()); // "le 17 thermidor, le 13 et le 23 fructidor an VI"
    for (auto it = jours.rbegin(); it != jours.rend(); ++it)
        trouve.liste.push_back({j_[*it].debut, j_[*it].fin, texte(*it), true});
}

// "le 29 floréal et le premier prairial an XII", "les 29 floréal et 1er prairial an XII", "le 17
// thermidor, le 13 fructidor an VI": a day of another month before the date or the list whose day
// is token `debut`, in its year or the year before.
bool Alentours::AutreMois(Trouve& trouve, int debut) const {
    int k = debut - 1;
    k -= Mot(k, "le");
    const int m = k - 1;
    if (!(Mot(k, "et") || Signe(k, ",")) || !Dans(m) || j_[m].sorte != Jeton::Mot ||
        LesMois().De(j_[m].plie) != Calendrier::Republicain || !JourEnChiffres(m - 1) ||
        !(Mot(m - 2, "le") || Mot(m - 2, "les") || Mot(m - 2, "des") || Mot(m - 2, "du") ||
          Mot(m - 2, "aux") || DebutDeLigne(m - 1)) ||
        j_[k].alinea || j_[debut].alinea)
        return false;
    trouve.liste.push_back({j_[m - 1].debut, j_[m].fin, Morceau(m - 1, m), false});
    return true;
}

} // namespace calendar::recherche
