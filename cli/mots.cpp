#include "mots.h"

#include "request.h"

namespace {

// Every blank is below '!': most bytes are told apart by that alone, without the table.
bool Blanc(char c) {
    return static_cast<unsigned char>(c) <= ' ' && EstBlanc(c);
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
        while (++p != end && !Blanc(*p)) {
        }
        mots[n] = std::string_view(start, static_cast<std::size_t>(p - start));
    }
    return n;
}
