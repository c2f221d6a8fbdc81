#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "document/finding.h"

// A document's findings as the window holds them, tight enough for a text with a date on every
// line: their texts side by side in one string, each answer, "Où" and set of days held once
// for all the findings that share it. Each finding is given back whole, as it was found.
// Findings a reader hands over all at once in a vector are kept in it: copied beside it, they
// would be held twice over for a while.
class Trouvailles {
public:
    Trouvailles() = default;
    explicit Trouvailles(std::vector<calendar::Trouvaille>&& trouvailles)
        : entieres_(std::move(trouvailles)) {}
    // Moved only: the index of the answers held looks into the strings that hold them.
    Trouvailles(Trouvailles&&) = default;
    Trouvailles& operator=(Trouvailles&&) = default;
    Trouvailles(const Trouvailles&) = delete;
    Trouvailles& operator=(const Trouvailles&) = delete;

    // Held tight, as each is found; none handed over in a vector.
    void Ajouter(calendar::Trouvaille&& t);
    // Room for `n` findings in all, their texts judged from those held.
    void Prevoir(std::size_t n);

    std::size_t size() const { return Entieres() ? entieres_.size() : rangees_.size(); }
    bool empty() const { return size() == 0; }
    calendar::Trouvaille operator[](std::size_t i) const;

    // The parts a list sorts, counts and marks by, without building the finding.
    std::pair<int, int> Place(std::size_t i) const; // line and column
    calendar::Issue IssueDe(std::size_t i) const;
    std::optional<calendar::Plage> Jours(std::size_t i) const;
    std::string_view Texte(std::size_t i) const;
    std::string_view Ou(std::size_t i) const;
    std::size_t Debut(std::size_t i) const;
    std::size_t Longueur(std::size_t i) const;

private:
    static constexpr std::size_t kSans = std::size_t(-1); // no year taken from another finding

    struct Rangee {
        int ligne, colonne;
        std::size_t debut;
        std::size_t anneeDe; // kSans for none
        std::size_t texte;   // in textes_
        std::uint32_t longueur, tailleTexte;
        std::uint32_t reponse, ou; // in mots_
        std::uint32_t jours;       // 1.. in jours_; 0 for none
        calendar::Qualificatif qualificatif;
        calendar::Issue issue;
        bool avecEquivalent, entete;
    };

    struct HachePlage {
        std::size_t operator()(const calendar::Plage& p) const;
    };

    bool Entieres() const { return !entieres_.empty(); }
    std::uint32_t Mot(std::string&& s);

    std::vector<calendar::Trouvaille> entieres_; // handed over in a vector

    std::vector<Rangee> rangees_;
    std::string textes_;
    std::deque<std::string> mots_; // answers and places, each once
    std::unordered_map<std::string_view, std::uint32_t> indexMots_;
    std::vector<calendar::Plage> jours_;
    std::unordered_map<calendar::Plage, std::uint32_t, HachePlage> indexJours_;
};
