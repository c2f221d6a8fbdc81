#pragma once

// The converter's six fields held in memory, and the refusals the command would have shown.

#include <vector>

#include "command/list_field.h"
#include "command/valider.h"
#include "date/tables.h"

struct ListForm {
    calendar::ListField JourRep{calendar::items::JourRep};
    calendar::ListField MoisRep{calendar::items::MoisRep};
    calendar::ListField AnRep{calendar::items::AnRep};
    calendar::ListField JourGreg{calendar::items::JourGreg};
    calendar::ListField MoisGreg{calendar::items::MoisGreg};
    calendar::ListField AnGreg{calendar::items::AnGreg};

    calendar::Formulaire Fields() { return {JourRep, MoisRep, AnRep, JourGreg, MoisGreg, AnGreg}; }
};

// Keeps the refusals it is given instead of showing them.
struct MessageLog {
    std::vector<calendar::Refus> entries;

    calendar::Montrer Box() {
        return [this](const calendar::Refus& refus) { entries.push_back(refus); };
    }
};
