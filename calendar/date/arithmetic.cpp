#include "date/arithmetic.h"

#include <chrono>

namespace calendar {

std::optional<int> JourDeLaSemaine(const DateGreg& d) {
    using namespace std::chrono;
    if (d.an < 1 || d.an > 9999 || d.mois < 1 || d.jour < 1)
        return std::nullopt;
    const year_month_day ymd{year(d.an), month(static_cast<unsigned>(d.mois)),
                             day(static_cast<unsigned>(d.jour))};
    if (!ymd.ok())
        return std::nullopt;
    return static_cast<int>(weekday(sys_days(ymd)).c_encoding());
}

std::chrono::sys_days JourSysteme(const DateGreg& d) {
    using namespace std::chrono;
    return year(d.an) / d.mois / d.jour;
}

} // namespace calendar
