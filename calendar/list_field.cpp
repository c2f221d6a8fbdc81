#include "list_field.h"

namespace {

// Whether `text` is `item` itself, as Select and SetItemIndex pass it, so that it needs no
// comparing.
bool IsItself(std::string_view text, std::string_view item) {
    return text.data() == item.data() && text.size() == item.size();
}

} // namespace

void ListField::SetText(std::string_view text) {
    const std::string_view item = items_[index_];
    if (!IsItself(text, item) && text != item)
        index_ = -1;
    text_ = text;
    typed_ = text_.size();
}

void ListField::SetItemIndex(int i) {
    if (i == index_)
        return;
    if (i < 0 || i >= items_.Count()) {
        index_ = -1;
        if (i == -1)
            SetText({});
        return;
    }
    index_ = i;
    SetText(items_[i]);
}

void ListField::Type(char c, Match match) {
    // The character replaces the highlighted completion. Past the longest item nothing can be
    // completed, so typing costs the same however long the text already is.
    text_.resize(typed_);
    text_.push_back(c);
    typed_ = text_.size();
    const int found = typed_ <= items_.Longest() ? CompleteItem(items_, text_, match) : -1;
    const bool changed = found != index_;
    index_ = found;
    if (found == -1)
        return;
    text_ = items_[found];
    if (changed && OnSelect)
        OnSelect();
}

void ListField::Type(std::string_view text, Match match) {
    for (char c : text)
        Type(c, match);
}

void ListField::Backspace() {
    if (typed_ < text_.size())
        text_.resize(typed_); // the highlighted completion
    else if (!text_.empty())
        text_.pop_back();
    typed_ = text_.size();
    index_ = -1;
}
