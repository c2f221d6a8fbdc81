#pragma once

#include <QString>

#include "document/finding.h"

// What hovering a finding shows: the days it names in both calendars, as `-f complet` writes a
// day ("du …" and "au …" on two lines for a span), then a warning's reason; for a refused date,
// why.
QString Bulle(const calendar::Trouvaille& t);
