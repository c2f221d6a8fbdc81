#include "document/places.h"

#include <algorithm>

namespace calendar {

namespace {

// The UTF-16 units of utf8[debut, fin), each CR LF as one line break.
int Unites(std::string_view utf8, std::size_t debut, std::size_t fin) {
    int unites = 0;
    for (std::size_t i = debut; i < fin; ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        unites += ((c & 0xC0) != 0x80) + (c >= 0xF0);
    }
    const std::string_view morceau = utf8.substr(0, fin);
    for (std::size_t i = morceau.find('\r', debut); i != morceau.npos;
         i = morceau.find('\r', i + 1))
        unites -= i + 1 < utf8.size() && utf8[i + 1] == '\n';
    return unites;
}

} // namespace

std::vector<std::pair<int, int>> PlacesUtf16(std::string_view utf8,
                                             const std::vector<Trouvaille>& trouvailles,
                                             const Progression& progression) {
    return PlacesUtf16(
        utf8, trouvailles.size(),
        [&trouvailles](std::size_t i) {
            return std::pair(trouvailles[i].debut, trouvailles[i].longueur);
        },
        progression);
}

std::vector<std::pair<int, int>>
PlacesUtf16(std::string_view utf8, std::size_t n,
            const std::function<std::pair<std::size_t, std::size_t>(std::size_t)>& place,
            const Progression& progression) {
    std::vector<std::pair<int, int>> places(n, {0, 0});
    std::vector<std::pair<std::size_t, int*>> reperes; // byte offsets to turn into places
    reperes.reserve(2 * n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto [debut, longueur] = place(i);
        reperes.emplace_back(debut, &places[i].first);
        reperes.emplace_back(debut + longueur, &places[i].second);
    }
    const auto avant = [](const auto& a, const auto& b) { return a.first < b.first; };
    if (!std::is_sorted(reperes.begin(), reperes.end(), avant)) // as they are, most often
        std::sort(reperes.begin(), reperes.end(), avant);
    int unites = 0;
    std::size_t fait = 0; // bytes counted
    for (std::size_t r = 0; r <= reperes.size(); ++r) {
        if (r < reperes.size() && reperes[r].first > utf8.size())
            break; // past the text: none
        const std::size_t jusque = r < reperes.size() ? reperes[r].first : utf8.size();
        for (; fait < jusque; fait = std::min(jusque, fait + (1 << 20))) {
            if (progression && !progression(fait, utf8.size()))
                return {};
            unites += Unites(utf8, fait, std::min(jusque, fait + (1 << 20)));
        }
        if (r < reperes.size())
            *reperes[r].second = unites;
    }
    return places;
}

} // namespace calendar
