#include "document/around_anchor.h"

#include <tuple>

#include "reader/lexicon.h"

namespace calendar::recherche {

namespace {

// The year OCR made of a Roman one where it can be nothing else: "Il", "IT", "lI", "Ill",
// "VIl", "lV" after "an", each "l" or "T" an "I"; 0 for any other word, and for a numeral no
// year of the period has.
int RomainLu(std::string_view ecrit) {
    if (ecrit.size() < 2 || ecrit.size() > 4 || ecrit[0] == 'T' ||
        ecrit.find_first_of("lT") == std::string_view::npos ||
        ecrit.find_first_not_of("IVXlT") != std::string_view::npos)
        return 0;
    std::string romain(ecrit);
    std::replace(romain.begin(), romain.end(), 'l', 'I');
    std::replace(romain.begin(), romain.end(), 'T', 'I');
    std::string plie = romain;
    for (char& c : plie)
        c = static_cast<char>(c | 0x20);
    const int an = nombres::Romain(plie);
    return an >= 1 && an <= 14 && nombres::EcrireRomain(an) == romain ? an : 0;
}

bool Ascii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

bool Avant(const DateGreg& a, const DateGreg& b) {
    return std::tuple{a.an, a.mois, a.jour} < std::tuple{b.an, b.mois, b.jour};
}

} // namespace

void Avertir(DateDite& date, std::string_view ecrit) {
    constexpr std::string_view kAvertissement = "Avertissement : ";
    const std::string coquille = "lu malgré une coquille : « " + std::string(ecrit) + " » ; ";
    if (date.issue == Issue::Avertissement && date.reponse.starts_with(kAvertissement))
        date.reponse.insert(kAvertissement.size(), coquille);
    else
        date.reponse = std::string(kAvertissement) + coquille + date.reponse;
    date.issue = Issue::Avertissement;
}

// "(a1 octobre 1793)", "(9= = 10 novembre 1793)": an equivalent in brackets from token q
// whose day OCR garbled, before a Gregorian month and its year: the token of its closing
// bracket `ferme`, with the month's days in `mois`; -1 for any other text.
int Alentours::EquivalentIllisible(int q, std::string_view ferme, Plage& mois) const {
    bool chiffres = false; // the garbled day has figures
    for (int m = q; m < q + 6 && Dans(m) && !j_[m].alinea; ++m) {
        if (j_[m].sorte == Jeton::Nombre)
            chiffres = true;
        if (j_[m].sorte != Jeton::Mot || LesMois().De(j_[m].plie) != Calendrier::Gregorien)
            continue;
        const int a = m + 1;
        if (!chiffres || !Dans(a + 1) || j_[a].sorte != Jeton::Nombre || j_[a].chiffres != 4 ||
            !j_[a].plie.empty() || !Signe(a + 1, ferme))
            return -1;
        const auto lue = LireDate(t_, Jetons(m, a), format_);
        if (!lue || !lue->jours || lue->jour || lue->issue != Issue::Convertie)
            return -1;
        mois = *lue->jours;
        return a + 1;
    }
    return -1;
}

bool Dedans(const Plage& jours, const Plage& mois) {
    return !Avant(jours.premier.greg, mois.premier.greg) &&
           !Avant(mois.dernier.greg, jours.dernier.greg);
}

// The date from `debut` to `fin`, `lu` as read, with the equivalent in brackets after it
// whose day OCR garbled, from token q to its closing bracket `ferme`: read as the date where
// the equivalent's month holds its days, warning of the slip; none for any other text.
std::optional<Trouve> Alentours::AvecEquivalentIllisible(int debut, int fin, int q,
                                                         std::string_view ferme,
                                                         const Lu* lu) const {
    Plage mois;
    const int f = ferme.empty() ? -1 : EquivalentIllisible(q, ferme, mois);
    if (f < 0)
        return std::nullopt;
    auto lue = LireDate(lu ? *lu : Lire(t_, Jetons(debut, fin)), format_);
    if (!lue || !lue->jours || lue->issue != Issue::Convertie || !Dedans(*lue->jours, mois))
        return std::nullopt;
    Avertir(*lue, Texte(q, f - 1));
    return Trouve{j_[debut].debut, j_[f].fin, std::move(*lue), true};
}

// "22 fractidor an 5": a Republican month's name OCR misread by one letter, at token a, read as
// the name it can only be where a day stands before it and its year after it, with a warning;
// with no year after it, where the text around gives the year, warning of both.
std::optional<Trouve> Alentours::MoisMalEcrit(int a) const {
    const std::string_view nom = j_[a].sorte == Jeton::Mot && !LesMois().De(j_[a].plie)
                                     ? MoisAUneLettrePres(j_[a].plie)
                                     : std::string_view{};
    const int debut = nom.empty() ? -1 : Gauche(a);
    if (debut < 0 || debut == a)
        return std::nullopt;
    const Jeton mot[] = {MotLu(nom, j_[a].debut, j_[a].fin)};
    const LuDepuis lu = Depuis(a + 1, a, Morceaux{t_, {Jetons(debut, a - 1), mot}});
    if (!lu.annee) // its year from the text around, which warns of it too
        return SansAnnee(debut, a, nom);
    if (lu.jetons == 0)
        return std::nullopt;
    const int fin = a + static_cast<int>(lu.jetons);
    const Lu& date = lu.lu;
    auto lue = LireDate(date, format_, true);
    if (!lue || !lue->jours || lue->issue != Issue::Convertie)
        return std::nullopt;
    auto paire = Equivalent(debut, fin, &date);
    if (paire && paire->date.issue != Issue::Convertie)
        return std::nullopt; // an equivalent that does not agree: no slip is sure
    Trouve trouve = paire ? std::move(*paire) : Trouve{j_[debut].debut, j_[fin].fin, *lue};
    Avertir(trouve.date, Texte(a, a));
    if (debut < a)
        ListerAvant(trouve, debut, date, Texte(a, a));
    return trouve;
}

// A Republican date whose year OCR misread, read where the slip can be nothing else: "an Il",
// "an IT", "an 111" for "an II" and "an III", "de l'au II" for "de l'an II", "án 2" for "an 2", "dc
// l'an 5" for "de l'an 5". The finding warns of it, quoting the words misread; none for any other
// text.
std::optional<Trouve> Alentours::Coquille(int debut, int mois) const {
    int k = mois + 1;
    k += PointAbrege(mois, k);
    k += Signe(k, ",");
    // "dc l'an 5" for "de l'an 5": the slip quoted from "dc" on
    const int dc = Mot(k, "dc") && Mot(k + 1, "l") && Apostrophe(k + 2) ? k : -1;
    for (int i = 0; i < 3 && (Mot(k, "de") || Mot(k, "l") || Apostrophe(k) || k == dc); ++i)
        ++k;
    const bool au = Mot(k, "au") && Apostrophe(k - 1) && Mot(k - 2, "l");
    const int y = k + 1;
    if ((!Mot(k, "an") && !au) || !Dans(y) || !j_[y].espace ||
        (Colle(y + 1) && j_[y + 1].sorte != Jeton::Signe))
        return std::nullopt;
    const std::string_view ecrit = Texte(y, y);
    // the year as read: "II" for "Il", or the word written, after the slip of "an"
    Morceaux lu{t_, {Jetons(debut + 1, mois)}};
    const int romain = j_[y].sorte == Jeton::Mot ? RomainLu(ecrit) : 0;
    const bool accent = Mot(k, "an") && !Ascii(Texte(k, k));
    constexpr int kIII = 3; // "111": no year has that number, "III" with its bars as ones
    if (romain > 0)
        lu.sousentendu.an = romain;
    else if ((au || accent || dc >= 0) && (Romain(y) || j_[y].sorte == Jeton::Nombre))
        lu.jetons[1] = Jetons(y, y);
    else if (ecrit == "111")
        lu.sousentendu.an = kIII;
    else
        return std::nullopt;
    const Lu date = Lire({t_, {Jetons(debut, mois), lu.jetons[1]}, lu.sousentendu});
    auto lue = LireDate(date, format_);
    if (!lue || !lue->jours || lue->issue != Issue::Convertie)
        return std::nullopt;
    // the equivalent that agrees with the date read goes with it
    auto paire = Equivalent(debut, y, &date);
    Trouve trouve = paire && (paire->date.issue == Issue::Convertie ||
                              paire->date.issue == Issue::Avertissement)
                        ? std::move(*paire)
                        : Trouve{j_[debut].debut, j_[y].fin, std::move(*lue)};
    Avertir(trouve.date, Texte(dc >= 0 ? dc : k, y));
    if (debut < mois)
        Lister(trouve, debut, debut + 1, mois, &lu);
    return trouve;
}

// "1920 BRUMAIRE an 2": two days in a row before a Republican month whose sign between them OCR
// lost ("19-20"), read as the span of both, warning of it; none for any other figures.
std::optional<Trouve> Alentours::JoursColles(int mois) const {
    const int d = mois - 1;
    if (!Dans(d) || j_[d].sorte != Jeton::Nombre || j_[d].chiffres != 4 || !j_[d].plie.empty() ||
        Colle(mois) || !j_[mois].espace || LesMois().De(j_[mois].plie) != Calendrier::Republicain)
        return std::nullopt;
    const int premier = j_[d].valeur / 100;
    const int second = j_[d].valeur % 100;
    if (premier < 1 || second != premier + 1 || second > 30)
        return std::nullopt;
    const Jeton un[] = {NombreLu(premier, j_[d].debut, j_[d].fin)};
    const LuDepuis date = Depuis(mois, mois, Morceaux{t_, {un}});
    if (!date.annee || date.jetons == 0)
        return std::nullopt;
    const int fin = mois + static_cast<int>(date.jetons) - 1;
    // each day read with the month and year written after both
    const auto jour = [&](int valeur) {
        const Jeton lu[] = {NombreLu(valeur, j_[d].debut, j_[d].fin)};
        return LireDate(Lire(Morceaux{t_, {lu, Jetons(mois, fin)}}), format_);
    };
    const auto a = jour(premier);
    auto b = jour(second);
    if (!a || !a->jours || !b || !b->jours || b->issue != Issue::Convertie)
        return std::nullopt;
    const Plage plage{a->jours->premier, b->jours->dernier};
    b->reponse = Ecrire(plage, format_);
    b->jours = plage;
    // its equivalent after it, its day garbled too: "(9= = 10 novembre 1793)"
    Plage equivalent;
    const int f = Signe(fin + 1, "(") ? EquivalentIllisible(fin + 2, ")", equivalent) : -1;
    const bool avec = f >= 0 && Dedans(plage, equivalent);
    if (avec)
        Avertir(*b, Texte(fin + 2, f - 1));
    Avertir(*b, Texte(d, mois));
    return Trouve{j_[d].debut, j_[avec ? f : fin].fin, std::move(*b), avec};
}

// "I JOUR COMPLÉMENTAIRE AN 5", "rer jour complémentaire an 5": a Roman one, or OCR's "ler" or
// "rer", for "1er" before "jour", read so with a warning; the month at token `mois`.
std::optional<Trouve> Alentours::JourRomain(int mois) const {
    const int un = mois - 2;
    if (!Mot(mois - 1, "jour") || !Dans(un) ||
        (Texte(un, un) != "I" && !Mot(un, "ler") && !Mot(un, "rer")) || Colle(un + 1))
        return std::nullopt;
    const Jeton premier[] = {NombreLu(1, j_[un].debut, j_[un].fin, "er")};
    const LuDepuis date = Depuis(mois - 1, mois, Morceaux{t_, {premier}});
    if (!date.annee || date.jetons == 0)
        return std::nullopt;
    const int fin = mois + static_cast<int>(date.jetons) - 2;
    auto lue = LireDate(date.lu, format_);
    if (!lue || !lue->jours || lue->issue != Issue::Convertie)
        return std::nullopt;
    lue->issue = Issue::Avertissement;
    lue->reponse = "Avertissement : lu malgré une coquille : « " + std::string(Texte(un, un + 1)) +
                   " » ; " + lue->reponse;
    return Trouve{j_[un].debut, j_[fin].fin, std::move(*lue)};
}

// "3€ JOUR COMPLÉMENTAIRE an 5", "30 JOUA COMPLÉMENTAIRE an 5 (19 septembre 1797)": OCR's
// "€" for the "e" of a rank, "0" for its "°" (where the equivalent after the year says so) or
// "JOUA" for "jour", before the complementary days at token `mois`: read as the rank, with a
// warning; none for any other text.
std::optional<Trouve> Alentours::RangLu(int mois) const {
    const int jour = mois - 1;
    const lecteur::Fiche fiche = lecteur::FicheDe(j_[mois].plie);
    if ((!Mot(jour, "jour") && !Mot(jour, "joua")) || !fiche.sens ||
        fiche.sens->classe != lecteur::Classe::Mois || fiche.sens->valeur != kComplementaire)
        return std::nullopt;
    const auto chiffre = [this](int k) {
        return Dans(k) && j_[k].sorte == Jeton::Nombre && j_[k].plie.empty() && !Colle(k);
    };
    int premier = jour - 1;
    int rang = 0;
    bool zero = false; // "30" for "3°"
    if (Signe(premier, "€") && Colle(premier) && chiffre(premier - 1)) {
        --premier;
        rang = j_[premier].valeur;
    } else if (chiffre(premier) && j_[premier].chiffres == 2 && j_[premier].valeur % 10 == 0) {
        rang = j_[premier].valeur / 10;
        zero = true;
    } else if (Mot(jour, "joua") && JourEnChiffres(premier)) {
        rang = j_[premier].valeur;
    }
    if (rang < 1 || rang > 6)
        return std::nullopt;
    const Jeton lus[] = {NombreLu(rang, j_[premier].debut, j_[jour - 1].fin, "e"),
                         MotLu("jour", j_[jour].debut, j_[jour].fin)};
    const LuDepuis lu = Depuis(mois, mois, Morceaux{t_, {lus}});
    if (!lu.annee || lu.jetons == 0)
        return std::nullopt;
    const int fin = mois + static_cast<int>(lu.jetons) - 1;
    const Lu& date = lu.lu;
    auto lue = LireDate(date, format_);
    if (!lue || !lue->jours || lue->issue != Issue::Convertie)
        return std::nullopt;
    auto paire = Equivalent(premier, fin, &date);
    if (paire && paire->date.issue != Issue::Convertie)
        return std::nullopt; // an equivalent that does not agree
    if (zero && !paire)
        return std::nullopt;
    Trouve trouve = paire ? std::move(*paire) : Trouve{j_[premier].debut, j_[fin].fin, *lue};
    Avertir(trouve.date, Texte(premier, jour));
    return trouve;
}

// "3° jour du 2o mois de l'an II": OCR's "o" for the sign of an ordinal before "mois", token
// `mois`, read as "2°" with a warning.
std::optional<Trouve> Alentours::MoisEnO(int mois) const {
    const int o = mois - 1;
    if (!Mot(mois, "mois") || !Dans(o) || j_[o].sorte != Jeton::Nombre || j_[o].plie != "o" ||
        j_[o].chiffres > 2 || j_[o].valeur < 1 || j_[o].valeur > 12)
        return std::nullopt;
    const int debut = Gauche(o);
    if (debut < 0)
        return std::nullopt;
    const Jeton rang[] = {NombreLu(j_[o].valeur, j_[o].debut, j_[o].fin, "e")};
    const LuDepuis date = Depuis(mois, mois, Morceaux{t_, {Jetons(debut, o - 1), rang}});
    if (!date.annee || date.jetons == 0)
        return std::nullopt;
    const int fin = mois + static_cast<int>(date.jetons) - 1;
    auto lue = LireDate(date.lu, format_);
    if (!lue || !lue->jours || lue->issue != Issue::Convertie)
        return std::nullopt;
    lue->issue = Issue::Avertissement;
    lue->reponse = "Avertissement : lu malgré une coquille : « " + std::string(Texte(o, mois)) +
                   " » ; " + lue->reponse;
    return Trouve{j_[debut].debut, j_[fin].fin, std::move(*lue)};
}

// "3 OCTOBRE 179315 VENDÉMIAIRE an 2": a Gregorian year that OCR joined to the day of the
// Republican date after it, read up to its four figures, with a warning; the month at token
// `mois`. The Republican date is read after them as written.
std::optional<Trouve> Alentours::AnColle(int debut, int mois) const {
    const int y = mois + 1;
    if (!Dans(y + 1) || j_[y].sorte != Jeton::Nombre || j_[y].chiffres != 6 ||
        !j_[y].plie.empty() || j_[y].alinea || j_[y + 1].sorte != Jeton::Mot ||
        LesMois().De(j_[y + 1].plie) != Calendrier::Republicain)
        return std::nullopt;
    const int an = j_[y].valeur / 100;
    const int jour = j_[y].valeur % 100;
    if (an < kAnneeDeLAnI || an > kAnneeDeLAnI + 13 || jour < 1 || jour > 30 || debut == mois)
        return std::nullopt;
    const Jeton annee[] = {NombreLu(an, j_[y].debut, j_[y].debut + 4)};
    auto lue = LireDate(Lire(Morceaux{t_, {Jetons(debut, mois), annee}}), format_);
    if (!lue || !lue->jours || lue->issue != Issue::Convertie)
        return std::nullopt;
    lue->issue = Issue::Avertissement;
    lue->reponse = "Avertissement : lu malgré une coquille : « " + std::string(Texte(y, y)) +
                   " » ; " + lue->reponse;
    return Trouve{j_[debut].debut, j_[y].debut + 4, std::move(*lue)};
}

} // namespace calendar::recherche
