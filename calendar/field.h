#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

// A field's fixed item list. Reading outside the list gives the empty text, never an error.
class ItemList {
public:
    constexpr ItemList() = default;
    constexpr ItemList(std::span<const std::string_view> items)
        : items_(items), longest_(LongestOf(items)) {}

    constexpr std::string_view operator[](int i) const {
        return i >= 0 && i < Count() ? items_[static_cast<std::size_t>(i)] : std::string_view{};
    }
    constexpr int Count() const { return static_cast<int>(items_.size()); }
    // The byte length of the longest item: a longer text begins none.
    constexpr std::size_t Longest() const { return longest_; }

private:
    static constexpr std::size_t LongestOf(std::span<const std::string_view> items) {
        std::size_t longest = 0;
        for (std::string_view item : items)
            longest = std::max(longest, item.size());
        return longest;
    }

    std::span<const std::string_view> items_;
    std::size_t longest_ = 0;
};

// One drop-down date field as the conversion sees it. Texts are Windows-1252.
// Program writes never raise an event.
class DateField {
public:
    virtual ~DateField() = default;

    virtual std::string Text() const = 0;
    // Whether Text() is empty, without copying it: all the conversion asks of a text.
    virtual bool Empty() const = 0;
    virtual void SetText(std::string_view text) = 0;

    // -1 when no item is selected.
    virtual int ItemIndex() const = 0;
    // -1 clears the selection and the text; any other index outside the list only clears the
    // selection; the index already held changes nothing.
    virtual void SetItemIndex(int i) = 0;

    virtual ItemList Items() const = 0;
};

// Selects item i and shows its text. The text write matters when the field already held item i
// under another text.
inline void Select(DateField& field, int i) {
    field.SetItemIndex(i);
    field.SetText(field.Items()[i]);
}
