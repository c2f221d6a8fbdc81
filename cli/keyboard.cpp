#include "keyboard.h"

#include <cstring>

#include "command/list_field.h"
#include "text/text.h"

using namespace calendar;

std::optional<Frappe> Clavier::Frapper(std::string_view mot) const {
    const auto texte = Utf8ToCp1252(mot);
    if (!texte)
        return std::nullopt;
    ChampListe field(items_);
    field.Taper(*texte, Pliage::CasseEtAccents);
    return Frappe{field.Vide(), field.ItemIndex()};
}

bool Clavier::Preparer() {
    if (premier_) {
        premier_ = false;
        return false;
    }
    vus_.reset(new Vu[kPlaces]());
    return true;
}

std::optional<Frappe> Clavier::Garder(std::size_t i, std::string_view mot, const Cle& cle) {
    const std::optional<Frappe> tape = Frapper(mot);
    const auto taille = static_cast<unsigned char>(mot.size() + 1);
    if (++gardes_ > kGarde) {
        for (std::size_t k = 0; k < kPlaces; ++k)
            vus_[k].taille = 0;
        gardes_ = 1;
        i = Place(cle, taille);
    }
    Vu& vu = vus_[i];
    vu = {cle, taille, tape.has_value(), tape && tape->vide,
          static_cast<std::int8_t>(tape ? tape->index : -1)};
    dernier_ = &vu;
    return tape;
}
