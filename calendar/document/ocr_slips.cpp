#include "document/around_anchor.h"

namespace calendar::recherche {

namespace {

// The year OCR made of a Roman one where it can be nothing else: "Il", "IT", "lI", "Ill" after
// "an", each "l" or "T" an "I"; 0 for any other word.
int RomainLu(std::string_view ecrit) {
    if (ecrit.size() < 2 || ecrit.size() > 3 || (ecrit[0] != 'I' && ecrit[0] != 'l'))
        return 0;
    bool coquille = false;
    for (char c : ecrit) {
        if (c != 'I' && c != 'l' && c != 'T')
            return 0;
        coquille = coquille || c != 'I';
    }
    return coquille ? static_cast<int>(ecrit.size()) : 0;
}

bool Ascii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

} // namespace

// A Republican date whose year OCR misread, read where the slip can be nothing else: "an Il",
// "an IT" for "an II", "de l'au II" for "de l'an II", "án 2" for "an 2". The finding warns of
// it, quoting the words misread; none for any other text.
std::optional<Trouve> Alentours::Coquille(int debut, int mois) const {
    int k = mois + 1;
    k += PointAbrege(mois, k);
    k += Signe(k, ",");
    for (int i = 0; i < 3 && (Mot(k, "de") || Mot(k, "l") || Apostrophe(k)); ++i)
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
    if (romain > 0)
        lu.sousentendu.an = romain;
    else if ((au || accent) && (Romain(y) || j_[y].sorte == Jeton::Nombre))
        lu.jetons[1] = Jetons(y, y);
    else
        return std::nullopt;
    auto lue = LireDate(Lire({t_, {Jetons(debut, mois), lu.jetons[1]}, lu.sousentendu}), format_);
    if (!lue || !lue->jours || lue->issue != Issue::Convertie)
        return std::nullopt;
    lue->issue = Issue::Avertissement;
    lue->reponse = "Avertissement : lu malgré une coquille : « " + std::string(Texte(k, y)) +
                   " » ; " + lue->reponse;
    Trouve trouve{j_[debut].debut, j_[y].fin, std::move(*lue)};
    if (debut < mois)
        Lister(trouve, debut, debut + 1, mois, &lu);
    return trouve;
}

} // namespace calendar::recherche
