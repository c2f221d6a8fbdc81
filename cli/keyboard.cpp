#include "keyboard.h"

#include <cstring>

#include "command/list_field.h"
#include "text/text.h"

using namespace calendar;

namespace {

std::optional<Frappe> Frapper(Liste items, std::string_view mot) {
    const auto texte = Utf8ToCp1252(mot);
    if (!texte)
        return std::nullopt;
    ChampListe field(items);
    field.Taper(*texte, Match::IgnoreCaseAndAccents);
    return Frappe{field.Vide(), field.ItemIndex()};
}

} // namespace

bool Clavier::Est(const Vu& vu, std::string_view mot) {
    return vu.taille == mot.size() + 1 && std::memcmp(vu.mot, mot.data(), mot.size()) == 0;
}

std::optional<Frappe> Clavier::Taper(std::string_view mot) {
    if (mot.size() > kMotLong)
        return Frapper(items_, mot);
    const auto frappe = [](const Vu& vu) {
        return vu.representable ? std::optional(Frappe{vu.vide, vu.index}) : std::nullopt;
    };
    if (dernier_ && Est(*dernier_, mot))
        return frappe(*dernier_);
    if (!vus_)
        vus_.reset(new Vu[kPlaces]());
    std::size_t i = Hacher(mot) & (kPlaces - 1);
    for (; vus_[i].taille != 0; i = (i + 1) & (kPlaces - 1))
        if (Est(vus_[i], mot)) {
            dernier_ = &vus_[i];
            return frappe(vus_[i]);
        }
    const std::optional<Frappe> tape = Frapper(items_, mot);
    if (++gardes_ > kGarde) {
        for (std::size_t k = 0; k < kPlaces; ++k)
            vus_[k].taille = 0;
        gardes_ = 1;
        i = Hacher(mot) & (kPlaces - 1);
    }
    Vu& vu = vus_[i];
    vu.taille = static_cast<unsigned char>(mot.size() + 1);
    vu.representable = tape.has_value();
    vu.vide = tape && tape->vide;
    vu.index = static_cast<std::int8_t>(tape ? tape->index : -1);
    std::memcpy(vu.mot, mot.data(), mot.size());
    dernier_ = &vu;
    return tape;
}
