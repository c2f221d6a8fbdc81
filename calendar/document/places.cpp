#include "document/places.h"

#include <algorithm>

namespace calendar {

std::vector<std::pair<int, int>> PlacesUtf16(std::string_view utf8,
                                             const std::vector<Trouvaille>& trouvailles,
                                             const Progression& progression) {
    std::vector<std::pair<int, int>> places(trouvailles.size(), {0, 0});
    std::vector<std::pair<std::size_t, int*>> reperes; // byte offsets to turn into places
    reperes.reserve(2 * trouvailles.size());
    for (std::size_t i = 0; i < trouvailles.size(); ++i) {
        reperes.emplace_back(trouvailles[i].debut, &places[i].first);
        reperes.emplace_back(trouvailles[i].debut + trouvailles[i].longueur, &places[i].second);
    }
    std::sort(reperes.begin(), reperes.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    int unites = 0;
    std::size_t r = 0;
    for (std::size_t i = 0; i <= utf8.size(); ++i) {
        if (progression && i % (1 << 20) == 0 && !progression(i, utf8.size()))
            return {};
        for (; r < reperes.size() && reperes[r].first <= i; ++r)
            *reperes[r].second = unites;
        if (i == utf8.size())
            break;
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n')
            continue;
        if ((c & 0xC0) != 0x80)
            unites += c >= 0xF0 ? 2 : 1;
    }
    return places;
}

} // namespace calendar
