#include "document/read_text.h"

#include <vector>

#include "document/date_reading.h"
#include "document/finder.h"
#include "read_request.h" // kLecture

Statut RepondreTexte(std::string_view texte, Format format, std::string& out) {
    std::string lue;
    const Statut statut = RepondreDate(texte, format, lue);
    if (statut == kConverti || !lue.starts_with(kLecture)) {
        out += lue;
        return statut;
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
        return statut;
    }
    out += trouvailles[0].reponse;
    return trouvailles[0].etat == Etat::Converti ? kConverti : kRefuse;
}
