#include "reader/analysis.h"

namespace calendar::lecteur {

bool AnneeCourante(const Texte& texte, const Element& avant, const Element* an, const Element& n,
                   Calendrier calendrier) {
    const std::span<const Jeton> j = texte.jetons;
    if (avant.finDePhrase)
        return false;
    const bool gregorien = calendrier == Calendrier::Gregorien;
    const std::string_view premier = j[static_cast<std::size_t>(n.premier)].plie;
    const bool mil = n.forme == Ecriture::Mots && (premier == "mil" || premier == "mille");
    // after a comma, figures are another sentence's unless "an", "année" or "mil" says so;
    // after a full stop, they are
    bool virgule = false;
    for (int k = avant.dernier + 1; k <= n.premier; ++k) {
        virgule = virgule || j[static_cast<std::size_t>(k)].pause;
        if (j[static_cast<std::size_t>(k)].arret)
            return false;
    }
    if (virgule && !an && !(gregorien && mil))
        return false;
    // "an I1": letters or figures glued to a year make another word, an OCR'd one maybe
    const auto apres = static_cast<std::size_t>(n.dernier + 1);
    if (apres < j.size() && j[apres].colle &&
        (j[apres].sorte == Jeton::Mot || j[apres].sorte == Jeton::Nombre))
        return false;
    switch (n.forme) {
    case Ecriture::Chiffres:
        if (n.chiffres > 4)
            return false;
        if (an)
            return true;
        // "10 nivôse 14", "14 juillet 1794"
        return gregorien ? n.chiffres == 4 && !n.ordinal
                         : !n.ordinal && n.valeur >= 1 && n.valeur <= 14 && n.chiffres <= 2;
    case Ecriture::Romain:
        return !gregorien || an;
    case Ecriture::Mots:
        return an || (gregorien && (mil || premier == "dix"));
    }
    return false;
}

} // namespace calendar::lecteur
