#include "document/text_document.h"

#include <algorithm>

#include "document/date_reading.h"
#include "document/finder.h"
#include "text/codage.h"
#include "text/fichier_texte.h"
#include "text/text.h"

namespace calendar {

namespace {

// A long text is searched through in blocks of this size, progress reported after each.
constexpr std::size_t kBloc = 1 << 20;

// The day as it was given, in its own calendar.
DateLue CommeDonne(const Jour& jour) {
    if (jour.donne == Calendrier::Republicain)
        return {jour.donne, jour.rep.jour, jour.rep.mois, jour.rep.an};
    return {jour.donne, jour.greg.jour, jour.greg.mois, jour.greg.an};
}

// Findings foreseen at most: a first block dense with dates before a long text without any must
// not ask for more than a machine (or a browser's memory) holds.
constexpr std::size_t kPrevus = std::size_t(1) << 21;

} // namespace

// Foreseen so, a text dense with dates is not held about twice over each time its findings'
// vector grows.
std::size_t TrouvaillesPrevues(std::size_t trouvees, std::size_t lus, std::size_t total) {
    return std::min(kPrevus, trouvees / 8 * 9 * (total / lus + 1));
}

namespace {

void Prevoir(std::vector<Trouvaille>& trouvailles, std::size_t lus, std::size_t total) {
    trouvailles.reserve(TrouvaillesPrevues(trouvailles.size(), lus, total));
}

} // namespace

TexteLu TrouverDansTexte(std::string_view octets, Format format, const Progression& progression) {
    TexteLu lu;
    bool prevu = false;
    lu.utf8 = TrouverDansTexte(
        octets, format, [&lu](Trouvaille&& t) { lu.trouvailles.push_back(std::move(t)); },
        [&](std::size_t fait, std::size_t total) {
            if (!prevu && fait < total)
                Prevoir(lu.trouvailles, fait, total);
            prevu = true;
            return !progression || progression(fait, total);
        });
    return lu;
}

std::string TrouverDansTexte(std::string_view octets, Format format,
                             const std::function<void(Trouvaille&&)>& rapport,
                             const Progression& progression) {
    const Codage codage = CodageDe(octets);
    std::string utf8 = EnUtf8(octets.substr(Marque(octets, codage)), codage);
    Chercheur chercheur(format, rapport);
    const std::string_view texte = utf8;
    for (std::size_t fait = 0; fait < texte.size();) {
        const std::size_t bloc = std::min(kBloc, texte.size() - fait);
        chercheur.Ajouter(texte.substr(fait, bloc));
        fait += bloc;
        if (progression && !progression(fait, texte.size()))
            return utf8;
    }
    chercheur.Finir();
    return utf8;
}

std::string AnnoterTexte(std::string_view octets, Format format, bool* refus,
                         const Progression& progression) {
    std::string out;
    out.reserve(octets.size() + octets.size() / 16);
    EcrireTexteAnnote(
        octets, format,
        [&out](std::string_view o) {
            out.append(o);
            return true;
        },
        refus, progression);
    return out;
}

bool EcrireTexteAnnote(std::string_view octets, Format format, const EcrireOctets& ecrire,
                       bool* refus, const Progression& progression) {
    const Codage codage = CodageDe(octets);
    const std::size_t marque = Marque(octets, codage);
    const bool decode = codage != Codage::Utf8 && codage != Codage::Utf8Bom;
    std::string out; // the copy not yet written, under a block
    bool ecrit = true;
    const auto vider = [&] {
        ecrit = ecrit && ecrire(out);
        out.clear();
    };
    const auto copier = [&](std::string_view o) {
        if (o.size() >= kBloc) { // a long run without a date goes out as it is
            vider();
            ecrit = ecrit && ecrire(o);
            return;
        }
        out.append(o);
        if (out.size() >= kBloc)
            vider();
    };
    std::size_t copie = 0;      // in `octets`, what is copied
    std::size_t avant = 0;      // in the UTF-8 text, where `place` stands
    std::size_t place = marque; // in `octets`, where `avant` stands
    std::string utf8;           // decoded: the UTF-8 text of the block read, and before it...
    std::size_t pris = 0;       // ...from this offset of `utf8`, where `avant` stands
    LectureEnUtf8 lecture(codage);
    Chercheur chercheur(format, [&](Trouvaille&& t) {
        if (refus && t.issue != Issue::Convertie)
            *refus = true;
        if (t.avecEquivalent && t.issue == Issue::Convertie)
            return; // the text gives the answer already
        const std::size_t fin = t.debut + t.longueur;
        std::size_t jusque = marque + fin;
        if (decode) {
            jusque = place + TailleEn(std::string_view(utf8).substr(pris, fin - avant), codage);
            pris += fin - avant;
        }
        copier(octets.substr(copie, jusque - copie));
        copier(EnCodage(" [" + t.reponse + "]", codage));
        copie = place = jusque;
        avant = fin;
    });
    for (std::size_t fait = marque; fait < octets.size() && ecrit;) {
        const std::string_view bloc = octets.substr(fait, kBloc);
        if (decode) {
            utf8.erase(0, pris); // what is copied already
            pris = 0;
            const std::string_view enUtf8 = lecture.Ajouter(bloc);
            utf8 += enUtf8;
            chercheur.Ajouter(enUtf8);
        } else {
            chercheur.Ajouter(bloc);
        }
        fait += bloc.size();
        if (progression && !progression(fait, octets.size())) {
            copier(octets.substr(copie));
            vider();
            return ecrit;
        }
    }
    if (ecrit)
        chercheur.Finir();
    copier(octets.substr(copie));
    vider();
    return ecrit;
}

std::optional<DateLue> JourCite(std::string_view ligne) {
    if (auto jour = JourEntierDit(ligne))
        return jour;
    std::vector<Trouvaille> trouvailles;
    Chercheur chercheur(Format::Court,
                        [&trouvailles](Trouvaille&& t) { trouvailles.push_back(std::move(t)); });
    chercheur.Ajouter(ligne);
    chercheur.Finir();
    if (trouvailles.size() != 1)
        return std::nullopt;
    const Trouvaille& t = trouvailles[0];
    if (t.issue != Issue::Convertie || !t.jours || t.jours->premier != t.jours->dernier ||
        t.qualificatif != Qualificatif::Aucun)
        return std::nullopt;
    return CommeDonne(t.jours->premier);
}

} // namespace calendar
