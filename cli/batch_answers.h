#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "records/format.h"
#include "request.h"

// The answers to the lines already seen: an answer depends on nothing but its line and the
// format, and a batch repeats the same dates over and over. Kept in room of a fixed size, made
// once, so that no line, seen or not, allocates: each line and its answer one after the other
// in one block of bytes, found through a table of places by the line's hash (open addressing);
// both start over once either is full. Long lines and long answers, which seldom repeat, are
// not kept.
class ReponsesGardees {
public:
    explicit ReponsesGardees(calendar::Format format) : format_(format) {}

    // Appends the answer to `ligne` to `out`, as Repondre does.
    Statut Ajouter(std::string_view ligne, std::string& out);

private:
    static constexpr std::size_t kLigneMax = 64;    // bytes of a line kept
    static constexpr std::size_t kReponseMax = 255; // bytes of an answer kept
    static constexpr int kBitsDePlace = 15;
    static constexpr std::size_t kPlaces = std::size_t{1} << kBitsDePlace;
    static constexpr std::size_t kGardees =
        kPlaces / 2;                                // so that a line is found in a probe or two
    static constexpr std::size_t kOctets = 1 << 20; // of the lines and answers kept
    // Plain bytes, so that zeroed room is all places free.
    struct Place {
        std::uint32_t debut; // of the line in octets_, its answer right after
        std::uint16_t signe; // other bits of the hash, so that another line is seldom compared
        unsigned char ligne; // the line's length + 1; 0 for a free place
        unsigned char reponse;
        unsigned char statut;
    };
    // The first place a line's probe looks at, from the top bits of its hash: the low bits of
    // lines that differ in a few bytes, such as the days of one month, fall together.
    static std::size_t PlaceDe(std::uint64_t hache) {
        return static_cast<std::size_t>(hache >> (64 - kBitsDePlace));
    }
    static std::uint16_t SigneDe(std::uint64_t hache) {
        return static_cast<std::uint16_t>(hache >> 16);
    }
    bool Tient(const Place& p, std::string_view ligne, std::uint16_t signe) const;
    // Keeps the line's answer in the free place `i`, the first its probe met.
    void Garder(std::size_t i, std::uint64_t hache, std::string_view ligne, std::string_view reponse,
                Statut statut);

    struct Liberer {
        void operator()(Place* places) const { std::free(places); }
    };
    calendar::Format format_;
    // kPlaces, made at the first line kept, zeroed by the system: the pages of a large block come
    // zeroed, and only those a line falls on are ever touched.
    std::unique_ptr<Place[], Liberer> places_;
    std::unique_ptr<char[]> octets_; // kOctets, made then too
    std::size_t occupes_ = 0;        // of octets_
    std::size_t gardees_ = 0;
};
