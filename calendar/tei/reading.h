#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "document/finder.h"
#include "tei/calendar_desc.h"
#include "tei/copy.h"
#include "tei/dating.h"
#include "tei/line_count.h"
#include "tei/tei_document.h"
#include "tei/text_map.h"
#include "tei/xml_reader.h"

// The reading of a TEI file behind tei_document.h: its text given the finder, each date found
// set in the dating element that holds it, and, for a copy, the changes those elements and the
// header get (annotation.cpp).
namespace calendar::tei {

inline constexpr std::uint64_t kOuvert = std::numeric_limits<std::uint64_t>::max();

// Whether `nom` is one of `noms`, sorted.
template <std::size_t N>
bool Parmi(const std::array<std::string_view, N>& noms, std::string_view nom) {
    return std::binary_search(noms.begin(), noms.end(), nom);
}

// Dating attributes, sorted.
inline constexpr std::array<std::string_view, 5> kW3c = {"from", "notAfter", "notBefore", "to",
                                                         "when"};

// What an element's name says of it.
struct Sorte {
    bool enLigne; // within a line: its tags part no words
    bool saut;    // lb, pb or cb: parts words unless break="no"
    bool datant;  // dates what it holds
};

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

// The bytes of an encoding of two bytes a character cut to one, their ASCII ones kept.
std::string Etroit(std::string_view octets, Codage codage);

class LectureTei : public Ecouteur {
public:
    LectureTei(Format format, OptionsTei options, const RapportTei& rapport,
               const EcrireOctets* ecrire)
        : options_(options), rapport_(rapport), carte_(Codage::Utf8),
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
    void Renumeroter(Trouvaille& t) const;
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
    // A finding that a day written without its year may take it from: its line in the text
    // the finder reads, and in the file.
    struct Source {
        std::uint64_t debut; // of the text
        int ligneDuTexte;
        std::uint64_t ligne;
        std::string texte;
    };
    std::optional<Source> derniere_, titre_; // the last dated finding, the last heading
    Codage codage_ = Codage::Utf8;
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

} // namespace calendar::tei
