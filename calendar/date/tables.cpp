#include "date/tables.h"

namespace calendar {

std::array<std::int32_t, 12> JoursMois = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

void SetFevrier(int g) {
    JoursMois[1] = g == 4 || g == 12 ? 29 : 28;
}

} // namespace calendar
