/*
 * Turns a reader fault and the element it lies in into the French reason given for refusing the
 * text; only a control character shows a code point, which PointDeCode formats.
 */
#include "reader/reasons.h"

namespace calendar::lecteur {

namespace {

// Writes upper-case hex after "U+", four digits, or six above 0xFFFF: 0x7 gives U+0007, 0x1F600
// gives U+01F600.
std::string PointDeCode(char32_t c) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "U+";
    for (int shift = c > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4)
        out += kHex[(c >> shift) & 0xF];
    return out;
}

} // namespace

std::string Raison(Defaut defaut, const Texte& t, const Element& e) {
    const Jeton& j = t.jetons[e.premier];
    switch (defaut) {
    case Defaut::Utf8:
        return "le texte n'est pas en UTF-8";
    case Defaut::Controle:
        return "le texte contient un caractère de contrôle (" + PointDeCode(j.caractere) + ")";
    case Defaut::Caractere:
        // Cites only the element's first token, the character at fault.
        return "le caractère " + t.Cite(e.premier, e.premier) + " n'a pas sa place dans une date";
    case Defaut::TropLong:
        return "le texte est trop long pour une date";
    case Defaut::MotInconnu:
        return t.Cite(e) + " n'est ni un jour, ni un mois, ni une année";
    case Defaut::TropGrand:
        return t.Cite(e) + " est un nombre trop grand";
    case Defaut::Forme:
        return t.Cite(e) + " : une date en chiffres s'écrit 14/07/1794 ou 1794-07-14";
    case Defaut::NombreInvalide:
        return t.Cite(e) + " n'est pas un nombre";
    case Defaut::CalendrierNonLu:
        return t.Cite(e) + " : seuls les calendriers républicain et grégorien sont lus";
    case Defaut::Interprete:
        return t.Cite(e) + " : une date interprétée n'est pas lue";
    case Defaut::Place:
        return t.Cite(e) + " n'est pas à sa place";
    }
    // Reached only for a value outside the enum's named ones, and gives no reason.
    return {};
}

} // namespace calendar::lecteur
