#include "tei/tei_document.h"

#include <algorithm>

#include "document/context_year.h"
#include "tei/reading.h"

namespace calendar {

using namespace tei;

namespace {

constexpr std::size_t kBloc = 64 * 1024;
// The text a date found may still start in lies within this many bytes of the text's end: the
// finder keeps far less than this of it, besides the kPortion it may not have been given.
constexpr std::uint64_t kRetard = 96 * 1024;
constexpr std::size_t kPortion = 32 * 1024; // of the text given the finder at once

// Elements within a line of text, whose tags part no words. Each list sorted.
constexpr std::array<std::string_view, 36> kEnLigne = {
    "abbr",    "add",   "am",       "c",         "choice",  "corr", "date",    "del",      "emph",
    "ex",      "expan", "foreign",  "forename",  "g",       "hi",   "measure", "name",     "num",
    "orgName", "orig",  "persName", "placeName", "q",       "ref",  "reg",     "roleName", "rs",
    "seg",     "sic",   "subst",    "supplied",  "surname", "term", "time",    "unclear",  "w"};

// Elements that date what they hold, with or without their attributes.
constexpr std::array<std::string_view, 9> kDatants = {
    "birth", "creation", "date", "death", "docDate", "event", "floruit", "origDate", "time"};

static_assert(std::is_sorted(kEnLigne.begin(), kEnLigne.end()) &&
              std::is_sorted(kDatants.begin(), kDatants.end()) &&
              std::is_sorted(kW3c.begin(), kW3c.end()));

std::string_view Local(std::string_view nom) {
    const std::size_t deux = nom.find(':');
    return deux == std::string_view::npos ? nom : nom.substr(deux + 1);
}

Sorte SorteDe(std::string_view local) {
    return {Parmi(kEnLigne, local), local == "lb" || local == "pb" || local == "cb",
            Parmi(kDatants, local)};
}

// A name may be a dating attribute's: a cheap test first, as most are not.
bool AttributDeDate(std::string_view nom) {
    return !nom.empty() && std::string_view("wnft").find(nom[0]) != std::string_view::npos &&
           (Parmi(kW3c, nom) || nom == "when-custom");
}

// The file's line end, as its first line ends, once `debut`, the bytes read last, hold it; in
// UTF-16 too, whose "\r" is a byte or two before.
std::optional<std::string> FinDeLigne(std::string_view debut) {
    const std::size_t nl = debut.find('\n');
    if (nl == std::string_view::npos)
        return std::nullopt;
    const bool crlf = nl > 0 && (debut[nl - 1] == '\r' ||
                                 (nl > 1 && debut[nl - 1] == '\0' && debut[nl - 2] == '\r'));
    return crlf ? "\r\n" : "\n";
}

} // namespace

namespace tei {

std::optional<ErreurTei> LectureTei::Lire(const LireOctets& lire) {
    std::string tampon(kBloc, '\0');
    std::string debut;   // the last bytes read, until the first line end
    bool connue = false; // the line end
    for (;;) {
        const std::size_t n = lire(tampon.data(), tampon.size());
        const std::string_view bloc(tampon.data(), n);
        if (copie_)
            copie_->Ajouter(bloc);
        lignes_.Ajouter(bloc);
        if (!connue) {
            // The two bytes before the block may be a line end's first.
            debut = debut.substr(debut.size() > 2 ? debut.size() - 2 : 0).append(bloc);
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
        codage_ = xml_.CodageDuFichier();
        carte_.Encoder(codage_);
        lignes_.Encoder(codage_);
        if (copie_)
            copie_->Encoder(codage_);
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
        const auto e = elements_.find(datants_.back());
        e->second.texteFin = carte_.Taille();
        if (e->second.texteFin == e->second.texteDebut)
            elements_.erase(e); // no text, no date: nothing to wait for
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

// The last opened of the elements that hold the text's byte `texte`: the innermost.
Element* LectureTei::Contenant(std::uint64_t texte) {
    for (auto e = elements_.rbegin(); e != elements_.rend(); ++e)
        if (e->second.texteDebut <= texte && texte < e->second.texteFin)
            return &e->second;
    return nullptr;
}

void LectureTei::Trouve(Trouvaille&& t) {
    const auto [ligne, colonne] = lignes_.Ou(carte_.Ou(t.debut));
    const int ligneDuTexte = t.ligne;
    t.ligne = static_cast<int>(ligne);
    t.colonne = static_cast<int>(colonne);
    Renumeroter(t);
    if (t.jours) {
        derniere_ = Source{t.debut, ligneDuTexte, ligne, t.texte};
        if (t.entete)
            titre_ = derniere_;
    }
    const std::optional<Plage> jours = t.issue == Issue::Convertie ? t.jours : std::nullopt;
    if (jours && jours->premier.donne != Calendrier::Republicain && !t.avecEquivalent)
        return;
    Element* e = Contenant(t.debut);
    // A warning's days are a guess: no element's attributes are checked against them.
    std::string etat = jours ? (e ? e->datation.Etat(*jours) : "Non balisée")
                       : e || t.issue != Issue::Avertissement ? t.reponse
                                                              : "Non balisée";
    if (e && ++e->trouvees == 1)
        e->jours = jours;
    if (!e && jours && copie_ && options_.baliser)
        Baliser(t, *jours);
    const std::uint64_t octet = carte_.Ou(t.debut);
    const std::uint64_t fin = t.longueur > 0 ? carte_.Apres(t.debut + t.longueur) : octet;
    rapport_(TrouvailleTei{std::move(t), std::move(etat), octet, fin});
}

// A warning of a year taken from the text around names the line of the finding it was taken
// from in the text the finder reads, without the file's markup: it is given the file's.
void LectureTei::Renumeroter(Trouvaille& t) const {
    if (!t.anneeDe)
        return;
    for (const std::optional<Source>* source : {&derniere_, &titre_}) {
        if (!*source || (*source)->debut != *t.anneeDe)
            continue;
        const Source& s = **source;
        const std::string lu = contexte::AnneePrise(s.texte, s.ligneDuTexte);
        if (t.reponse.compare(0, lu.size(), lu) == 0)
            t.reponse = contexte::AnneePrise(s.texte, static_cast<int>(s.ligne)) +
                        t.reponse.substr(lu.size());
        return;
    }
}

// Every date that may still be found starts after the text's last kRetard bytes: the elements
// closed before them have all theirs, and the copy is written up to the first byte a change may
// still come to.
void LectureTei::Avancer(bool fin) {
    const std::uint64_t taille = carte_.Taille();
    const std::uint64_t sur = fin ? kOuvert : taille > kRetard ? taille - kRetard : 0;
    // By the order they opened in, so by where they start: none after one starting past `sur`.
    for (auto i = elements_.begin(); i != elements_.end() && i->second.texteDebut <= sur;) {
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
    if (racine_) // the lines are counted up to the first byte a date may still start at
        lignes_.Ou(taille > 0 ? std::min(consomme_, carte_.Ou(std::min(sur, taille - 1)))
                              : consomme_);
    if (!copie_)
        return;
    std::uint64_t tenu = consomme_;
    if (!elements_.empty())
        tenu = std::min(tenu, elements_.begin()->second.balise.octet);
    if (options_.baliser && taille > 0)
        tenu = std::min(tenu, carte_.Ou(std::min(sur, taille - 1)));
    copie_->Ecrire(tenu);
}

} // namespace tei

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
