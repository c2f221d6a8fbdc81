/*
 * Groups a text's tokens into the parts of a date, building each token's possible readings once
 * and then reading them into a list of parts. PossibleDe looks each token up once; Decoupage then
 * walks the tokens, giving each to the handler for its kind. Each handler reads one part starting
 * at token i and moves i past it, usually through Pousser. Some handlers instead rewrite or
 * reorder the last part already read (MotMois, Annee, Formule), so what they do depends on the
 * parts read before them. Reading stops after the first Erreur part.
 */
#include "reader/parts.h"

#include <algorithm>

#include "date/tables.h"
#include "records/date_words.h"
#include "text/text.h"

namespace calendar::lecteur {

// The quote runs from the start of token a to the end of token b, so the spaces and punctuation
// between the tokens are kept as written; a must not come after b.
std::string Texte::Cite(int a, int b) const {
    const std::size_t debut = jetons[a].debut;
    return "« " + Citation(texte.substr(debut, jetons[b].fin - debut)) + " »";
}

Possible PossibleDe(const Jeton& j) {
    Possible p;
    // Only words and "@" tokens are looked up, and an "@" token keeps only its lexicon sense,
    // never a number.
    if (j.sorte != Jeton::Mot && j.sorte != Jeton::Arobase)
        return p;
    const Fiche f = FicheDe(j.plie);
    p.sens = f.sens;
    if (j.sorte == Jeton::Arobase)
        return p;
    p.chiffre = f.chiffre;
    // A Roman numeral is tried only on a word that is neither in the lexicon nor a number word.
    if (!p.sens && !p.chiffre)
        p.romain = nombres::Romain(j.plie);
    // "sept." can only be the month
    p.ambigu = p.sens && p.chiffre && p.sens->classe == Classe::Mois && !j.point;
    // When a word is both but not ambiguous (a non-month sense, or a month name with a full stop),
    // the lexicon sense wins and the number is dropped; "sept" keeps both and is marked ambiguous,
    // while "sept." keeps only the month.
    if (p.sens && p.chiffre && !p.ambigu)
        p.chiffre.reset();
    return p;
}

Decoupage::Decoupage(std::span<const Jeton> jetons, std::span<const Possible> possibles,
                     std::span<const int> mois)
    : j_(jetons), p_(possibles), mois_(mois) {
    // Suivant moves i itself, so the loop body is empty; the loop ends at the last token or once a
    // part fails.
    for (int i = 0; i < static_cast<int>(j_.size()) && Suivant(i);) {
    }
}

bool Decoupage::Suivant(int& i) {
    const Jeton& j = j_[i];
    switch (j.sorte) {
    case Jeton::Invalide:
        return Erreur(j.defaut, i, i);
    case Jeton::Arobase:
    case Jeton::Mot:
        return Mot(i);
    case Jeton::Nombre:
        return Nombre(i);
    case Jeton::Signe: // grouped away before
    case Jeton::Barre:
    case Jeton::Tiret:
        return Erreur(Defaut::Caractere, i, i);
    case Jeton::Glose:
        // after the month it glosses, and only there
        if (n_ == 0 || e_[n_ - 1].role != Role::Mois ||
            e_[n_ - 1].calendrier != Calendrier::Republicain)
            return Erreur(Defaut::Place, i, i);
        // A gloss naming the same month as the one before it is skipped; one naming another month
        // is kept as a Glose part.
        if (e_[n_ - 1].valeur != j.valeur)
            return Pousser({.role = Role::Glose, .premier = i, .dernier = i}, i);
        ++i;
        return true;
    }
    return false;
}

// Returns false only for an Erreur part, which stops the constructor's loop.
bool Decoupage::Pousser(Element e, int& i) {
    e_[n_++] = e;
    i = e.dernier + 1;
    return e.role != Role::Erreur;
}

bool Decoupage::Erreur(Defaut d, int premier, int dernier) {
    int i = 0;
    // The throwaway index keeps the caller's i where it was, since reading stops here anyway.
    return Pousser({.role = Role::Erreur, .premier = premier, .dernier = dernier, .defaut = d}, i);
}

bool Decoupage::LuCommeMois(int i) const {
    return std::find(mois_.begin(), mois_.end(), i) != mois_.end();
}

const Sens* Decoupage::SensDe(int i) const {
    if (i >= static_cast<int>(j_.size()) || j_[i].sorte == Jeton::Nombre)
        return nullptr;
    return p_[i].sens;
}

Classe Decoupage::ClasseDe(int i, Classe sinon) const {
    const Sens* s = SensDe(i);
    return s ? s->classe : sinon;
}

int Decoupage::SansArticle(int i) const {
    // The default Mois stops the skip at the end of the tokens or at a word with no sense.
    while (i < static_cast<int>(j_.size()) && ClasseDe(i, Classe::Mois) == Classe::Article &&
           j_[i].sorte == Jeton::Mot)
        ++i;
    return i;
}

bool Decoupage::EstMot(int i, std::string_view plie) const {
    return i < static_cast<int>(j_.size()) && j_[i].sorte == Jeton::Mot && j_[i].plie == plie;
}

bool Decoupage::EstChiffre(int i) const {
    // A number word counts only if this reading has not chosen that token as a month.
    return i < static_cast<int>(j_.size()) && p_[i].chiffre && !LuCommeMois(i) &&
           j_[i].sorte == Jeton::Mot;
}

bool Decoupage::Mot(int& i) {
    // Tested before number words, so the "une" of "une et indivisible" is not read as the number
    // one.
    if (EstMot(i, "une") && EstMot(i + 1, "et") && EstMot(i + 2, "indivisible"))
        return Formule(i, i + 2);
    // "l'an deux, ce jourd'hui 26 messidor", "l'an II et le 5 thermidor": between the year a
    // register gives first, before anything else, and the day
    const bool apresLAn = n_ == 2 && e_[0].role == Role::An && e_[1].role == Role::Nombre;
    if (apresLAn && (EstMot(i, "aujourd'") || EstMot(i, "jourd'")) && EstMot(i + 1, "hui")) {
        i += 2;
        return true;
    }
    if (apresLAn && EstMot(i, "et")) {
        ++i;
        return true;
    }
    if (EstChiffre(i))
        return MotsDeNombre(i);
    if (Style(i))
        return true;
    const Sens* s = p_[i].sens;
    if (!s) {
        if (p_[i].romain)
            return Pousser({.role = Role::Nombre,
                            .premier = i,
                            .dernier = i,
                            .valeur = p_[i].romain,
                            .forme = Ecriture::Romain},
                           i);
        return Erreur(Defaut::MotInconnu, i, i);
    }
    // Starts as a Mois part with the sense's value and calendar; each case below changes only the
    // role it needs.
    Element e{.role = Role::Mois, .premier = i, .dernier = i, .valeur = s->valeur};
    e.calendrier = s->calendrier;
    switch (s->classe) {
    case Classe::Mois:
        e.finDePhrase = s->entier && j_[i].point;
        return Pousser(e, i);
    case Classe::Fete:
        e.role = Role::Fete;
        return Pousser(e, i);
    case Classe::Semaine:
        e.role = Role::Semaine;
        return Pousser(e, i);
    case Classe::Decade:
        e.role = Role::Decade;
        return Pousser(e, i);
    case Classe::An:
        if (AnApresSonRang(i)) // "2e. an.": the ordinal before is the year, as with "année"
            return Annee(i);
        e.role = Role::An;
        return Pousser(e, i);
    case Classe::Calendrier:
        e.role = Role::Calendrier;
        return Pousser(e, i);
    case Classe::Qualif:
        e.role = Role::Qualif;
        return Pousser(e, i);
    case Classe::Bet:
        e.role = Role::Bet;
        return Pousser(e, i);
    case Classe::And:
        e.role = Role::And;
        return Pousser(e, i);
    case Classe::From:
        e.role = Role::From;
        return Pousser(e, i);
    case Classe::To:
        e.role = Role::To;
        return Pousser(e, i);
    case Classe::AutreCalendrier:
        return Erreur(Defaut::CalendrierNonLu, i, i);
    case Classe::Int:
        return Erreur(Defaut::Interprete, i, i);
    case Classe::Article:
        ++i;
        return true;
    case Classe::Jour:
        return Jour(i);
    case Classe::MotMois:
        return MotMois(i);
    case Classe::Annee:
        return Annee(i);
    case Classe::Dernier:
        // A Nombre with value 0 whose dernierJour flag stands for the last complementary day.
        return Pousser({.role = Role::Nombre, .premier = i, .dernier = i, .dernierJour = true}, i);
    case Classe::Sans:
        // The default Article fails the test when no word follows; "sans" followed by "culottide"
        // becomes a single Mois part for the complementary days, covering both tokens.
        if (ClasseDe(i + 1, Classe::Article) != Classe::Culottide)
            return Erreur(Defaut::MotInconnu, i, i);
        e.dernier = i + 1;
        e.valeur = kComplementaire;
        return Pousser(e, i);
    case Classe::Republique:
        // When "française" follows, the formula covers both tokens.
        return Formule(i, ClasseDe(i + 1, Classe::Article) == Classe::Francaise ? i + 1 : i);
    case Classe::Culottide:
    case Classe::Francaise:
    case Classe::Indivisible:
        return Erreur(Defaut::Place, i, i);
    }
    return false;
}

bool Decoupage::Formule(int& i, int dernier) {
    // With no part before it, the formula's words are skipped and nothing records them.
    if (n_ > 0)
        e_[n_ - 1].formule = dernier;
    i = dernier + 1;
    return true;
}

bool Decoupage::Style(int& i) {
    Element e{.role = Role::Style, .premier = i, .dernier = i + 1};
    const auto style =
        std::find_if(std::begin(mots_des_dates::kStyles), std::end(mots_des_dates::kStyles),
                     [&](const mots_des_dates::Style& s) {
                         // The first style whose two words match tokens i and i+1 gives the
                         // calendar; the Style part covers both tokens.
                         return EstMot(i, s.premier) && EstMot(i + 1, s.second);
                     });
    if (style == std::end(mots_des_dates::kStyles))
        return false;
    e.calendrier = style->calendrier;
    return Pousser(e, i);
}

bool Decoupage::MotMois(int& i) {
    const Sens* apres = SensDe(SansArticle(i + 1));
    // "mois de fructidor": when a month's name follows, past any articles, "mois" is simply
    // skipped.
    if (apres && apres->classe == Classe::Mois) {
        ++i;
        return true;
    }
    if (n_ == 0 || e_[n_ - 1].role != Role::Nombre || !e_[n_ - 1].ordinal ||
        e_[n_ - 1].valeur < 1 || e_[n_ - 1].valeur > 12)
        return Erreur(Defaut::Place, i, i);
    Element& mois = e_[n_ - 1];
    // The ordinal becomes the month, covering tokens from the ordinal to "mois" and taking the
    // default Republican calendar: "le premier mois" gives Mois 1.
    mois = {.role = Role::Mois, .premier = mois.premier, .dernier = i, .valeur = mois.valeur};
    ++i;
    return true;
}

bool Decoupage::Annee(int& i) {
    // With no number before it, "année" reads as a plain "an".
    if (n_ == 0 || e_[n_ - 1].role != Role::Nombre)
        return Pousser({.role = Role::An, .premier = i, .dernier = i}, i);
    // The number is moved one place later and An is put in its place, so [Nombre 2] followed by
    // "année" becomes [An, Nombre 2], the order "an second" gives.
    e_[n_] = e_[n_ - 1];
    e_[n_ - 1] = {.role = Role::An, .premier = i, .dernier = i};
    ++n_;
    ++i;
    return true;
}

// Whether "an" at token i follows the ordinal it counts ("2e. an. de la Rép."): no year
// follows it, and an ordinal figure stands before it.
bool Decoupage::AnApresSonRang(int i) const {
    const int k = i + 1;
    // A year may follow "an" as figures, a number word or a Roman numeral; if one does, "an" is
    // read before its year instead.
    const bool annee = k < static_cast<int>(j_.size()) &&
                       (j_[k].sorte == Jeton::Nombre || p_[k].chiffre || p_[k].romain);
    const Element* rang = n_ > 0 ? &e_[n_ - 1] : nullptr;
    // The ordinal must be written in figures and stand right before "an", as "2e." does in "2e.
    // an.".
    return rang && rang->role == Role::Nombre && rang->ordinal &&
           rang->forme == Ecriture::Chiffres && rang->dernier == i - 1 && !annee;
}

bool Decoupage::Jour(int& i) {
    const int apres = SansArticle(i + 1);
    const Sens* s = SensDe(apres);
    // "jour" is kept only before a festival or the Republican complementary month ("jour de la
    // Vertu"), or after a number ("26 jour"); either way it is skipped and adds no part.
    const bool devant = s && (s->classe == Classe::Fete ||
                              (s->classe == Classe::Mois && s->valeur == kComplementaire &&
                               s->calendrier == Calendrier::Republicain));
    const bool derriereUnJour = n_ > 0 && e_[n_ - 1].role == Role::Nombre;
    if (!devant && !derriereUnJour)
        return Erreur(Defaut::Place, i, i);
    ++i;
    return true;
}

bool Decoupage::MotsDeNombre(int& i) {
    std::array<nombres::Mot, kMaxJetons> mots;
    std::size_t n = 0;
    int k = i;
    // The first word is taken even after a comma; a comma before any later word ends the run.
    for (; EstChiffre(k) && (k == i || !j_[k].pause); ++k) {
        if (EstMot(k, "une") && EstMot(k + 1, "et") && EstMot(k + 2, "indivisible"))
            break;
        const nombres::Mot m = *p_[k].chiffre;
        // "et" joins only a tens word to a following number word: "vingt et un" keeps it, while
        // "deux et" ends the run before "et".
        if (m.emploi == nombres::Emploi::Et &&
            (n == 0 || mots[n - 1].emploi != nombres::Emploi::Dizaine || !EstChiffre(k + 1)))
            break;
        mots[n++] = m;
    }
    if (n == 0)
        return Erreur(Defaut::MotInconnu, i, i);
    const auto v = nombres::Lire(std::span(mots).first(n));
    if (!v)
        return Erreur(Defaut::NombreInvalide, i, k - 1);
    return Pousser({.role = Role::Nombre,
                    .premier = i,
                    .dernier = k - 1,
                    .valeur = v->valeur,
                    .forme = Ecriture::Mots,
                    .ordinal = v->ordinal},
                   i);
}

bool Decoupage::Nombre(int& i) {
    const Jeton& j = j_[i];
    // Figures followed directly, with no space, by "/" or "-" are read as a whole numeric date.
    if (i + 1 < static_cast<int>(j_.size()) && j_[i + 1].colle &&
        (j_[i + 1].sorte == Jeton::Barre || j_[i + 1].sorte == Jeton::Tiret))
        return EnChiffres(i);
    Element e{.role = Role::Nombre,
              .premier = i,
              .dernier = i,
              .valeur = j.valeur,
              .chiffres = j.chiffres};
    const std::string_view s = j.plie;
    if (s.empty())
        return Pousser(e, i);
    e.ordinal = true;
    // A non-empty plie marks an ordinal ending; "er" and "re" count only on 1, so "2er" is
    // refused.
    if (((s == "er" || s == "re") && j.valeur == 1) || s == "e" || s == "eme" || s == "ieme" ||
        s == "me")
        return Pousser(e, i);
    // The value plus two gives the Gregorian month: "7bre" gives 9 and "10bre" gives 12.
    if (s == "bre" && j.valeur >= 7 && j.valeur <= 10) // 7bre: septembre, the 9th month
        return Pousser({.role = Role::Mois,
                        .premier = i,
                        .dernier = i,
                        .valeur = j.valeur + 2,
                        .calendrier = Calendrier::Gregorien},
                       i);
    return Erreur(Defaut::MotInconnu, i, i);
}

bool Decoupage::EnChiffres(int& i) {
    int k = i;
    // Extends k over each separator and number joined to the one before, so "14/07/1794" ends with
    // k = i + 4.
    while (k + 2 < static_cast<int>(j_.size()) && j_[k + 1].colle && j_[k + 2].colle &&
           (j_[k + 1].sorte == Jeton::Barre || j_[k + 1].sorte == Jeton::Tiret) &&
           j_[k + 2].sorte == Jeton::Nombre)
        k += 2;
    const bool trois = k == i + 4;
    auto nombre = [&](int m, int maxChiffres) {
        return j_[m].plie.empty() && j_[m].chiffres <= maxChiffres;
    };
    Element e{.role = Role::Chiffres, .premier = i, .dernier = k};
    e.calendrier = Calendrier::Gregorien;
    if (trois && j_[i + 1].sorte == Jeton::Barre && j_[i + 3].sorte == Jeton::Barre &&
        nombre(i, 2) && nombre(i + 2, 2) && nombre(i + 4, 9)) {
        e.jour = j_[i].valeur, e.mois = j_[i + 2].valeur, e.an = j_[i + 4].valeur;
        return Pousser(e, i);
    }
    if (trois && j_[i + 1].sorte == Jeton::Tiret && j_[i + 3].sorte == Jeton::Tiret &&
        j_[i].chiffres == 4 && nombre(i, 4) && nombre(i + 2, 2) && nombre(i + 4, 2)) {
        e.an = j_[i].valeur, e.mois = j_[i + 2].valeur, e.jour = j_[i + 4].valeur;
        return Pousser(e, i);
    }
    // The error covers at least the number and its separator, even when no further number
    // followed.
    return Erreur(Defaut::Forme, i, std::max(k, i + 1));
}

} // namespace calendar::lecteur
