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
    if (mois->figures)
        return Trouvee(debut, mois->premier, a + 4, LireDate(t_, Jetons(debut, a + 4), format_));
    const LuDepuis lu = Depuis(debut, a);
    if (mois->calendrier == Calendrier::Republicain)
        if (auto coquille = Coquille(debut, a))
            return coquille;
    if (!lu.annee) {
        if (auto ouverture = AnneeDevant(debut, a))
            return ouverture;
        if (mois->calendrier == Calendrier::Gregorien)
            return AnColle(debut, a);
        return SansAnnee(debut, a);
    }
    if (lu.jetons == 0)
        return std::nullopt;
    // words after the year that say which year or calendar the date is of must agree with
    // it: when they do not, the date is reported with the reason
    const int fin = debut + static_cast<int>(lu.jetons) - 1;
    return Trouvee(debut, mois->premier, fin, LireDate(lu.lu, format_, true), &lu.lu);
}

// The date that starts at token `debut`, its month at `mois`, read as far as the grammar of
// dates goes, never past a blank line: first up to a few tokens after the month, as many as
// most dates have, then further while the date read reaches near the last token given. `avant`:
// pieces read before the tokens from `debut` on, where OCR wrote a word otherwise.
LuDepuis Alentours::Depuis(int debut, int mois, Morceaux avant) const {
    constexpr int kApres = 20;
    // A date read that ends this far before the last token given is not made longer by more
    // tokens: what may follow it (the Republic's formula, a gloss: a dozen tokens at most) is
    // read whole or not at all. So a text dense with dates is not read to the window's end from
    // each of them.
    constexpr int kMarge = 16;
    int bout = n_ - 1;
    for (int k = mois + 1; k <= bout; ++k)
        if (j_[k].alinea)
            bout = k - 1;
    auto& place =
        *std::find_if(avant.jetons.rbegin() + 1, avant.jetons.rend(), [](std::span<const Jeton> p) {
             return !p.empty();
         }).base();
    avant.texte = t_;
    int fin = std::min(bout, mois + kApres);
    place = Jetons(debut, fin);
    LuDepuis lu = LireDepuis(avant);
    const auto loin = [&] {
        return lu.jetons > 0 && debut + static_cast<int>(lu.jetons) - 1 + kMarge < fin;
    };
    while (lu.bord && !loin() && fin < bout) {
        fin = std::min(bout, fin + 2 * kApres);
        place = Jetons(debut, fin);
        lu = LireDepuis(avant);
    }
    bord_ = bord_ || (lu.bord && fin == n_ - 1 && coupeApres_);
    return lu;
}

// The date read from `debut` to `fin`, its month from `premier`, with its equivalent after
// it and the days listed before it. `lu`: the date as the reader read it, if it did already.
std::optional<Trouve> Alentours::Trouvee(int debut, int premier, int fin,
                                         std::optional<DateDite> lue, const Lu* lu) const {
    if (!lue)
        return std::nullopt;
    if (lue->issue == Issue::Illisible) { // a date found, with why its reading is refused
        Trouve refusee{j_[debut].debut, j_[fin].fin, std::move(*lue)};
        Lister(refusee, debut, premier, fin);
        return refusee;
    }
    if (auto paire = Equivalent(debut, fin, lu)) {
        Lister(*paire, debut, premier, fin);
        return paire;
    }
    if (lue->calendrier == Calendrier::Gregorien && lue->issue != Issue::Convertie)
        return std::nullopt; // only the period's Gregorian dates are reported
    Trouve trouve{j_[debut].debut, j_[fin].fin, std::move(*lue)};
    Lister(trouve, debut, premier, fin);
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
    const Morceaux nom{t_, {}, {fiche.sens->valeur, std::nullopt}};
    Trouve trouve{j_[debut].debut, j_[fin].fin, DateDite{}, false,
                  contexte::SansAn{Morceaux{t_, {Jetons(debut, mois - 1)}, nom.sousentendu},
                                   indice,
                                   {},
                                   std::string(Texte(mois, mois))}};
    Lister(trouve, debut, mois, mois, &nom);
    return trouve;
}

} // namespace calendar::recherche
