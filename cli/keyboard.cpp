#include "keyboard.h"

#include <cstring>
#include <new>

#include "command/list_field.h"
#include "text/text.h"

using namespace calendar;

Frappe Clavier::Frapper(std::string_view mot) const {
    const auto texte = Utf8ToCp1252(mot);
    if (!texte)
        return {false, true, -1};
    ChampListe field(items_);
    field.Taper(*texte, Pliage::CasseEtAccents);
    return {true, field.Vide(), static_cast<std::int16_t>(field.ItemIndex())};
}

bool Clavier::Preparer() {
    if (premier_) {
        premier_ = false;
        return false;
    }
    vus_.reset(new Vu[kPlaces]());
    courts_.reset(static_cast<Court*>(std::calloc(kCourts, sizeof(Court))));
    if (!courts_)
        throw std::bad_alloc();
    return true;
}

Frappe Clavier::GarderCourt(std::size_t place, std::string_view mot) {
    const Frappe tape = Frapper(mot);
    if (!courts_ && !Preparer())
        return tape;
    courts_[place] = {true, tape};
    return tape;
}

Frappe Clavier::Garder(std::size_t i, std::string_view mot, const Cle& cle) {
    const Frappe tape = Frapper(mot);
    const auto taille = static_cast<unsigned char>(mot.size() + 1);
    if (++gardes_ > kGarde) {
        for (std::size_t k = 0; k < kPlaces; ++k)
            vus_[k].taille = 0;
        gardes_ = 1;
        i = Place(cle, taille);
    }
    Vu& vu = vus_[i];
    vu = {cle, taille, tape};
    dernier_ = &vu;
    return tape;
}
