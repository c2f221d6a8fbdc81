#pragma once

#include <algorithm>
#include <span>
#include <string_view>

namespace calendar {

// A field's fixed item list. Reading outside the list gives the empty text, never an error.
class Liste {
public:
    constexpr Liste() = default;
    constexpr Liste(std::span<const std::string_view> items)
        : items_(items), longest_(PlusLongDe(items)) {}

    constexpr std::string_view operator[](int i) const {
        return i >= 0 && i < Nombre() ? items_[static_cast<std::size_t>(i)] : std::string_view{};
    }
    constexpr int Nombre() const { return static_cast<int>(items_.size()); }
    // Whether `i` is the index of one of the items.
    constexpr bool Contient(int i) const { return i >= 0 && i < Nombre(); }
    // The byte length of the longest item: a longer text begins none.
    constexpr std::size_t PlusLong() const { return longest_; }

private:
    static constexpr std::size_t PlusLongDe(std::span<const std::string_view> items) {
        std::size_t longest = 0;
        for (std::string_view item : items)
            longest = std::max(longest, item.size());
        return longest;
    }

    std::span<const std::string_view> items_;
    std::size_t longest_ = 0;
};

} // namespace calendar
