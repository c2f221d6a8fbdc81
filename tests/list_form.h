#pragma once

// The converter's six fields held in memory, and the refusals the command would have shown.

#include <vector>

#include "command/list_field.h"
#include "command/valider.h"
#include "date/tables.h"

struct FormulaireListe {
    calendar::ChampListe JourRep{calendar::items::JourRep};
    calendar::ChampListe MoisRep{calendar::items::MoisRep};
    calendar::ChampListe AnRep{calendar::items::AnRep};
    calendar::ChampListe JourGreg{calendar::items::JourGreg};
    calendar::ChampListe MoisGreg{calendar::items::MoisGreg};
    calendar::ChampListe AnGreg{calendar::items::AnGreg};

    calendar::Formulaire Champs() { return {JourRep, MoisRep, AnRep, JourGreg, MoisGreg, AnGreg}; }
};

// Keeps the refusals it is given instead of showing them.
struct Journal {
    std::vector<calendar::Refus> refus;

    calendar::Montrer Noter() {
        return [this](const calendar::Refus& r) { refus.push_back(r); };
    }
};
