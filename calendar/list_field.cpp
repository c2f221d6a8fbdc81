#include "list_field.h"

void ListField::SetText(std::string_view text) {
    text_ = text;
    typed_ = text_.size();
    if (text_ != items_[index_])
        index_ = -1;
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
    std::string typed = text_.substr(0, typed_) + c;
    const int found = CompleteItem(items_, typed, match);
    const bool changed = found != index_;
    if (found == -1) {
        SetText(typed);
    } else {
        index_ = found;
        text_ = items_[found];
        typed_ = typed.size();
    }
    if (changed && found != -1 && OnSelect)
        OnSelect();
}

void ListField::Type(std::string_view text, Match match) {
    for (char c : text)
        Type(c, match);
}

void ListField::Backspace() {
    std::string kept = text_.substr(0, typed_ == text_.size() && typed_ > 0 ? typed_ - 1 : typed_);
    index_ = -1;
    SetText(kept);
}
