#include <algorithm>

#include "tei/reading.h"
#include "tei/start_tag.h"

// The changes a copy gets: the attributes of the dating elements, the dates given a <date>, the
// header's calendar.
namespace calendar::tei {

// The bytes of an encoding of two bytes a character cut to one, their ASCII ones kept.
std::string Etroit(std::string_view octets, Codage codage) {
    if (codage != Codage::Utf16Le && codage != Codage::Utf16Be)
        return std::string(octets);
    std::string etroit;
    for (std::size_t i = codage == Codage::Utf16Le ? 0 : 1; i < octets.size(); i += 2)
        etroit += octets[i];
    return etroit;
}

std::string LectureTei::Attributs(const std::vector<std::pair<std::string, std::string>>& voulus,
                                  char guillemet) const {
    std::string texte;
    for (const auto& [nom, valeur] : voulus)
        texte += ' ' + nom + '=' + guillemet + valeur + guillemet;
    return texte;
}

// The attributes an element holding one Republican date lacks, and with --corriger, the ones
// that disagree with it replaced.
void LectureTei::Attribuer(const Element& e) {
    if (e.trouvees != 1 || !e.jours)
        return;
    const std::uint64_t u = Largeur(codage_);
    const auto balise =
        LireBalise(Etroit(copie_->Octets(e.balise.octet, e.balise.taille), codage_));
    if (!balise)
        return;
    const auto voulus = AttributsVoulus(*e.jours);
    const auto voulu = [&voulus](std::string_view nom) {
        return std::find_if(voulus.begin(), voulus.end(),
                            [nom](const auto& v) { return v.first == nom; });
    };
    const std::vector<std::string> faux =
        options_.corriger ? e.datation.Desaccords(*e.jours) : std::vector<std::string>{};
    std::vector<std::string> presents;
    for (const AttributBrut& a : balise->attributs) {
        if (std::find(faux.begin(), faux.end(), a.nom) == faux.end()) {
            presents.push_back(a.nom);
        } else if (const auto v = voulu(a.nom); v != voulus.end()) {
            copie_->Changer(e.balise.octet + a.valeur * u, (a.fin - a.valeur) * u, v->second);
            presents.push_back(a.nom);
        } else {
            copie_->Changer(e.balise.octet + a.debut * u, (a.fin + 1 - a.debut) * u, "");
        }
    }
    const auto present = [&presents](std::string_view nom) {
        return std::find(presents.begin(), presents.end(), nom) != presents.end();
    };
    const bool w3c = std::any_of(kW3c.begin(), kW3c.end(), present);
    const bool custom = !present("when-custom") && e.datation.Republicaine();
    std::vector<std::pair<std::string, std::string>> ajouts;
    for (const auto& v : voulus) {
        const bool date = Parmi(kW3c, v.first);
        if ((date && !w3c) || (!date && custom && !present(v.first)))
            ajouts.push_back(v);
    }
    copie_->Changer(e.balise.octet + balise->suite * u, 0, Attributs(ajouts, balise->guillemet));
}

// An untagged date in a <date> of its own, when its bytes are text alone.
void LectureTei::Baliser(const Trouvaille& t, const Plage& jours) {
    if (carte_.EnCdata(t.debut))
        return;
    const std::uint64_t debut = carte_.Ou(t.debut);
    const std::uint64_t fin = carte_.Apres(t.debut + t.longueur);
    const std::string_view octets = copie_->Octets(debut, fin - debut);
    if (octets.size() != fin - debut || Etroit(octets, codage_).find('<') != std::string::npos)
        return;
    const std::string nom = prefixe_ + "date";
    copie_->Changer(debut, 0, '<' + nom + Attributs(AttributsVoulus(jours), '"') + '>');
    copie_->Changer(fin, 0, "</" + nom + '>');
}

void LectureTei::EnteteDebut(std::string_view local, std::span<const Attribut> attributs,
                             const Lieu& lieu) {
    if (local == "teiHeader" && !entete_ && !declare_) {
        entete_ = chemin_.size() + 1;
        return;
    }
    if (!entete_)
        return;
    if (chemin_.size() == entete_ && !profil_ && (local == "xenoData" || local == "revisionDesc"))
        Declarer(Manque::Profil, {std::string(local), lieu, false, false}, lieu);
    profil_ = profil_ || local == "profileDesc";
    description_ = description_ || local == "calendarDesc";
    for (const Attribut& a : attributs)
        calendrier_ = calendrier_ || (local == "calendar" && a.nom == std::string_view("xml:id") &&
                                      a.valeur == kIdCalendrier);
}

void LectureTei::EnteteFin(const Ouvert& o, const Lieu& lieu) {
    if (!entete_ || declare_)
        return;
    if (o.local == "calendarDesc" && !calendrier_)
        Declarer(Manque::Calendrier, o, lieu);
    else if (o.local == "profileDesc" && !description_)
        Declarer(Manque::Description, o, lieu);
    else if (o.local == "teiHeader" && !profil_)
        Declarer(Manque::Profil, o, lieu);
    if (o.local == "teiHeader")
        entete_ = 0;
}

// The header elements that are missing, before the tag at `fin`: the end tag of `o`, or the
// start tag of the element they must come before. An empty `o` is opened and closed about them.
void LectureTei::Declarer(Manque manque, const Ouvert& o, const Lieu& fin) {
    declare_ = true;
    if (!copie_)
        return;
    const std::string xml = Declaration(manque, prefixe_);
    const std::uint64_t u = Largeur(codage_);
    if (fin.taille == 0) { // <profileDesc/>: its "/" out, then the elements and its end tag
        const std::uint64_t apres = o.balise.octet + o.balise.taille;
        copie_->Changer(apres - 2 * u, u, "");
        copie_->Changer(apres, 0, xml + "</" + prefixe_ + o.local + '>');
        return;
    }
    // Its own line, indented as the tag it comes before, when that tag starts its line.
    std::uint64_t debut = fin.octet;
    std::string avant;
    while (debut >= u && avant.size() < 256) {
        const std::string c = Etroit(copie_->Octets(debut - u, u), codage_);
        if (c != " " && c != "\t")
            break;
        avant.insert(0, c);
        debut -= u;
    }
    const std::string c = debut >= u ? Etroit(copie_->Octets(debut - u, u), codage_) : "";
    const bool ligne = !avant.empty() && c == "\n";
    copie_->Changer(fin.octet, 0, ligne ? xml + finDeLigne_ + avant : xml);
}

} // namespace calendar::tei
