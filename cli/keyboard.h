#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "date/item_list.h"

// A hash of a short text, a word or a request line, eight bytes at a step: they are too short
// for a stronger hash to pay. The last bytes are read in one stroke, overlapping the ones before,
// rather than a byte at a step, which would cost more than the rest of a lookup.
// Its high bits are the best mixed: the last multiply carries every byte up into them.
inline std::uint64_t Hacher(std::string_view texte) {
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
    return h ^ (h >> 32);
}

// What typing a word into an empty field leaves in it. Four bytes, so that it travels in a
// register from the keeper to the field.
struct Frappe {
    bool representable; // false for a word, UTF-8, with no Windows-1252 form: nothing typed
    bool vide;          // whether the field's text is empty
    std::int16_t index; // -1 for no item
};

// A word of up to 24 bytes as three numbers, so that two words of the same length are compared
// in three strokes: its bytes read in strokes that overlap and together cover every one.
struct Cle {
    std::uint64_t a = 0, b = 0, c = 0;
    bool operator==(const Cle&) const = default;
};

inline Cle CleDe(std::string_view mot) {
    const char* const p = mot.data();
    const std::size_t n = mot.size(); // 0..24
    const auto lire8 = [](const char* at) {
        std::uint64_t octets;
        std::memcpy(&octets, at, 8);
        return octets;
    };
    const auto lire4 = [](const char* at) {
        std::uint32_t octets;
        std::memcpy(&octets, at, 4);
        return std::uint64_t{octets};
    };
    if (n > 16)
        return {lire8(p), lire8(p + 8), lire8(p + n - 8)};
    if (n > 8)
        return {lire8(p), lire8(p + n - 8)};
    if (n >= 4)
        return {lire4(p) | lire4(p + n - 4) << 32};
    if (n > 0) {
        const auto octet = [p](std::size_t i) {
            return std::uint64_t{static_cast<unsigned char>(p[i])};
        };
        return {octet(0) | octet(n / 2) << 8 | octet(n - 1) << 16};
    }
    return {};
}

// Typing a word into an empty field is a pure function of the field's items and the word's
// bytes, so each word's outcome is kept once typed, in room of a fixed size made once: no word
// allocates. Past kGarde words the keeper starts over, so memory stays flat however many
// different words come in; words of one or two bytes have a fixed place each.
class Clavier {
public:
    explicit Clavier(calendar::Liste items) : items_(items) {}

    Frappe Taper(std::string_view mot) {
        if (mot.size() - 1 < 2) // one byte or two, as most day words: a place of their own
            return TaperCourt(mot);
        if (mot.size() > kMotLong)
            return Frapper(mot);
        const Cle cle = CleDe(mot);
        const auto taille = static_cast<unsigned char>(mot.size() + 1);
        if (dernier_ && dernier_->Est(cle, taille))
            return dernier_->frappe;
        if (!vus_ && !Preparer())
            return Frapper(mot);
        std::size_t i = Place(cle, taille);
        for (; vus_[i].taille != 0; i = (i + 1) & (kPlaces - 1))
            if (vus_[i].Est(cle, taille)) {
                dernier_ = &vus_[i];
                return dernier_->frappe;
            }
        return Garder(i, mot, cle);
    }

    static constexpr std::size_t kGarde = 256;
    // Longer words are typed again each time, so that no kept word is large.
    static constexpr std::size_t kMotLong = 24;

private:
    static constexpr std::size_t kPlaces = 2 * kGarde; // a power of two
    static std::size_t Place(const Cle& cle, unsigned char taille) {
        constexpr std::uint64_t kMultiple = 0x9E3779B97F4A7C15u;
        const std::uint64_t h = (cle.a ^ (cle.b * kMultiple) ^ (cle.c >> 7) ^ taille) * kMultiple;
        return static_cast<std::size_t>(h >> 40) & (kPlaces - 1);
    }
    // Plain bytes, so that the room is made zeroed in one stroke: all places free.
    struct Vu {
        Cle cle;
        unsigned char taille; // the word's length + 1; 0 for a free place
        Frappe frappe;
        bool Est(const Cle& c, unsigned char t) const { return taille == t && cle == c; }
    };
    // A word of one or two bytes, found at the place its bytes give, with no key to compare.
    Frappe TaperCourt(std::string_view mot) {
        const auto octet = [mot](std::size_t i) {
            return std::size_t{static_cast<unsigned char>(mot[i])};
        };
        const std::size_t place = mot.size() == 1 ? octet(0) : 256 + (octet(0) << 8 | octet(1));
        if (courts_ && courts_[place].connu)
            return courts_[place].frappe;
        return GarderCourt(place, mot);
    }
    struct Court {
        bool connu; // false for a word not typed yet
        Frappe frappe;
    };
    static constexpr std::size_t kCourts = 256 + 256 * 256;
    Frappe GarderCourt(std::size_t place, std::string_view mot);
    struct Liberer {
        void operator()(Court* courts) const { std::free(courts); }
    };

    Frappe Frapper(std::string_view mot) const;
    // Makes the room of the words kept, from the second word on; false for the first.
    bool Preparer();
    // Types `mot` and keeps what it gave in the free place `i`, the first its probe met.
    Frappe Garder(std::size_t i, std::string_view mot, const Cle& cle);

    calendar::Liste items_;
    std::unique_ptr<Vu[]> vus_; // kPlaces, made at the second word, so a single call makes none
    // kCourts, made then too, zeroed by the system: only the pages of the words typed are touched.
    std::unique_ptr<Court[], Liberer> courts_;
    bool premier_ = true; // no word typed yet
    std::size_t gardes_ = 0;
    const Vu* dernier_ = nullptr; // a month and a year come many lines in a row
};
