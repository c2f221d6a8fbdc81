#include "keyboard.h"

#include <cstring>

#include "command/list_field.h"
#include "text/text.h"

using namespace calendar;

namespace {

std::optional<Frappe> Frapper(ItemList items, std::string_view mot) {
    const auto texte = Utf8ToCp1252(mot);
    if (!texte)
        return std::nullopt;
    ListField field(items);
    field.Type(*texte, Match::IgnoreCaseAndAccents);
    return Frappe{field.Empty(), field.ItemIndex()};
}

} // namespace

Clavier::Cle Clavier::CleDe(std::string_view mot) {
    Cle cle{};
    std::memcpy(cle.octets, mot.data(), mot.size());
    return cle;
}

std::size_t Clavier::Place(const Cle& cle, std::size_t taille) {
    constexpr std::uint64_t kMultiple = 0x9E3779B97F4A7C15u;
    std::uint64_t h = taille;
    for (const std::uint64_t octets : cle.octets)
        h = (h ^ octets) * kMultiple;
    return static_cast<std::size_t>(h >> 40) & (kPlaces - 1);
}

std::optional<Frappe> Clavier::Vu::Lu() const {
    return representable ? std::optional(Frappe{vide, index}) : std::nullopt;
}

std::optional<Frappe> Clavier::Taper(std::string_view mot) {
    if (mot.size() > kMotLong)
        return Frapper(items_, mot);
    const Cle cle = CleDe(mot);
    if (dernier_ && dernier_->Est(cle, mot.size()))
        return dernier_->Lu();
    if (!vus_)
        vus_.reset(new Vu[kPlaces]());
    std::size_t i = Place(cle, mot.size());
    for (; vus_[i].taille != 0; i = (i + 1) & (kPlaces - 1))
        if (vus_[i].Est(cle, mot.size())) {
            dernier_ = &vus_[i];
            return dernier_->Lu();
        }
    const std::optional<Frappe> tape = Frapper(items_, mot);
    dernier_ = &Garder(i, cle, mot.size(), tape);
    return tape;
}

Clavier::Vu& Clavier::Garder(std::size_t i, const Cle& cle, std::size_t taille,
                             std::optional<Frappe> tape) {
    if (++gardes_ > kGarde) {
        for (std::size_t k = 0; k < kPlaces; ++k)
            vus_[k].taille = 0;
        gardes_ = 1;
        i = Place(cle, taille);
    }
    Vu& vu = vus_[i];
    vu = {cle, static_cast<unsigned char>(taille + 1), tape.has_value(), tape && tape->vide,
          static_cast<std::int8_t>(tape ? tape->index : -1)};
    return vu;
}
