#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "date/item_list.h"

// What typing a word into an empty field leaves in it. Windows-1252.
struct Frappe {
    std::string texte;
    int index; // -1 for no item
};

// Typing a word into an empty field is a pure function of the field's items and the word's
// bytes, so each word's outcome is kept once typed. Past kGarde words the keeper starts over,
// so memory stays flat however many different words come in.
class Clavier {
public:
    explicit Clavier(calendar::ItemList items) : items_(items) {}

    // None when the word, UTF-8, has no Windows-1252 form.
    const std::optional<Frappe>& Taper(std::string_view mot);

    static constexpr std::size_t kGarde = 4096;
    // Longer words are typed again each time, so that no kept word is large.
    static constexpr std::size_t kMotLong = 64;

private:
    struct Hachage {
        using is_transparent = void;
        // FNV-1a: words are a few bytes long, too short for a stronger hash to pay.
        std::size_t operator()(std::string_view mot) const {
            std::uint64_t h = 14695981039346656037u; // 64 bits wherever size_t is 32
            for (char c : mot)
                h = (h ^ static_cast<unsigned char>(c)) * 1099511628211u;
            return static_cast<std::size_t>(h);
        }
    };

    calendar::ItemList items_;
    std::optional<Frappe> long_; // the last word longer than kMotLong
    // The last word looked up: a month and a year come many lines in a row.
    const std::pair<const std::string, std::optional<Frappe>>* dernier_ = nullptr;
    std::unordered_map<std::string, std::optional<Frappe>, Hachage, std::equal_to<>> vus_;
};
