#include "command/list_field.h"

namespace calendar {

namespace {

// Select passes the item itself, which needs no comparing.
bool Reads(std::string_view text, std::string_view item) {
    return (text.data() == item.data() && text.size() == item.size()) || text == item;
}

} // namespace

void ListField::SetText(std::string_view text) {
    typed_ = text.size();
    // With a selection the text is its item's: the item again changes nothing, and any other
    // text drops the selection.
    if (index_ != -1 && Reads(text, items_[index_]))
        return;
    index_ = -1;
    text_ = text;
}

void ListField::SetItemIndex(int i) {
    if (i == index_)
        return;
    if (!items_.Contient(i)) {
        index_ = -1;
        if (i == -1)
            SetText({});
        return;
    }
    index_ = i;
    text_ = items_[i];
    typed_ = text_.size();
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

} // namespace calendar
