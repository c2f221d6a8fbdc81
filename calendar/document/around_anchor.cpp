#include "document/around_anchor.h"

#include "document/month_anchors.h"

namespace calendar::recherche {

namespace {

// Words that look at a few tokens around them never look further than this many.
constexpr int kLiens = 5;

constexpr std::string_view kNomsDesJours[] = {
    "lundi",    "mardi",   "mercredi", "jeudi",  "vendredi", "samedi",
    "dimanche", "primidi", "duodi",    "tridi",  "quartidi", "quintidi",
    "sextidi",  "septidi", "octidi",   "nonidi", "decadi",
};

} // namespace

std::optional<Trouve> Analyse::Autour(int a) {
    const auto mois = Ancre(a);
    if (!mois)
        return std::nullopt;
    const int debut = mois->figures ? NomDuJourDevant(a) : Gauche(mois->premier);
    if (debut < 0)
        return std::nullopt;
    Fins fins = mois->figures ? Fins{{a + 4}, 1, true} : Droite(a, mois->calendrier);
    if (!fins.annee)
        return AnneeDevant(debut, a);
    std::optional<DateDite> lue;
    int fin = -1;
    for (int k = 0; k < fins.n && !lue; ++k) {
        fin = fins.fins[static_cast<std::size_t>(k)];
        // Words after the year that say which year or calendar the date is of must agree
        // with it: when they do not, the date is reported with the reason.
        const bool glose = k + 1 < fins.n;
        lue = LireDate(Texte(debut, fin), format_, glose);
    }
    if (!lue)
        return std::nullopt;
    if (lue->illisible)
        return Trouve{j_[debut].debut, j_[fin].fin, std::move(*lue)};
    if (auto paire = Equivalent(debut, fin))
        return paire;
    if (lue->calendrier == Calendrier::Gregorien && lue->etat != Etat::Converti)
        return std::nullopt; // only the period's Gregorian dates are reported
    return Trouve{j_[debut].debut, j_[fin].fin, std::move(*lue)};
}

// A month's name, "premier mois", or 14/07/1794 at token a.
std::optional<Analyse::Ancrage> Analyse::Ancre(int a) const {
    const Jeton& j = j_[a];
    if (j.sorte == Jeton::Chiffres)
        return Chiffres(a);
    if (j.sorte != Jeton::Lettres)
        return std::nullopt;
    if (j.plie == "mois") {
        int o = Signe(a - 1, ".") && Colle(a - 1) ? a - 2 : a - 1;
        if (!Ordinal(o))
            return std::nullopt;
        return Ancrage{Calendrier::Republicain, Nombre(o) ? DebutDesNombres(o) : o};
    }
    const auto c = LesMois().De(j.plie);
    if (!c)
        return std::nullopt;
    // "le Champ-de-Mars": a name joined to the word before is part of another name
    if (Signe(a - 1, "-") && Colle(a) && Colle(a - 1) && Dans(a - 2) &&
        j_[a - 2].sorte == Jeton::Lettres && !Nombre(a - 2))
        return std::nullopt;
    if ((j.plie == "culottide" || j.plie == "culottides") &&
        !(Signe(a - 1, "-") && Mot(a - 2, "sans")))
        return std::nullopt;
    return Ancrage{*c, (j.plie == "culottide" || j.plie == "culottides") ? a - 2 : a};
}

// "7bre", or figures joined by "/" or "-": 14/07/1794, 1794-07-14.
std::optional<Analyse::Ancrage> Analyse::Chiffres(int a) const {
    const Jeton& j = j_[a];
    if (j.plie == "bre" && j.valeur >= 7 && j.valeur <= 10 && j.chiffres <= 2)
        return Ancrage{Calendrier::Gregorien, a};
    if (!j.plie.empty())
        return std::nullopt;
    const std::string_view s = Signe(a + 1, "/") ? "/" : "-";
    for (int k = a + 1; k <= a + 4; ++k)
        if (!Colle(k) ||
            ((k - a) % 2 ? !Signe(k, s) : j_[k].sorte != Jeton::Chiffres || !j_[k].plie.empty()))
            return std::nullopt;
    if (Colle(a + 5) && (Signe(a + 5, "/") || Signe(a + 5, "-")))
        return std::nullopt;
    if (Colle(a) && (Signe(a - 1, "/") || Signe(a - 1, "-")))
        return std::nullopt;
    return Ancrage{Calendrier::Gregorien, a, true};
}

int Analyse::NomDuJourDevant(int k) const {
    return Dans(k - 1) && j_[k - 1].sorte == Jeton::Lettres && Parmi(j_[k - 1].plie, kNomsDesJours)
               ? k - 1
               : k;
}

// What stands between a day and its month: "jour du mois de", "18-Brumaire", "4°.".
bool Analyse::Lien(int k) const {
    if (!Dans(k))
        return false;
    const Jeton& j = j_[k];
    if (j.sorte == Jeton::Lettres)
        return Parmi(j.plie,
                     std::array<std::string_view, 7>{"du", "de", "des", "d", "mois", "jour", "la"});
    return Apostrophe(k) || Signe(k, "°") || (Signe(k, "-") && Colle(k) && Colle(k + 1)) ||
           (Signe(k, ".") && Colle(k) && (Signe(k - 1, "°") || Ordinal(k - 1)));
}

// The first token of the date whose month starts at token m; -1 when figures that are no
// day stand before the month, which are then no date's.
int Analyse::Gauche(int m) const {
    int k = m - 1;
    for (int liens = 0; liens < kLiens && Lien(k); ++liens)
        --k;
    if (Dans(k) && j_[k].sorte == Jeton::Chiffres && !JourEnChiffres(k) && j_[k].plie != "bre")
        return -1;
    int debut;
    if (JourEnChiffres(k) || Mot(k, "dernier"))
        debut = k;
    else if (Nombre(k))
        debut = DebutDesNombres(k);
    else
        return m;
    debut = NomDuJourDevant(debut);
    for (int i = debut + 1; i <= m; ++i)
        if (j_[i].alinea)
            return m;
    return debut;
}

// The year that starts at k, after a month of `calendrier`; -1 for none. `an`: "an" or
// "l'an" stands before it.
int Analyse::Annee(int k, Calendrier calendrier, bool an) const {
    const int fin = AnneeEcrite(k, calendrier, an);
    // "an I1": figures or letters joined to a year make another word, an OCR'd one maybe
    if (fin >= 0 && Colle(fin + 1) && j_[fin + 1].sorte != Jeton::Signe)
        return -1;
    return fin;
}

int Analyse::AnneeEcrite(int k, Calendrier calendrier, bool an) const {
    if (!Dans(k) || j_[k].alinea)
        return -1;
    const Jeton& j = j_[k];
    if (j.sorte == Jeton::Chiffres) {
        if (j.chiffres > 4 || !Parmi(j.plie, kSuffixesDeLAn))
            return -1;
        // "2.e année"
        const int fin =
            Signe(k + 1, ".") && Colle(k + 1) && Colle(k + 2) && Mot(k + 2, "e") ? k + 2 : k;
        if (an || Mot(fin + 1, "annee"))
            return fin;
        if (calendrier == Calendrier::Republicain) // "10 nivôse 14"
            return j.plie.empty() && j.valeur >= 1 && j.valeur <= 14 && j.chiffres <= 2 ? k : -1;
        return j.chiffres == 4 && j.plie.empty() ? k : -1;
    }
    if (Romain(k) && (calendrier == Calendrier::Republicain || an))
        return k;
    if (!Nombre(k))
        return -1;
    const int fin = FinDesNombres(k);
    if (an || Mot(fin + 1, "annee"))
        return fin;
    const bool mil = Mot(k, "mil") || Mot(k, "mille") || Mot(k, "dix");
    return calendrier == Calendrier::Gregorien && mil ? fin : -1;
}

// The ends the date whose month ends at token m may have, the longest first.
Analyse::Fins Analyse::Droite(int m, Calendrier calendrier) const {
    int k = m + 1;
    k += Signe(k, ".") && Colle(k); // "germ."
    if (Signe(k, "(")) {            // "(mois des vendanges)"
        int g = k + 1;
        while (g < k + 6 && Dans(g) && j_[g].sorte == Jeton::Lettres)
            ++g;
        if (Signe(g, ")"))
            k = g + 1;
    }
    const bool virgule = Signe(k, ",");
    k += virgule;
    for (int i = 0; i < 3 && (Mot(k, "de") || Mot(k, "l") || Mot(k, "la") || Apostrophe(k)); ++i)
        ++k;
    const bool an = Mot(k, "an");
    k += an;
    int fin = Annee(k, calendrier, an);
    Fins fins;
    if (fin < 0 || (virgule && !an && !Mot(fin + 1, "annee"))) {
        fins.Ajouter(m);
        return fins;
    }
    fins.annee = true;
    fin += Mot(fin + 1, "annee");
    fins.Ajouter(fin);
    const int formule = Formule(fin + 1);
    const int avant = std::max(fin, formule);
    fins.Ajouter(formule);
    fins.Ajouter(Glose(avant + 1));
    if (calendrier == Calendrier::Gregorien)
        fins.Ajouter(AnDeLaRepublique(avant + 1));
    return fins;
}

} // namespace calendar::recherche
