#include "mots.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "request.h"

namespace {

// Every blank is below '!': most bytes are told apart by that alone, without the table.
bool Blanc(char c) {
    return static_cast<unsigned char>(c) <= ' ' && EstBlanc(c);
}

// The end of the word going on at `p`: the first blank from there, or `end`. Eight bytes at a
// step while eight remain, for most words are longer than what that costs: the first byte below
// '!' of eight is found exactly from their sum, though not the ones after it.
const char* FinDuMot(const char* p, const char* const end) {
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kUns = 0x0101010101010101u, kHauts = 0x8080808080808080u;
        while (end - p >= 8) {
            std::uint64_t x;
            std::memcpy(&x, p, 8);
            const std::uint64_t sousLEspace = (x - 0x21 * kUns) & ~x & kHauts;
            if (sousLEspace == 0) {
                p += 8;
                continue;
            }
            p += std::countr_zero(sousLEspace) / 8;
            if (EstBlanc(*p))
                return p;
            ++p; // a control character, part of the word
        }
    }
    while (p != end && !Blanc(*p))
        ++p;
    return p;
}

} // namespace

std::size_t Couper(std::string_view ligne, std::span<std::string_view> mots) {
    const char* p = ligne.data();
    const char* const end = p + ligne.size();
    std::size_t n = 0;
    for (; n < mots.size(); ++n) {
        while (p != end && Blanc(*p))
            ++p;
        if (p == end)
            break;
        const char* const start = p;
        p = FinDuMot(p + 1, end);
        mots[n] = std::string_view(start, static_cast<std::size_t>(p - start));
        if (p != end)
            ++p; // the blank that ended the word, known as such
    }
    return n;
}
