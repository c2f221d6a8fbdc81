#include "keyboard.h"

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
    return Frappe{field.Text(), field.ItemIndex()};
}

} // namespace

const std::optional<Frappe>& Clavier::Taper(std::string_view mot) {
    if (mot.size() > kMotLong)
        return long_ = Frapper(items_, mot);
    if (dernier_ && dernier_->first == mot)
        return dernier_->second;
    auto vu = vus_.find(mot);
    if (vu == vus_.end()) {
        if (vus_.size() >= kGarde)
            vus_.clear();
        vu = vus_.emplace(std::string(mot), Frapper(items_, mot)).first;
    }
    dernier_ = &*vu;
    return vu->second;
}
