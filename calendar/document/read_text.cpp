#include "document/read_text.h"

#include <vector>

#include "document/date_reading.h"
#include "document/finder.h"
#include "document/tokens_window.h"
#include "reader/lexicon.h"

namespace calendar {

namespace {

// Whether the words of t[debut, fin) name a part of a date: figures, a month, a calendar or one
// of GEDCOM's words of a span. A date found beside them does not cover what the text names.
bool NommeUneDate(std::string_view t, std::size_t debut, std::size_t fin) {
    using recherche::Fragment;
    while (debut < fin) {
        const recherche::Fenetre fenetre(t, debut, fin);
        const auto jetons = fenetre.Jetons(false);
        if (jetons.empty())
            return false;
        for (const Fragment& j : jetons) {
            if (j.sorte == Fragment::Chiffres)
                return true;
            const lecteur::Sens* sens =
                j.sorte == Fragment::Lettres ? lecteur::FicheDe(j.plie).sens : nullptr;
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

} // namespace

Issue RepondreTexte(std::string_view texte, Format format, std::string& out,
                    std::optional<Plage>* jours) {
    const std::size_t avant = out.size();
    const Issue issue = RepondreDate(texte, format, out, jours);
    if (issue != Issue::Illisible)
        return issue;
    std::vector<Trouvaille> trouvailles;
    Chercheur chercheur(format, [&trouvailles](Trouvaille&& t) {
        if (trouvailles.size() < 2)
            trouvailles.push_back(std::move(t));
    });
    chercheur.Ajouter(texte);
    chercheur.Finir();
    if (trouvailles.size() != 1)
        return issue; // the reader's reason stands
    const Trouvaille& t = trouvailles[0];
    if (NommeUneDate(texte, 0, t.debut) || NommeUneDate(texte, t.debut + t.longueur, texte.size()))
        return issue; // the text names more than that date: "le 3 ou le 5 nivôse an III"
    out.resize(avant);
    out += t.reponse;
    if (jours && t.jours)
        *jours = t.jours;
    return t.issue; // never Illisible: a finding names a date
}

} // namespace calendar
