#include "document/read_text.h"

#include <vector>

#include "document/date_reading.h"
#include "document/finder.h"

namespace calendar {

Issue RepondreTexte(std::string_view texte, Format format, std::string& out) {
    std::string lue;
    const Issue issue = RepondreDate(texte, format, lue);
    if (issue == Issue::Convertie || !lue.starts_with(kLecture)) {
        out += lue;
        return issue;
    }
    std::vector<Trouvaille> trouvailles;
    Chercheur chercheur(format, [&trouvailles](Trouvaille&& t) {
        if (trouvailles.size() < 2)
            trouvailles.push_back(std::move(t));
    });
    chercheur.Ajouter(texte);
    chercheur.Finir();
    if (trouvailles.size() != 1) {
        out += lue;
        return issue;
    }
    out += trouvailles[0].reponse;
    return trouvailles[0].etat == Etat::Converti ? Issue::Convertie : Issue::Refusee;
}

} // namespace calendar
