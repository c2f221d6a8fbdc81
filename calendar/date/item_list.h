#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

namespace calendar {

// A field's fixed item list. Reading outside the list gives the empty text, never an error.
class Liste {
public:
    constexpr Liste() = default;
    constexpr Liste(std::span<const std::string_view> items)
        : items_(items.data()), nombre_(static_cast<std::uint32_t>(items.size())),
          longest_(static_cast<std::uint32_t>(PlusLongDe(items))) {}

    constexpr std::string_view operator[](int i) const {
        return i >= 0 && i < Nombre() ? items_[i] : std::string_view{};
    }
    constexpr int Nombre() const { return static_cast<int>(nombre_); }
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

    // Sixteen bytes, so that a list is passed and returned in registers: a field gives its
    // list at each conversion.
    const std::string_view* items_ = nullptr;
    std::uint32_t nombre_ = 0;
    std::uint32_t longest_ = 0;
};

} // namespace calendar
