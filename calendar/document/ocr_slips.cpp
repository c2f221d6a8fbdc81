#include "document/around_anchor.h"

namespace calendar::recherche {

namespace {

// The year OCR made of a Roman one where it can be nothing else: "Il", "IT", "lI", "Ill",
// "VIl", "lV" after "an", each "l" or "T" an "I"; empty for any other word, and for a numeral
// no year of the period has.
std::string RomainLu(std::string_view ecrit) {
    if (ecrit.size() < 2 || ecrit.size() > 4 || ecrit[0] == 'T' ||
        ecrit.find_first_of("lT") == std::string_view::npos ||
        ecrit.find_first_not_of("IVXlT") != std::string_view::npos)
        return {};
    std::string romain(ecrit);
    std::replace(romain.begin(), romain.end(), 'l', 'I');
    std::replace(romain.begin(), romain.end(), 'T', 'I');
    std::string plie = romain;
    for (char& c : plie)
        c = static_cast<char>(c | 0x20);
    const int an = nombres::Romain(plie);
    return an >= 1 && an <= 14 && nombres::EcrireRomain(an) == romain ? romain : std::string{};
}

bool Ascii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

} // namespace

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
        (Colle(y + 1) && j_[y + 1].sorte != Fragment::Signe))
        return std::nullopt;
    const std::string_view ecrit = Texte(y, y);
    std::string annee = j_[y].sorte == Fragment::Lettres ? RomainLu(ecrit) : std::string{};
    const bool accent = Mot(k, "an") && !Ascii(Texte(k, k));
    if (annee.empty() && (au || accent || dc >= 0) &&
        (Romain(y) || j_[y].sorte == Fragment::Chiffres))
        annee = std::string(ecrit);
    if (annee.empty() && ecrit == "111") // no year has that number: "III" with its bars as ones
        annee = "III";
    if (annee.empty())
        return std::nullopt;
    std::string texte(Texte(debut, mois));
    texte += " an ";
    texte += annee;
    auto lue = LireDate(texte, format_);
    if (!lue || !lue->jours || lue->issue != Issue::Convertie)
        return std::nullopt;
    // the equivalent that agrees with the date read goes with it
    auto paire = Equivalent(debut, y, texte);
    Trouve trouve = paire && paire->date.issue == Issue::Convertie
                        ? std::move(*paire)
                        : Trouve{j_[debut].debut, j_[y].fin, std::move(*lue)};
    trouve.date.issue = Issue::Avertissement;
    trouve.date.reponse = "Avertissement : lu malgré une coquille : « " +
                          std::string(Texte(dc >= 0 ? dc : k, y)) + " » ; " + trouve.date.reponse;
    if (debut < mois)
        Lister(trouve, debut, debut + 1, mois, texte.substr(Texte(debut, debut).size() + 1));
    return trouve;
}

// "1920 BRUMAIRE an 2": two days in a row before a Republican month whose sign between them OCR
// lost ("19-20"), read as the span of both, warning of it; none for any other figures.
std::optional<Trouve> Alentours::JoursColles(int mois) const {
    const int d = mois - 1;
    if (!Dans(d) || j_[d].sorte != Fragment::Chiffres || j_[d].chiffres != 4 ||
        !j_[d].plie.empty() || Colle(mois) || !j_[mois].espace ||
        LesMois().De(j_[mois].plie) != Calendrier::Republicain)
        return std::nullopt;
    const int premier = j_[d].valeur / 100;
    const int second = j_[d].valeur % 100;
    const Fins fins = Droite(mois, Calendrier::Republicain);
    if (premier < 1 || second != premier + 1 || second > 30 || !fins.annee)
        return std::nullopt;
    const int fin = fins.fins[static_cast<std::size_t>(fins.n - 1)]; // the year
    const std::string reste(Texte(mois, fin));
    const auto a = LireDate(std::to_string(premier) + " " + reste, format_);
    auto b = LireDate(std::to_string(second) + " " + reste, format_);
    if (!a || !a->jours || !b || !b->jours || b->issue != Issue::Convertie)
        return std::nullopt;
    const Plage plage{a->jours->premier, b->jours->dernier};
    b->issue = Issue::Avertissement;
    b->reponse = "Avertissement : lu malgré une coquille : « " + std::string(Texte(d, mois)) +
                 " » ; " + Ecrire(plage, format_);
    b->jours = plage;
    return Trouve{j_[d].debut, j_[fin].fin, std::move(*b)};
}

// "I JOUR COMPLÉMENTAIRE AN 5": a Roman one for "1er" before "jour", read so with a warning;
// the month at token `mois`.
std::optional<Trouve> Alentours::JourRomain(int mois) const {
    const int un = mois - 2;
    if (!Mot(mois - 1, "jour") || !Dans(un) || Texte(un, un) != "I" || Colle(un + 1))
        return std::nullopt;
    const Fins fins = Droite(mois, Calendrier::Republicain);
    if (!fins.annee)
        return std::nullopt;
    const int fin = fins.fins[static_cast<std::size_t>(fins.n - 1)]; // the year
    auto lue = LireDate("1er " + std::string(Texte(mois - 1, fin)), format_);
    if (!lue || !lue->jours || lue->issue != Issue::Convertie)
        return std::nullopt;
    lue->issue = Issue::Avertissement;
    lue->reponse = "Avertissement : lu malgré une coquille : « " + std::string(Texte(un, un + 1)) +
                   " » ; " + lue->reponse;
    return Trouve{j_[un].debut, j_[fin].fin, std::move(*lue)};
}

// "3° jour du 2o mois de l'an II": OCR's "o" for the sign of an ordinal before "mois", token
// `mois`, read as "2°" with a warning.
std::optional<Trouve> Alentours::MoisEnO(int mois) const {
    const int o = mois - 1;
    if (!Mot(mois, "mois") || !Dans(o) || j_[o].sorte != Fragment::Chiffres || j_[o].plie != "o" ||
        j_[o].chiffres > 2 || j_[o].valeur < 1 || j_[o].valeur > 12)
        return std::nullopt;
    const int debut = Gauche(o);
    const Fins fins = Droite(mois, Calendrier::Republicain);
    if (debut < 0 || !fins.annee)
        return std::nullopt;
    const int fin = fins.fins[static_cast<std::size_t>(fins.n - 1)]; // the year
    std::string texte(t_.substr(j_[debut].debut, j_[o].debut - j_[debut].debut));
    texte += std::to_string(j_[o].valeur) + "°";
    texte += t_.substr(j_[o].fin, j_[fin].fin - j_[o].fin);
    auto lue = LireDate(texte, format_);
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
    if (!Dans(y + 1) || j_[y].sorte != Fragment::Chiffres || j_[y].chiffres != 6 ||
        !j_[y].plie.empty() || j_[y].alinea || j_[y + 1].sorte != Fragment::Lettres ||
        LesMois().De(j_[y + 1].plie) != Calendrier::Republicain)
        return std::nullopt;
    const int an = j_[y].valeur / 100;
    const int jour = j_[y].valeur % 100;
    if (an < kAnneeDeLAnI || an > kAnneeDeLAnI + 13 || jour < 1 || jour > 30 || debut == mois)
        return std::nullopt;
    auto lue = LireDate(std::string(Texte(debut, mois)) + " " + std::to_string(an), format_);
    if (!lue || !lue->jours || lue->issue != Issue::Convertie)
        return std::nullopt;
    lue->issue = Issue::Avertissement;
    lue->reponse = "Avertissement : lu malgré une coquille : « " + std::string(Texte(y, y)) +
                   " » ; " + lue->reponse;
    return Trouve{j_[debut].debut, j_[y].debut + 4, std::move(*lue)};
}

} // namespace calendar::recherche
