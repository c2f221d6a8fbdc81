#include "document/around_anchor.h"

#include "text/letters.h"

namespace calendar::recherche {

namespace {

constexpr std::size_t kMoitie = 12; // bytes of a half of a month's name, at most

// The folded letters of t[debut, fin) appended to `plie`, of `n` bytes; false for anything but
// letters, or too many.
bool Plier(std::string_view t, std::size_t debut, std::size_t fin,
           std::array<char, 2 * kMoitie>& plie, std::size_t& n) {
    for (std::size_t pos = debut; pos < fin;) {
        const auto l = Lettre(t, pos);
        if (!l || n + l->size() > plie.size())
            return false;
        l->copy(plie.data() + n, l->size());
        n += l->size();
    }
    return true;
}

} // namespace

bool CoupeEnFinDeLigne(std::string_view t, std::size_t debut, std::size_t fin) {
    if (fin >= t.size() || t[fin] != '-' || fin - debut > kMoitie)
        return false;
    std::size_t k = fin + 1;
    bool ligne = false;
    for (; k < t.size() && (t[k] == ' ' || t[k] == '\t' || t[k] == '\r' || t[k] == '\n'); ++k)
        ligne = ligne || t[k] == '\n';
    if (!ligne || k >= t.size())
        return false;
    const std::size_t suite = FinDuMot(t, k);
    std::array<char, 2 * kMoitie> joint;
    std::size_t n = 0;
    return suite - k <= kMoitie && Plier(t, debut, fin, joint, n) && Plier(t, k, suite, joint, n) &&
           LesMois().Entier(std::string_view(joint.data(), n));
}

std::string TexteTrouve(std::string_view texte) {
    std::string out;
    out.reserve(texte.size()); // held as long as its finding: no more room than its bytes
    bool blanc = false;
    for (std::size_t pos = 0; pos < texte.size();) {
        if (texte[pos] == '-' && pos + 1 < texte.size() && TailleDuBlanc(texte, pos + 1) > 0) {
            std::size_t mot = pos; // where the word before the hyphen starts
            while (mot > 0 && (EstLettreAscii(texte[mot - 1]) ||
                               static_cast<unsigned char>(texte[mot - 1]) >= 0x80))
                --mot;
            if (CoupeEnFinDeLigne(texte, mot, pos)) {
                pos = texte.find_first_not_of(" \t\r\n", pos + 1);
                continue;
            }
        }
        if (const std::size_t b = TailleDuBlanc(texte, pos)) {
            blanc = true;
            pos += b;
            continue;
        }
        if (blanc)
            out += ' ';
        blanc = false;
        out += texte[pos++];
    }
    return out;
}

// The last token of a month's name that starts at token a and is cut in two: "ven-" at a
// line's end, "tôse" on the next; or, a Republican one, spaced by OCR: "BRUM AIRE". -1 for none.
// `espace`: cut by a blank, a slip to warn of.
int Alentours::FinDuMoisCoupe(int a, bool& espace) const {
    espace = !Signe(a + 1, "-");
    const int m = espace ? a + 1 : a + 2;
    if (!Dans(a) || j_[a].sorte != Jeton::Mot)
        return -1;
    // spaced by OCR, after a short form of the name, never the whole name
    if (espace && (j_[a].plie.size() > 5 || LesMois().De(j_[a].plie) != Calendrier::Republicain ||
                   LesMois().Entier(j_[a].plie)))
        return -1;
    if (!Dans(m) || j_[m].sorte != Jeton::Mot || j_[m].alinea || Colle(m) ||
        (!espace && !Colle(a + 1)))
        return -1;
    // a hyphen at a line's end; a blank within a line
    const bool ligne =
        t_.substr(j_[m - 1].fin, j_[m].debut - j_[m - 1].fin).find('\n') != std::string::npos;
    if (ligne == espace || LesMois().De(j_[m].plie))
        return -1;
    std::string joint(j_[a].plie);
    joint += j_[m].plie;
    if (!LesMois().Entier(joint) || (espace && LesMois().De(joint) != Calendrier::Republicain))
        return -1;
    return m;
}

// The days listed before the date `lue` whose day is token `debut` and whose month is cut in
// two: the month's two halves are no one token to read again, so each day is read now, as that
// date with its own day. `coquille`: the month as written, when OCR misread it.
void Alentours::ListerAvant(Trouve& trouve, int debut, const Lu& lue,
                            std::string_view coquille) const {
    const Morceaux rien{t_}; // nothing of the month read with the days
    Lister(trouve, debut, debut + 1, debut, &rien);
    for (Element& e : trouve.liste)
        if (e.annee && e.jour.jetons[0].size() == 1) {
            e.lue = AvecLeJour(lue, e.jour.jetons[0].front().valeur);
            e.coquille = coquille;
        }
}

// The date whose month's name, cut in two, starts at token a, read as one name, with its
// year written after it and its equivalent; OCR's blank in a name is warned of.
std::optional<Trouve> Alentours::MoisCoupe(int a) const {
    bool espace = false;
    const int m = FinDuMoisCoupe(a, espace);
    if (m < 0)
        return std::nullopt;
    const std::string plie = std::string(j_[a].plie) + std::string(j_[m].plie);
    const auto calendrier = LesMois().De(plie);
    const int debut = Gauche(a);
    if (debut < 0 || !calendrier)
        return std::nullopt;
    // the name read as one word where it starts, with the year written after it
    const Jeton nom[] = {MotLu(plie, j_[a].debut, j_[m].fin)};
    const LuDepuis lu = Depuis(m + 1, m, Morceaux{t_, {Jetons(debut, a - 1), nom}});
    if (!lu.annee || lu.jetons == 0)
        return std::nullopt;
    const int fin = m + static_cast<int>(lu.jetons);
    const Lu& date = lu.lu;
    auto lue = LireDate(date, format_, true);
    if (!lue || (lue->calendrier == Calendrier::Gregorien && lue->issue != Issue::Convertie))
        return std::nullopt;
    auto paire = Equivalent(debut, fin, &date);
    Trouve trouve = paire && lue->issue != Issue::Illisible
                        ? std::move(*paire)
                        : Trouve{j_[debut].debut, j_[fin].fin, std::move(*lue)};
    if (espace && trouve.date.issue == Issue::Convertie) {
        trouve.date.issue = Issue::Avertissement;
        trouve.date.reponse = "Avertissement : lu malgré une coquille : « " +
                              std::string(Texte(a, m)) + " » ; " + trouve.date.reponse;
    }
    if (debut < a)
        ListerAvant(trouve, debut, date, espace ? Texte(a, m) : std::string_view{});
    return trouve;
}

} // namespace calendar::recherche
