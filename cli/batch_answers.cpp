#include "batch_answers.h"

#include <cstring>
#include <new>

#include "keyboard.h"

bool ReponsesGardees::Tient(const Place& p, std::string_view ligne, std::uint16_t signe) const {
    return p.signe == signe && p.ligne == ligne.size() + 1 &&
           std::memcmp(octets_.get() + p.debut, ligne.data(), ligne.size()) == 0;
}

inline void ReponsesGardees::Garder(std::size_t i, std::uint64_t hache, std::string_view ligne,
                                    std::string_view reponse, Statut statut) {
    if (++gardees_ > kGardees || occupes_ + ligne.size() + reponse.size() > kOctets) {
        std::memset(places_.get(), 0, kPlaces * sizeof(Place));
        occupes_ = 0;
        gardees_ = 1;
        i = PlaceDe(hache);
    }
    places_[i] = {static_cast<std::uint32_t>(occupes_), SigneDe(hache),
                  static_cast<unsigned char>(ligne.size() + 1),
                  static_cast<unsigned char>(reponse.size()), static_cast<unsigned char>(statut)};
    std::memcpy(octets_.get() + occupes_, ligne.data(), ligne.size());
    std::memcpy(octets_.get() + occupes_ + ligne.size(), reponse.data(), reponse.size());
    occupes_ += ligne.size() + reponse.size();
}

Statut ReponsesGardees::Ajouter(std::string_view ligne, std::string& out) {
    if (ligne.size() > kLigneMax)
        return Repondre(ligne, format_, out);
    if (!places_) {
        places_.reset(static_cast<Place*>(std::calloc(kPlaces, sizeof(Place))));
        if (!places_)
            throw std::bad_alloc();
        octets_.reset(new char[kOctets]);
    }
    const std::uint64_t hache = Hacher(ligne);
    const std::uint16_t signe = SigneDe(hache);
    std::size_t i = PlaceDe(hache);
    for (; places_[i].ligne != 0; i = (i + 1) & (kPlaces - 1)) {
        const Place& p = places_[i];
        if (Tient(p, ligne, signe)) {
            out.append(octets_.get() + p.debut + ligne.size(), p.reponse);
            return static_cast<Statut>(p.statut);
        }
    }
    const std::size_t debut = out.size();
    const Statut statut = Repondre(ligne, format_, out);
    const std::string_view reponse = std::string_view(out).substr(debut);
    if (reponse.size() <= kReponseMax)
        Garder(i, hache, ligne, reponse, statut);
    return statut;
}
