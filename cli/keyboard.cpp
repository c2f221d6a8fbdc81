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
    if (const auto vu = vus_.find(mot); vu != vus_.end())
        return vu->second;
    if (vus_.size() >= kGarde)
        vus_.clear();
    return vus_.emplace(std::string(mot), Frapper(items_, mot)).first->second;
}
