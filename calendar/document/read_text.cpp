#include "document/read_text.h"

#include <vector>

#include "document/date_reading.h"
#include "document/finder.h"

namespace calendar {

Issue RepondreTexte(std::string_view texte, Format format, std::string& out,
                    std::optional<Plage>* jours) {
    const std::size_t avant = out.size();
    const Issue issue = RepondreDate(texte, format, out, jours);
    if (issue == Issue::Convertie || std::string_view(out).substr(avant).rfind(kLecture, 0) != 0)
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
    out.resize(avant);
    out += trouvailles[0].reponse;
    if (jours && trouvailles[0].jours)
        *jours = trouvailles[0].jours;
    return trouvailles[0].etat == Etat::Converti ? Issue::Convertie : Issue::Refusee;
}

} // namespace calendar
