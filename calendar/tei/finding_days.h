#pragma once

#include <optional>

#include "date/days.h"
#include "document/finding.h"
#include "records/format.h"

namespace calendar::tei {

// The format the finder answers in for FinderDays below.
Format FormatDuChercheur(Format voulu);

// The days `t` names, none when it was refused, with its answer made the one `voulu` asks for.
// The finder's answer, in FormatDuChercheur, is read back: no text is read twice.
std::optional<Plage> JoursTrouves(Trouvaille& t, Format voulu);

} // namespace calendar::tei
