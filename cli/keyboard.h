#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

#include "date/item_list.h"

// A hash of a short text, a word or a request line, eight bytes at a step: they are too short
// for a stronger hash to pay. The last bytes are read in one stroke, overlapping the ones before,
// rather than a byte at a step, which would cost more than the rest of a lookup.
inline std::size_t Hacher(std::string_view texte) {
    constexpr std::uint64_t kMultiple = 0x9E3779B97F4A7C15u; // 64 bits wherever size_t is 32
    const char* const p = texte.data();
    const std::size_t n = texte.size();
    std::uint64_t h = n * kMultiple;
    const auto melanger = [&h](std::uint64_t octets) {
        h = (h ^ octets) * kMultiple;
        h ^= h >> 29;
    };
    const auto lire = [](const char* at, auto octets) {
        std::memcpy(&octets, at, sizeof octets);
        return static_cast<std::uint64_t>(octets);
    };
    if (n >= 8) {
        for (std::size_t i = 0; i + 8 < n; i += 8)
            melanger(lire(p + i, std::uint64_t{}));
        melanger(lire(p + n - 8, std::uint64_t{}));
    } else if (n >= 4) {
        melanger(lire(p, std::uint32_t{}) << 32 | lire(p + n - 4, std::uint32_t{}));
    } else if (n > 0) {
        const auto octet = [p](std::size_t i) { return static_cast<unsigned char>(p[i]); };
        melanger(std::uint64_t{octet(0)} << 16 | octet(n / 2) << 8 | octet(n - 1));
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
    explicit Clavier(calendar::ItemList items) : items_(items) {}

    // None when the word, UTF-8, has no Windows-1252 form.
    std::optional<Frappe> Taper(std::string_view mot);

    static constexpr std::size_t kGarde = 256;
    // Longer words are typed again each time, so that no kept word is large.
    static constexpr std::size_t kMotLong = 24;

private:
    static constexpr std::size_t kPlaces = 2 * kGarde; // a power of two
    // A word's bytes, zero after its end, so that words are compared in three strokes.
    struct Cle {
        std::uint64_t octets[kMotLong / 8];
        bool operator==(const Cle&) const = default;
    };
    static Cle CleDe(std::string_view mot);
    static std::size_t Place(const Cle& cle, std::size_t taille);
    // Plain bytes, so that the room is made zeroed in one stroke: all places free.
    struct Vu {
        Cle cle;
        unsigned char taille; // the word's length + 1; 0 for a free place
        bool representable;
        bool vide;
        std::int8_t index;
        bool Est(const Cle& c, std::size_t t) const { return taille == t + 1 && cle == c; }
        std::optional<Frappe> Lu() const;
    };
    Vu& Garder(std::size_t i, const Cle& cle, std::size_t taille, std::optional<Frappe> tape);

    calendar::ItemList items_;
    std::unique_ptr<Vu[]> vus_; // kPlaces, made at the first word kept
    std::size_t gardes_ = 0;
    const Vu* dernier_ = nullptr; // a month and a year come many lines in a row
};
