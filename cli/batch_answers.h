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
class Answers {
public:
    explicit Answers(calendar::Format format) : format_(format) {}

    // Appends the answer to `line` to `out`, as Repondre does.
    Statut Append(std::string_view line, std::string& out);

private:
    static constexpr std::size_t kLongest = 64;        // bytes of a line kept
    static constexpr std::size_t kLongestAnswer = 255; // bytes of an answer kept
    static constexpr int kPlaceBits = 15;
    static constexpr std::size_t kPlaces = std::size_t{1} << kPlaceBits;
    static constexpr std::size_t kKept = kPlaces / 2; // so that a line is found in a probe or two
    static constexpr std::size_t kBytes = 1 << 20;    // of the lines and answers kept
    // Plain bytes, so that zeroed room is all places free.
    struct Place {
        std::uint32_t start; // of the line in bytes_, its answer right after
        std::uint16_t tag;   // other bits of the hash, so that another line is seldom compared
        unsigned char line;  // the line's length + 1; 0 for a free place
        unsigned char answer;
        unsigned char statut;
    };
    // The first place a line's probe looks at, from the top bits of its hash: the low bits of
    // lines that differ in a few bytes, such as the days of one month, fall together.
    static std::size_t PlaceOf(std::uint64_t hash) {
        return static_cast<std::size_t>(hash >> (64 - kPlaceBits));
    }
    static std::uint16_t TagOf(std::uint64_t hash) {
        return static_cast<std::uint16_t>(hash >> 16);
    }
    bool Holds(const Place& p, std::string_view line, std::uint16_t tag) const;
    // Keeps the line's answer in the free place `i`, the first its probe met.
    void Keep(std::size_t i, std::uint64_t hash, std::string_view line, std::string_view answer,
              Statut statut);

    struct Liberer {
        void operator()(Place* places) const { std::free(places); }
    };
    calendar::Format format_;
    // kPlaces, made at the first line kept, zeroed by the system: the pages of a large block come
    // zeroed, and only those a line falls on are ever touched.
    std::unique_ptr<Place[], Liberer> places_;
    std::unique_ptr<char[]> bytes_; // kBytes, made then too
    std::size_t used_ = 0;          // of bytes_
    std::size_t kept_ = 0;
};
