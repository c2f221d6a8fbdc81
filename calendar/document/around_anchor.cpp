#include "document/around_anchor.h"

#include "document/month_anchors.h"
#include "reader/lexicon.h"

namespace calendar::recherche {

namespace {

// Words that look at a few tokens around them never look further than this many.
constexpr int kLiens = 5;

} // namespace

std::optional<Trouve> Alentours::Autour(int a) {
    if (auto coupe = MoisCoupe(a))
        return coupe;
    if (auto o = MoisEnO(a))
        return o;
    if (auto jour = JourDeDecade(a))
        return jour;
    const auto mois = Ancre(a);
    if (!mois)
        return MoisMalEcrit(a);
    const int debut = mois->figures ? NomDuJourDevant(a) : Gauche(mois->premier);
    if (debut < 0)
        return mois->figures ? std::nullopt : JoursColles(a);
    if (mois->memeMois) {
        if (debut == mois->premier || !JourEnChiffres(debut))
            return std::nullopt;
        return Trouve{
            j_[debut].debut, j_[a].fin, DateDite{}, false,
            contexte::SansAn{Morceau(debut, mois->premier - 1), contexte::Indice::MemeMois}};
    }
    if (debut == a && mois->calendrier == Calendrier::Republicain && !mois->figures) {
        if (auto decade = Decade(a))
            return decade;
        if (auto illisible = JourIllisible(a))
            return illisible;
        if (auto un = JourRomain(a))
            return un;
        if (auto rang = RangLu(a))
            return rang;
    }
    Fins fins = mois->figures ? Fins{{a + 4}, 1, true} : Droite(a, mois->calendrier);
    if (!mois->figures && mois->calendrier == Calendrier::Republicain)
        if (auto lu = Coquille(debut, a))
            return lu;
    if (!fins.annee) {
        if (auto ouverture = AnneeDevant(debut, a))
            return ouverture;
        if (mois->calendrier == Calendrier::Gregorien && !mois->figures)
            return AnColle(debut, a);
        return mois->calendrier == Calendrier::Republicain && !mois->figures ? SansAnnee(debut, a)
                                                                             : std::nullopt;
    }
    std::optional<DateDite> lue;
    int fin = -1;
    for (int k = 0; k < fins.n && !lue; ++k) {
        fin = fins.fins[static_cast<std::size_t>(k)];
        // Words after the year that say which year or calendar the date is of must agree
        // with it: when they do not, the date is reported with the reason.
        const bool glose = k + 1 < fins.n;
        lue = LireDate(t_, Jetons(debut, fin), format_, glose);
    }
    if (!lue)
        return std::nullopt;
    if (lue->issue == Issue::Illisible) { // a date found, with why its reading is refused
        Trouve refusee{j_[debut].debut, j_[fin].fin, std::move(*lue)};
        Lister(refusee, debut, mois->premier, fin);
        return refusee;
    }
    if (auto paire = Equivalent(debut, fin)) {
        Lister(*paire, debut, mois->premier, fin);
        return paire;
    }
    if (lue->calendrier == Calendrier::Gregorien && lue->issue != Issue::Convertie)
        return std::nullopt; // only the period's Gregorian dates are reported
    Trouve trouve{j_[debut].debut, j_[fin].fin, std::move(*lue)};
    Lister(trouve, debut, mois->premier, fin);
    return trouve;
}

// A month's name, "premier mois", or 14/07/1794 at token a.
std::optional<Alentours::Ancrage> Alentours::Ancre(int a) const {
    const Jeton& j = j_[a];
    if (j.sorte == Jeton::Nombre)
        return Chiffres(a);
    if (j.sorte != Jeton::Mot)
        return std::nullopt;
    if (j.plie == "mois") {
        // "le 15 dudit mois", "le 12 du même mois": the month of the date before
        const int meme = Mot(a - 1, "dudit")                                                 ? a - 1
                         : (Mot(a - 1, "meme") || Mot(a - 1, "present")) && Mot(a - 2, "du") ? a - 2
                         : Mot(a - 1, "ce") && Mot(a - 2, "de")                              ? a - 2
                                                                                             : -1;
        if (meme >= 0)
            return Ancrage{Calendrier::Republicain, meme, false, true};
        int o = Signe(a - 1, ".") && Colle(a - 1) ? a - 2 : a - 1;
        // "2° mois": the figures before the sign are the ordinal
        const bool degre = Signe(o, "°") && Colle(o) && Dans(o - 1) &&
                           j_[o - 1].sorte == Jeton::Nombre && j_[o - 1].plie.empty() &&
                           j_[o - 1].valeur >= 1 && j_[o - 1].valeur <= 12;
        o -= degre;
        if (!degre && !Ordinal(o))
            return std::nullopt;
        return Ancrage{Calendrier::Republicain, Nombre(o) ? DebutDesNombres(o) : o};
    }
    const auto c = LesMois().De(j.plie);
    if (!c)
        return Fete(a);
    const bool culottide = j.plie == "culottide" || j.plie == "culottides" ||
                           j.plie == "culotide" || j.plie == "culotides";
    const bool sans = Signe(a - 1, "-") && Mot(a - 2, "sans");
    if (culottide && !sans)
        return std::nullopt;
    // "le Champ-de-Mars": a name joined to the word before is part of another name
    if (!culottide && Signe(a - 1, "-") && Colle(a) && Colle(a - 1) && Dans(a - 2) &&
        j_[a - 2].sorte == Jeton::Mot && !Nombre(a - 2))
        return std::nullopt;
    return Ancrage{*c, culottide ? a - 2 : a};
}

// A complementary day's festival after "jour" or "fête" and its article: "le jour de la Vertu de
// l'an II", "la fête du Génie": the festival's name stands for the month, and its day.
std::optional<Alentours::Ancrage> Alentours::Fete(int a) const {
    const lecteur::Fiche fiche = lecteur::FicheDe(j_[a].plie);
    if (!fiche.sens || fiche.sens->classe != lecteur::Classe::Fete)
        return std::nullopt;
    int k = a - 1;
    if (Mot(k, "la") || Mot(k, "du") || Mot(k, "des"))
        --k;
    else if (Apostrophe(k) && Mot(k - 1, "l"))
        k -= 2;
    if (!Mot(k + 1, "du") && !Mot(k + 1, "des"))
        k -= Mot(k, "de");
    if (!Mot(k, "jour") && !Mot(k, "fete"))
        return std::nullopt;
    return Ancrage{Calendrier::Republicain, k};
}

// "7bre", or figures joined by "/" or "-": 14/07/1794, 1794-07-14.
std::optional<Alentours::Ancrage> Alentours::Chiffres(int a) const {
    const Jeton& j = j_[a];
    if (j.plie == "bre" && j.valeur >= 7 && j.valeur <= 10 && j.chiffres <= 2)
        return Ancrage{Calendrier::Gregorien, a};
    if (!j.plie.empty())
        return std::nullopt;
    const std::string_view s = Signe(a + 1, "/") ? "/" : "-";
    for (int k = a + 1; k <= a + 4; ++k)
        if (!Colle(k) ||
            ((k - a) % 2 ? !Signe(k, s) : j_[k].sorte != Jeton::Nombre || !j_[k].plie.empty()))
            return std::nullopt;
    if (Colle(a + 5) && (Signe(a + 5, "/") || Signe(a + 5, "-")))
        return std::nullopt;
    if (Colle(a) && (Signe(a - 1, "/") || Signe(a - 1, "-")))
        return std::nullopt;
    return Ancrage{Calendrier::Gregorien, a, true};
}

int Alentours::NomDuJourDevant(int k) const {
    return Dans(k - 1) && j_[k - 1].sorte == Jeton::Mot && NomDeJour(j_[k - 1].plie) ? k - 1 : k;
}

// What stands between a day and its month: "jour du mois de", "18-Brumaire", "4°.".
bool Alentours::Lien(int k) const {
    if (!Dans(k))
        return false;
    const Jeton& j = j_[k];
    if (j.sorte == Jeton::Mot)
        return Parmi(j.plie,
                     std::array<std::string_view, 7>{"du", "de", "des", "d", "mois", "jour", "la"});
    // "4°.", "21e." before the month
    const auto ordinal = [this, k] {
        return Signe(k - 1, "°") || Ordinal(k - 1) ||
               (JourEnChiffres(k - 1) && !j_[k - 1].plie.empty());
    };
    return Apostrophe(k) || Signe(k, "°") || (Signe(k, "-") && Colle(k) && Colle(k + 1)) ||
           (Signe(k, ".") && Colle(k) && ordinal());
}

// The first token of the date whose month starts at token m; -1 when figures that are no
// day stand before the month, which are then no date's.
int Alentours::Gauche(int m) const {
    int k = m - 1;
    for (int liens = 0; liens < kLiens && Lien(k); ++liens)
        --k;
    if (Dans(k) && j_[k].sorte == Jeton::Nombre && !JourEnChiffres(k) && j_[k].plie != "bre")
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
int Alentours::Annee(int k, Calendrier calendrier, bool an) const {
    const int fin = AnneeEcrite(k, calendrier, an);
    // "an I1": figures or letters joined to a year make another word, an OCR'd one maybe
    if (fin >= 0 && Colle(fin + 1) && j_[fin + 1].sorte != Jeton::Signe)
        return -1;
    return fin;
}

int Alentours::AnneeEcrite(int k, Calendrier calendrier, bool an) const {
    if (!Dans(k) || j_[k].alinea)
        return -1;
    const Jeton& j = j_[k];
    if (j.sorte == Jeton::Nombre) {
        if (j.chiffres > 4 || !Parmi(j.plie, kSuffixesDeLAn))
            return -1;
        // "2.e année"
        const int fin =
            Signe(k + 1, ".") && Colle(k + 1) && Colle(k + 2) && Mot(k + 2, "e") ? k + 2 : k;
        if (an || MotDeLAn(fin + 1) > 0)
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

// The tokens from k on that say the figures before them are a year: "annee", or "an" after an
// ordinal, its point between, with no year after it ("2e. an. de la Rép."); 0 for none.
int Alentours::MotDeLAn(int k) const {
    if (Mot(k, "annee"))
        return 1;
    const int a = Signe(k, ".") && Colle(k) ? k + 1 : k;
    if (!Mot(a, "an") || !Dans(k - 1) ||
        !((j_[k - 1].sorte == Jeton::Nombre && !j_[k - 1].plie.empty()) ||
          (Mot(k - 1, "e") && Signe(k - 2, "."))))
        return 0;
    const bool annee = Dans(a + 1) && !j_[a + 1].alinea &&
                       (j_[a + 1].sorte == Jeton::Nombre || Romain(a + 1) || Nombre(a + 1));
    return annee ? 0 : a - k + 1;
}

// The ends the date whose month ends at token m may have, the longest first.
Alentours::Fins Alentours::Droite(int m, Calendrier calendrier) const {
    int k = m + 1;
    k += PointAbrege(m, k); // "germ."
    if (Signe(k, "(")) {    // "(mois des vendanges)"
        int g = k + 1;
        while (g < k + 6 && Dans(g) && j_[g].sorte == Jeton::Mot)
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
    // after a comma, figures are another sentence's; a year in words ("mil sept cent ...") is
    // none but the date's
    const bool mil = calendrier == Calendrier::Gregorien && (Mot(k, "mil") || Mot(k, "mille"));
    if (fin < 0 || (virgule && !an && !mil && MotDeLAn(fin + 1) == 0)) {
        fins.Ajouter(m);
        return fins;
    }
    fins.annee = true;
    fin += MotDeLAn(fin + 1);
    fins.Ajouter(fin);
    const int formule = Formule(fin + 1);
    const int avant = std::max(fin, formule);
    fins.Ajouter(formule);
    fins.Ajouter(Glose(avant + 1));
    if (calendrier == Calendrier::Gregorien)
        fins.Ajouter(AnDeLaRepublique(avant + 1));
    return fins;
}

// A Republican day and month with no year, and the word after them that may say which year
// the text around gives ("30 vendémiaire dernier"); none when no day stands before the month, or
// a year was written but is no year ("an 111"). `lu`: the month's name, folded, that OCR
// misread at token `mois`, which the day is then read with.
std::optional<Trouve> Alentours::SansAnnee(int debut, int mois, std::string_view lu) const {
    bool jour = false;
    for (int k = debut; k < mois; ++k)
        jour = jour || JourEnChiffres(k) || Nombre(k);
    if (!jour)
        return std::nullopt;
    int k = mois + 1;
    k += PointAbrege(mois, k);
    // a year written that was read as none: "an 111", "de l'au II", "thermidor, 7"
    int f = k + Signe(k, ",");
    if (Dans(f) && j_[f].sorte == Jeton::Nombre)
        return std::nullopt;
    for (int i = 0; i < 3 && (Mot(f, "de") || Mot(f, "l") || Apostrophe(f)); ++i)
        ++f;
    if (Mot(f, "an") || Mot(f, "annee") || Mot(f, "au") || Romain(f))
        return std::nullopt;
    auto indice = Dans(k) && j_[k].sorte == Jeton::Mot ? contexte::IndiceDe(j_[k].plie)
                                                       : contexte::Indice::Aucun;
    const int fin = indice == contexte::Indice::Aucun ? mois : k;
    if (indice == contexte::Indice::Aucun && ActePasse(debut))
        indice = contexte::Indice::Passe;
    if (lu.empty()) {
        Trouve trouve{j_[debut].debut, j_[fin].fin, DateDite{}, false,
                      contexte::SansAn{Morceau(debut, mois), indice}};
        Lister(trouve, debut, mois, mois);
        return trouve;
    }
    const lecteur::Fiche fiche = lecteur::FicheDe(lu);
    if (!fiche.sens)
        return std::nullopt;
    const Morceaux nom{t_, {}, {ValeurDe(fiche.sens->valeur), std::nullopt}};
    Trouve trouve{j_[debut].debut, j_[fin].fin, DateDite{}, false,
                  contexte::SansAn{Morceaux{t_, {Jetons(debut, mois - 1)}, nom.sousentendu},
                                   indice,
                                   {},
                                   std::string(Texte(mois, mois))}};
    Lister(trouve, debut, mois, mois, &nom);
    return trouve;
}

} // namespace calendar::recherche
