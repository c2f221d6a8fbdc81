#include "tei/tei_document.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <unordered_map>
#include <vector>

#include "document/finder.h"
#include "tei/calendar_desc.h"
#include "tei/copy.h"
#include "tei/dating.h"
#include "tei/line_count.h"
#include "tei/start_tag.h"
#include "tei/text_map.h"
#include "tei/xml_reader.h"

namespace calendar {

namespace {

using namespace tei;

constexpr std::size_t kBloc = 64 * 1024;
// The text a date found may still start in lies within this many bytes of the text's end: the
// finder keeps far less than this of it, besides the kPortion it may not have been given.
constexpr std::uint64_t kRetard = 256 * 1024;
constexpr std::size_t kPortion = 32 * 1024; // of the text given the finder at once
constexpr std::uint64_t kOuvert = std::numeric_limits<std::uint64_t>::max();

// Elements within a line of text, whose tags part no words. Each list sorted.
constexpr std::array<std::string_view, 36> kEnLigne = {
    "abbr",    "add",   "am",       "c",         "choice",  "corr", "date",    "del",      "emph",
    "ex",      "expan", "foreign",  "forename",  "g",       "hi",   "measure", "name",     "num",
    "orgName", "orig",  "persName", "placeName", "q",       "ref",  "reg",     "roleName", "rs",
    "seg",     "sic",   "subst",    "supplied",  "surname", "term", "time",    "unclear",  "w"};

// Elements that date what they hold, with or without their attributes.
constexpr std::array<std::string_view, 9> kDatants = {
    "birth", "creation", "date", "death", "docDate", "event", "floruit", "origDate", "time"};

constexpr std::array<std::string_view, 5> kW3c = {"from", "notAfter", "notBefore", "to", "when"};
static_assert(std::is_sorted(kEnLigne.begin(), kEnLigne.end()) &&
              std::is_sorted(kDatants.begin(), kDatants.end()) &&
              std::is_sorted(kW3c.begin(), kW3c.end()));

template <std::size_t N>
bool Parmi(const std::array<std::string_view, N>& noms, std::string_view nom) {
    return std::binary_search(noms.begin(), noms.end(), nom);
}

std::string_view Local(std::string_view nom) {
    const std::size_t deux = nom.find(':');
    return deux == std::string_view::npos ? nom : nom.substr(deux + 1);
}

// What an element's name says of it.
struct Sorte {
    bool enLigne; // within a line: its tags part no words
    bool saut;    // lb, pb or cb: parts words unless break="no"
    bool datant;  // dates what it holds
};

Sorte SorteDe(std::string_view local) {
    return {Parmi(kEnLigne, local), local == "lb" || local == "pb" || local == "cb",
            Parmi(kDatants, local)};
}

// A name may be a dating attribute's: a cheap test first, as most are not.
bool AttributDeDate(std::string_view nom) {
    return !nom.empty() && std::string_view("wnft").find(nom[0]) != std::string_view::npos &&
           (Parmi(kW3c, nom) || nom == "when-custom");
}

// The bytes of an encoding of two bytes a character cut to one, their ASCII ones kept.
std::string Etroit(std::string_view octets, Encodage encodage) {
    if (encodage != Encodage::Utf16Le && encodage != Encodage::Utf16Be)
        return std::string(octets);
    std::string etroit;
    for (std::size_t i = encodage == Encodage::Utf16Le ? 0 : 1; i < octets.size(); i += 2)
        etroit += octets[i];
    return etroit;
}

// The file's line end, as its first line ends, once `debut`, its first bytes, hold it; in UTF-16
// too, whose "\r" is a byte or two before.
std::optional<std::string> FinDeLigne(std::string_view debut) {
    const std::size_t nl = debut.find('\n');
    if (nl == std::string_view::npos)
        return std::nullopt;
    const bool crlf = nl > 0 && (debut[nl - 1] == '\r' ||
                                 (nl > 1 && debut[nl - 1] == '\0' && debut[nl - 2] == '\r'));
    return crlf ? "\r\n" : "\n";
}

std::uint64_t Unite(Encodage encodage) {
    return encodage == Encodage::Utf16Le || encodage == Encodage::Utf16Be ? 2 : 1;
}

// A dating element not yet left behind.
struct Element {
    Datation datation;
    Lieu balise;                      // its start tag
    std::uint64_t texteDebut;         // of the text
    std::uint64_t texteFin = kOuvert; // of the text, once closed
    int trouvees = 0;                 // the dates found in it
    std::optional<Plage> jours;       // of the first
};

// An element open where the reading is.
struct Ouvert {
    std::string local;
    Lieu balise;
    bool datant;
    bool enLigne;
};

class LectureTei : public Ecouteur {
public:
    LectureTei(Format format, OptionsTei options, const RapportTei& rapport,
               const EcrireOctets* ecrire)
        : options_(options), rapport_(rapport), carte_(Encodage::Utf8),
          chercheur_(format, [this](Trouvaille&& t) { Trouve(std::move(t)); }), xml_(*this) {
        if (ecrire)
            copie_.emplace(*ecrire);
    }

    std::optional<ErreurTei> Lire(const LireOctets& lire);

    void Debut(std::string_view nom, std::span<const Attribut> attributs,
               const Lieu& lieu) override;
    void Fin(std::string_view nom, const Lieu& lieu) override;
    void Texte(std::string_view utf8, const Lieu& lieu, bool brut) override;
    void Cdata(bool debut) override { cdata_ = debut; }

private:
    void Trouve(Trouvaille&& t);
    Element* Contenant(std::uint64_t texte);
    void Blanc(const Lieu& lieu);
    void Nourrir(std::string_view texte);
    Sorte SorteDu(std::string_view local);
    void Avancer(bool fin);
    void Attribuer(const Element& e);
    void Baliser(const Trouvaille& t, const Plage& jours);
    std::string Attributs(const std::vector<std::pair<std::string, std::string>>& voulus,
                          char guillemet) const;
    void EnteteDebut(std::string_view local, std::span<const Attribut> attributs, const Lieu& lieu);
    void EnteteFin(const Ouvert& o, const Lieu& lieu);
    void Declarer(Manque manque, const Ouvert& o, const Lieu& fin);

    OptionsTei options_;
    const RapportTei& rapport_;
    Carte carte_;
    Lignes lignes_;
    Chercheur chercheur_;
    LecteurXml xml_;
    std::optional<Copie> copie_;
    Encodage encodage_ = Encodage::Utf8;
    std::map<std::uint64_t, Element> elements_; // by the order they opened in
    std::uint64_t prochain_ = 0;
    std::vector<Ouvert> chemin_;
    std::vector<std::uint64_t> datants_; // the open dating elements
    std::string prefixe_;                // the root's: "" or "tei:"
    std::string finDeLigne_ = "\n";
    std::uint64_t consomme_ = 0; // of the file: every event before has been reported
    std::string attente_;        // text the finder has yet to be given
    std::unordered_map<std::string, Sorte> sortes_; // of the names met, a few hundred at most
    std::string cle_;
    bool cdata_ = false;
    bool racine_ = false; // the root element has started: the encoding is known
    bool blanc_ = true;   // the text so far ends in a blank
    // The header: where teiHeader is open, what it holds.
    std::size_t entete_ = 0; // its depth + 1; 0 outside it
    bool profil_ = false, description_ = false, calendrier_ = false, declare_ = false;
};

std::optional<ErreurTei> LectureTei::Lire(const LireOctets& lire) {
    std::string tampon(kBloc, '\0');
    std::string debut; // the file's first bytes, until its first line end
    bool connue = false; // the line end
    for (;;) {
        const std::size_t n = lire(tampon.data(), tampon.size());
        const std::string_view bloc(tampon.data(), n);
        if (copie_)
            copie_->Ajouter(bloc);
        lignes_.Ajouter(bloc);
        if (!connue) {
            debut.append(bloc);
            if (const auto fin = FinDeLigne(debut)) {
                finDeLigne_ = *fin;
                connue = true;
                debut.clear();
            }
        }
        if (!xml_.Lire(bloc, n == 0))
            return ErreurTei{xml_.Erreur()->ligne, xml_.Erreur()->raison};
        if (n == 0)
            break;
        Avancer(false);
        if (copie_ && copie_->Echec())
            return std::nullopt;
    }
    chercheur_.Ajouter(attente_);
    chercheur_.Finir();
    Avancer(true);
    return std::nullopt;
}

void LectureTei::Blanc(const Lieu& lieu) {
    if (blanc_)
        return;
    carte_.Blanc(lieu);
    Nourrir(" ");
    blanc_ = true;
}

Sorte LectureTei::SorteDu(std::string_view local) {
    cle_.assign(local);
    if (const auto s = sortes_.find(cle_); s != sortes_.end())
        return s->second;
    const Sorte sorte = SorteDe(local);
    if (sortes_.size() < 512)
        sortes_.emplace(cle_, sorte);
    return sorte;
}

// The finder reads the text in blocks of some size, not in the small pieces expat gives.
void LectureTei::Nourrir(std::string_view texte) {
    attente_.append(texte);
    if (attente_.size() >= kPortion) {
        chercheur_.Ajouter(attente_);
        attente_.clear();
    }
}

void LectureTei::Debut(std::string_view nom, std::span<const Attribut> attributs,
                       const Lieu& lieu) {
    if (chemin_.empty()) {
        racine_ = true;
        encodage_ = xml_.Codage();
        carte_.Encoder(encodage_);
        lignes_.Encoder(encodage_);
        if (copie_)
            copie_->Encoder(encodage_);
        prefixe_ = std::string(nom.substr(0, nom.size() - Local(nom).size()));
    }
    consomme_ = lieu.octet + lieu.taille;
    const std::string_view local = Local(nom);
    const Sorte sorte = SorteDu(local);
    const bool enLigne = sorte.saut ? std::any_of(attributs.begin(), attributs.end(),
                                                  [](const Attribut& a) {
                                                      return a.nom == std::string_view("break") &&
                                                             a.valeur == std::string_view("no");
                                                  })
                                    : sorte.enLigne;
    if (!enLigne)
        Blanc(lieu);
    EnteteDebut(local, attributs, lieu);
    const bool date = std::any_of(attributs.begin(), attributs.end(),
                                  [](const Attribut& a) { return AttributDeDate(a.nom); });
    std::optional<Datation> datation;
    if (date || sorte.datant)
        datation.emplace(attributs);
    const bool datant = datation && (sorte.datant || datation->Datee());
    chemin_.push_back({std::string(local), lieu, datant, enLigne});
    if (datant) {
        elements_.emplace(prochain_, Element{std::move(*datation), lieu, carte_.Taille(), kOuvert,
                                             0, std::nullopt});
        datants_.push_back(prochain_++);
    }
}

void LectureTei::Fin(std::string_view, const Lieu& lieu) {
    consomme_ = std::max(consomme_, lieu.octet + lieu.taille);
    const Ouvert o = std::move(chemin_.back());
    chemin_.pop_back();
    if (o.datant) {
        elements_.at(datants_.back()).texteFin = carte_.Taille();
        datants_.pop_back();
    }
    EnteteFin(o, lieu);
    if (!o.enLigne)
        Blanc(lieu);
}

void LectureTei::Texte(std::string_view utf8, const Lieu& lieu, bool brut) {
    consomme_ = lieu.octet + lieu.taille;
    carte_.Ajouter(utf8, lieu, brut, cdata_);
    Nourrir(utf8);
    const char c = utf8.back();
    blanc_ = c == ' ' || c == '\n' || c == '\t';
}

Element* LectureTei::Contenant(std::uint64_t texte) {
    Element* contenant = nullptr;
    for (auto& [id, e] : elements_)
        if (e.texteDebut <= texte && texte < e.texteFin)
            contenant = &e;
    return contenant;
}

void LectureTei::Trouve(Trouvaille&& t) {
    const std::optional<Plage> jours = t.etat == Etat::Converti ? t.jours : std::nullopt;
    if (jours && jours->premier.donne != Calendrier::Republicain && !t.avecEquivalent)
        return;
    const auto [ligne, colonne] = lignes_.Ou(carte_.Ou(t.debut));
    t.ligne = static_cast<int>(ligne);
    t.colonne = static_cast<int>(colonne);
    Element* e = Contenant(t.debut);
    std::string etat = !jours ? t.reponse : e ? e->datation.Etat(*jours) : "Non balisée";
    if (e && ++e->trouvees == 1)
        e->jours = jours;
    if (!e && jours && copie_ && options_.baliser)
        Baliser(t, *jours);
    rapport_(TrouvailleTei{std::move(t), std::move(etat)});
}

// Every date that may still be found starts after the text's last kRetard bytes: the elements
// closed before them have all theirs, and the copy is written up to the first byte a change may
// still come to.
void LectureTei::Avancer(bool fin) {
    const std::uint64_t taille = carte_.Taille();
    const std::uint64_t sur = fin ? kOuvert : taille > kRetard ? taille - kRetard : 0;
    for (auto i = elements_.begin(); i != elements_.end();) {
        if (i->second.texteFin == kOuvert || i->second.texteFin > sur) {
            ++i;
            continue;
        }
        if (copie_)
            Attribuer(i->second);
        i = elements_.erase(i);
    }
    if (fin) {
        if (copie_)
            copie_->Finir();
        return;
    }
    carte_.Oublier(sur);
    if (racine_ && taille > 0)
        lignes_.Ou(std::min(consomme_, carte_.Ou(std::min(sur, taille - 1))));
    if (!copie_)
        return;
    std::uint64_t tenu = consomme_;
    if (!elements_.empty())
        tenu = std::min(tenu, elements_.begin()->second.balise.octet);
    if (options_.baliser && taille > 0)
        tenu = std::min(tenu, carte_.Ou(std::min(sur, taille - 1)));
    copie_->Ecrire(tenu);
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
    const std::uint64_t u = Unite(encodage_);
    const auto balise =
        LireBalise(Etroit(copie_->Octets(e.balise.octet, e.balise.taille), encodage_));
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
    if (octets.size() != fin - debut || Etroit(octets, encodage_).find('<') != std::string::npos)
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
    const std::uint64_t u = Unite(encodage_);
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
        const std::string c = Etroit(copie_->Octets(debut - u, u), encodage_);
        if (c != " " && c != "\t")
            break;
        avant.insert(0, c);
        debut -= u;
    }
    const std::string c = debut >= u ? Etroit(copie_->Octets(debut - u, u), encodage_) : "";
    const bool ligne = !avant.empty() && c == "\n";
    copie_->Changer(fin.octet, 0, ligne ? xml + finDeLigne_ + avant : xml);
}

} // namespace

std::optional<ErreurTei> ParcourirTei(const LireOctets& lire, Format format,
                                      const RapportTei& rapport) {
    LectureTei lecture(format, {}, rapport, nullptr);
    return lecture.Lire(lire);
}

std::optional<ErreurTei> AnnoterTei(const LireOctets& lire, const EcrireOctets& ecrire,
                                    OptionsTei options, const RapportTei& rapport) {
    LectureTei lecture(Format::Prose, options, rapport, &ecrire);
    return lecture.Lire(lire);
}

} // namespace calendar
