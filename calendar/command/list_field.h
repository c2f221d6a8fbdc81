#pragma once

#include <functional>
#include <string>

#include "command/field.h"
#include "text/text.h"

namespace calendar {

// A date field held in memory. Its selection follows its text: as soon as the text is not exactly
// the selected item's, the field has no selection, so it never converts a value it does not show.
class ListField final : public DateField {
public:
    explicit ListField(ItemList items) : items_(items) {}

    std::string Text() const override { return text_; }
    bool Empty() const override { return text_.empty(); }
    void SetText(std::string_view text) override;
    int ItemIndex() const override { return index_; }
    void SetItemIndex(int i) override;
    ItemList Items() const override { return items_; }

    // One typed character, as at the keyboard: the text typed so far, which replaces the
    // highlighted completion, is completed from the first item it begins. OnSelect fires when
    // the selection changed.
    void Type(char c, Match match = Match::IgnoreCase);
    void Type(std::string_view text, Match match = Match::IgnoreCase);
    // Deletes the highlighted completion, or else the last character; drops the selection.
    void Backspace();

    // The characters typed so far; the rest of Text() is the highlighted completion.
    std::string_view Typed() const { return std::string_view(text_).substr(0, typed_); }

    std::function<void()> OnSelect;

private:
    ItemList items_;
    std::string text_;
    std::size_t typed_ = 0; // 0..text_.size()
    int index_ = -1;
};

} // namespace calendar
