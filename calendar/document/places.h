#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "document/finding.h"

namespace calendar {

// Each finding's first and past-the-end place in UTF-16 units (as Qt and browsers count) of
// `utf8` shown with each line end as one "\n", a CR LF as one unit. `progression` is asked
// every megabyte; empty once it returns false.
std::vector<std::pair<int, int>> PlacesUtf16(std::string_view utf8,
                                             const std::vector<Trouvaille>& trouvailles,
                                             const Progression& progression = {});
// The same of `n` findings, each given by `place` as its byte offset and length.
std::vector<std::pair<int, int>>
PlacesUtf16(std::string_view utf8, std::size_t n,
            const std::function<std::pair<std::size_t, std::size_t>(std::size_t)>& place,
            const Progression& progression = {});

} // namespace calendar
