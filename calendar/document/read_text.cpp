#include "document/read_text.h"

#include <vector>

#include "document/date_reading.h"
#include "document/finder.h"
#include "reader/lexicon.h"
#include "reader/tokens.h"
#include "text/letters.h"

namespace calendar {

namespace {

// Whether the words of t[debut, fin) name a part of a date: figures, a month, a calendar or one
// of GEDCOM's words of a span. A date found beside them does not cover what the text names.
bool NommeUneDate(std::string_view t, std::size_t debut, std::size_t fin) {
    using lecteur::Jeton;
    while (debut < fin) {
        const lecteur::Lexeur fenetre(t, debut, fin);
        const auto jetons = fenetre.Jetons(false);
        if (jetons.empty())
            return false;
        for (const Jeton& j : jetons) {
            if (j.sorte == Jeton::Nombre)
                return true;
            const lecteur::Sens* sens =
                j.sorte == Jeton::Mot ? lecteur::FicheDe(j.plie).sens : nullptr;
            using lecteur::Classe;
            if (sens && (sens->classe == Classe::Mois || sens->classe == Classe::Calendrier ||
                         sens->classe == Classe::AutreCalendrier || sens->classe == Classe::Bet ||
                         sens->classe == Classe::And || sens->classe == Classe::From ||
                         sens->classe == Classe::To))
                return true;
        }
        debut = jetons.back().fin;
    }
    return false;
}

// The one date the finder finds in `texte`, when nothing else there names a date.
std::optional<Trouvaille> SeuleTrouvaille(std::string_view texte, Format format) {
    std::vector<Trouvaille> trouvailles;
    Chercheur chercheur(format, [&trouvailles](Trouvaille&& t) {
        if (trouvailles.size() < 2)
            trouvailles.push_back(std::move(t));
    });
    chercheur.Ajouter(texte);
    chercheur.Finir();
    if (trouvailles.size() != 1)
        return std::nullopt;
    const Trouvaille& t = trouvailles[0];
    if (NommeUneDate(texte, 0, t.debut) || NommeUneDate(texte, t.debut + t.longueur, texte.size()))
        return std::nullopt; // the text names more than that date: "le 3 ou le 5 nivôse an III"
    return std::move(trouvailles[0]);
}

// Whether a letter out of ASCII stands before an "n", as in "án 2": a slip the reader reads
// as "an" and the finder warns of.
bool AccentDevantN(std::string_view t) {
    for (std::size_t i = 1; i < t.size(); ++i)
        if ((t[i] == 'n' || t[i] == 'N') && static_cast<unsigned char>(t[i - 1]) >= 0x80)
            return true;
    return false;
}

} // namespace

Issue RepondreTexte(std::string_view texte, Format format, std::string& out,
                    std::optional<Plage>* jours) {
    const std::size_t avant = out.size();
    std::optional<Plage> lus;
    const Issue issue = RepondreDate(texte, format, out, &lus);
    if (jours)
        *jours = lus;
    if (issue != Issue::Illisible && (issue != Issue::Convertie || !AccentDevantN(texte)))
        return issue;
    const auto t = SeuleTrouvaille(texte, format);
    // a date read as written stands, unless the finder read the same days through a slip
    // ("an Il", "án 2"), which it warns of
    if (!t || (issue == Issue::Convertie && (t->issue != Issue::Avertissement || t->jours != lus)))
        return issue;
    out.resize(avant);
    out += t->reponse;
    if (jours)
        *jours = t->jours;
    return t->issue; // never Illisible: a finding names a date
}

} // namespace calendar
