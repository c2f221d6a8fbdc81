#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

#include "date/item_list.h"

// A hash of a short text, a word or a request line, eight bytes at a step: they are too short
// for a stronger hash to pay, and a byte at a step costs more than the rest of a lookup.
inline std::size_t Hacher(std::string_view texte) {
    constexpr std::uint64_t kMultiple = 0x9E3779B97F4A7C15u; // 64 bits wherever size_t is 32
    std::uint64_t h = texte.size() * kMultiple;
    const auto melanger = [&h](std::uint64_t octets) {
        h = (h ^ octets) * kMultiple;
        h ^= h >> 29;
    };
    std::size_t i = 0;
    for (; i + 8 <= texte.size(); i += 8) {
        std::uint64_t octets;
        std::memcpy(&octets, texte.data() + i, 8);
        melanger(octets);
    }
    if (i < texte.size()) {
        std::uint64_t reste = 0;
        for (std::size_t k = i; k < texte.size(); ++k)
            reste = reste << 8 | static_cast<unsigned char>(texte[k]);
        melanger(reste);
    }
    return static_cast<std::size_t>(h ^ (h >> 32));
}

// What typing a word into an empty field leaves in it.
struct Frappe {
    bool vide; // whether the field's text is empty
    int index; // -1 for no item
};

// Typing a word into an empty field is a pure function of the field's items and the word's
// bytes, so each word's outcome is kept once typed, in room of a fixed size made once: no word
// allocates. Past kGarde words the keeper starts over, so memory stays flat however many
// different words come in.
class Clavier {
public:
    explicit Clavier(calendar::Liste items) : items_(items) {}

    // None when the word, UTF-8, has no Windows-1252 form.
    std::optional<Frappe> Taper(std::string_view mot);

    static constexpr std::size_t kGarde = 256;
    // Longer words are typed again each time, so that no kept word is large.
    static constexpr std::size_t kMotLong = 24;

private:
    static constexpr std::size_t kPlaces = 2 * kGarde; // a power of two
    // Plain bytes, so that the room is made zeroed in one stroke: all places free.
    struct Vu {
        unsigned char taille; // the word's length + 1; 0 for a free place
        bool representable;
        bool vide;
        std::int8_t index;
        char mot[kMotLong];
    };
    static bool Est(const Vu& vu, std::string_view mot);

    calendar::Liste items_;
    std::unique_ptr<Vu[]> vus_; // kPlaces, made at the first word kept
    std::size_t gardes_ = 0;
    const Vu* dernier_ = nullptr; // a month and a year come many lines in a row
};
