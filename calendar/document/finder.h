#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "document/context_year.h"
#include "document/finding.h"
#include "records/format.h"

namespace calendar {

namespace recherche {
struct Element;
struct Trouve;
class JetonsPartages;
} // namespace recherche

// Finds the dates of a running UTF-8 text, given block by block, in time linear in the text
// and memory bounded by the largest block: each date found is reported as soon as the text
// after it can no longer change it, in the text's order.
class Chercheur {
public:
    using Rapport = std::function<void(Trouvaille&&)>;

    Chercheur(Format format, Rapport rapport);
    ~Chercheur();

    // The next bytes of the text, cut anywhere, even inside a character.
    void Ajouter(std::string_view bloc);
    // The end of the text: what is left is searched through.
    void Finir();

private:
    void Chercher(bool fin);
    void Signaler(std::size_t debut, std::size_t fin, Trouvaille&& trouvaille);
    void Compter(std::size_t jusque);
    bool Entete(std::size_t fin, const Plage& jours) const;
    bool LigneDeTitre(std::size_t fin) const;
    void Lister(recherche::Trouve& trouve);
    std::optional<std::size_t> AnneeDe(const recherche::Trouve& trouve) const;
    bool Suite(const recherche::Trouve& trouve) const;
    std::optional<DateDite> Lire(const recherche::Trouve& trouve,
                                 const recherche::Element& e) const;
    void Etendre(recherche::Trouve& trouve, std::size_t debut, const DateDite& premier) const;

    Format format_;
    Rapport rapport_;
    std::string texte_;      // the text not yet left behind, from byte base_ of the whole
    std::size_t base_ = 0;   // of the whole text
    std::size_t vu_ = 0;     // of the whole text: every date that starts before has been tried
    std::size_t libre_ = 0;  // of the whole text: the end of the last date found
    std::size_t compte_ = 0; // of the whole text: where ligne_ and colonne_ are counted to
    int ligne_ = 1;
    int colonne_ = 1;
    // the last dated finding and the last heading, which a day written without its year may
    // take it from
    std::optional<contexte::Reference> derniere_, entete_;
    bool moisNomme_ = false;    // a month's name has stood since the last date found
    bool titreDepasse_ = false; // a date after the heading's day has been found under it
    // the tokens around the words tried, which their findings are read from
    std::unique_ptr<recherche::JetonsPartages> jetons_;
};

} // namespace calendar
