#include "date/arithmetic.h"

#include <chrono>

namespace calendar {

std::optional<int> JourDeLaSemaine(int annee, int mois, int jour) {
    using namespace std::chrono;
    if (annee < 1 || annee > 9999 || mois < 1 || jour < 1)
        return std::nullopt;
    const year_month_day ymd{year(annee), month(static_cast<unsigned>(mois)),
                             day(static_cast<unsigned>(jour))};
    if (!ymd.ok())
        return std::nullopt;
    return static_cast<int>(weekday(sys_days(ymd)).c_encoding());
}

std::chrono::sys_days JourSysteme(const DateGreg& d) {
    using namespace std::chrono;
    return year(1792 + d.an) / (d.mois + 1) / (d.jour + 1);
}

} // namespace calendar
