#include "trouvailles.h"

#include <functional>
#include <stdexcept>

using namespace calendar;

void Trouvailles::Ajouter(Trouvaille&& t) {
    if (Entieres())
        throw std::logic_error("trouvailles");
    if (t.longueur > UINT32_MAX || t.texte.size() > UINT32_MAX)
        throw std::length_error("trouvaille");
    Rangee r{};
    r.ligne = t.ligne;
    r.colonne = t.colonne;
    r.debut = t.debut;
    r.anneeDe = t.anneeDe ? *t.anneeDe : kSans;
    r.texte = textes_.size();
    r.longueur = static_cast<std::uint32_t>(t.longueur);
    r.tailleTexte = static_cast<std::uint32_t>(t.texte.size());
    textes_ += t.texte;
    r.reponse = Mot(std::move(t.reponse));
    r.ou = Mot(std::move(t.ou));
    if (t.jours) {
        const auto [k, nouveau] =
            indexJours_.try_emplace(*t.jours, static_cast<std::uint32_t>(jours_.size() + 1));
        if (nouveau)
            jours_.push_back(*t.jours);
        r.jours = k->second;
    }
    r.qualificatif = t.qualificatif;
    r.issue = t.issue;
    r.avecEquivalent = t.avecEquivalent;
    r.entete = t.entete;
    rangees_.push_back(r);
}

void Trouvailles::Prevoir(std::size_t n) {
    if (n <= rangees_.size())
        return;
    if (!rangees_.empty())
        textes_.reserve(textes_.size() / rangees_.size() * n);
    rangees_.reserve(n);
}

Trouvaille Trouvailles::operator[](std::size_t i) const {
    if (Entieres())
        return entieres_[i];
    const Rangee& r = rangees_[i];
    Trouvaille t;
    t.ligne = r.ligne;
    t.colonne = r.colonne;
    t.debut = r.debut;
    t.longueur = r.longueur;
    t.texte = textes_.substr(r.texte, r.tailleTexte);
    t.reponse = mots_[r.reponse];
    t.jours = Jours(i);
    t.qualificatif = r.qualificatif;
    t.issue = r.issue;
    t.avecEquivalent = r.avecEquivalent;
    t.entete = r.entete;
    t.ou = mots_[r.ou];
    if (r.anneeDe != kSans)
        t.anneeDe = r.anneeDe;
    return t;
}

std::pair<int, int> Trouvailles::Place(std::size_t i) const {
    if (Entieres())
        return {entieres_[i].ligne, entieres_[i].colonne};
    return {rangees_[i].ligne, rangees_[i].colonne};
}

Issue Trouvailles::IssueDe(std::size_t i) const {
    return Entieres() ? entieres_[i].issue : rangees_[i].issue;
}

std::string_view Trouvailles::Texte(std::size_t i) const {
    if (Entieres())
        return entieres_[i].texte;
    return std::string_view(textes_).substr(rangees_[i].texte, rangees_[i].tailleTexte);
}

std::string_view Trouvailles::Ou(std::size_t i) const {
    return Entieres() ? std::string_view(entieres_[i].ou) : mots_[rangees_[i].ou];
}

std::size_t Trouvailles::Debut(std::size_t i) const {
    return Entieres() ? entieres_[i].debut : rangees_[i].debut;
}

std::size_t Trouvailles::Longueur(std::size_t i) const {
    return Entieres() ? entieres_[i].longueur : rangees_[i].longueur;
}

std::optional<Plage> Trouvailles::Jours(std::size_t i) const {
    if (Entieres())
        return entieres_[i].jours;
    const std::uint32_t k = rangees_[i].jours;
    return k == 0 ? std::nullopt : std::optional<Plage>(jours_[k - 1]);
}

std::uint32_t Trouvailles::Mot(std::string&& s) {
    if (const auto k = indexMots_.find(s); k != indexMots_.end())
        return k->second;
    if (mots_.size() >= UINT32_MAX)
        throw std::length_error("trouvailles");
    const auto k = static_cast<std::uint32_t>(mots_.size());
    mots_.push_back(std::move(s));
    indexMots_.emplace(mots_.back(), k);
    return k;
}

std::size_t Trouvailles::HachePlage::operator()(const Plage& p) const {
    std::size_t h = 0;
    for (const Jour& j : {p.premier, p.dernier})
        for (int v : {j.rep.jour, j.rep.mois, j.rep.an, j.greg.jour, j.greg.mois, j.greg.an,
                      static_cast<int>(j.donne)})
            h = h * 131 + std::hash<int>{}(v);
    return h;
}
