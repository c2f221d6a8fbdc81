#pragma once

// How any date field must answer the conversion's reads and writes. Every kind of field runs
// this same table, over the Republican month items.

#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "date/tables.h"
#include "support.h"

struct FieldStep {
    enum Op { ChangerTexte, Selectionner, Select } op;
    int index = 0;              // Selectionner, Select
    std::string_view text = {}; // ChangerTexte, UTF-8
};

struct FieldCase {
    std::string_view name;
    std::vector<FieldStep> steps;
    int wantIndex;
    std::string_view wantText; // UTF-8
};

inline const std::vector<FieldCase>& FieldCases() {
    using S = FieldStep;
    static const std::vector<FieldCase> cases = {
        {"starts empty", {}, -1, ""},
        {"index shows its item", {{S::Selectionner, 3}}, 3, "Nivôse"},
        {"last item", {{S::Selectionner, 12}}, 12, "Complémentaire"},
        {"index -1 empties", {{S::Selectionner, 3}, {S::Selectionner, -1}}, -1, ""},
        {"index past the end drops the selection only",
         {{S::Selectionner, 3}, {S::Selectionner, 13}},
         -1,
         "Nivôse"},
        {"negative index drops the selection only",
         {{S::Selectionner, 3}, {S::Selectionner, -7}},
         -1,
         "Nivôse"},
        {"same index changes nothing", {{S::Selectionner, 3}, {S::Selectionner, 3}}, 3, "Nivôse"},
        {"index -1 on no selection keeps a typed text",
         {{S::ChangerTexte, 0, "abc"}, {S::Selectionner, -1}},
         -1,
         "abc"},
        {"another index replaces the text",
         {{S::ChangerTexte, 0, "abc"}, {S::Selectionner, 0}},
         0,
         "Vendémiaire"},
        {"text of the selected item keeps it",
         {{S::Selectionner, 3}, {S::ChangerTexte, 0, "Nivôse"}},
         3,
         "Nivôse"},
        {"emptied text drops the selection",
         {{S::Selectionner, 3}, {S::ChangerTexte, 0, ""}},
         -1,
         ""},
        {"other text drops the selection",
         {{S::Selectionner, 3}, {S::ChangerTexte, 0, "Brumaire"}},
         -1,
         "Brumaire"},
        {"item text alone selects nothing", {{S::ChangerTexte, 0, "Brumaire"}}, -1, "Brumaire"},
        {"select shows the item", {{S::Select, 9}}, 9, "Messidor"},
        {"select restores an emptied item",
         {{S::Selectionner, 9}, {S::ChangerTexte, 0, ""}, {S::Select, 9}},
         9,
         "Messidor"},
        {"select past the end empties", {{S::Selectionner, 9}, {S::Select, 13}}, -1, ""},
        {"select -1 empties", {{S::Selectionner, 9}, {S::Select, -1}}, -1, ""},
    };
    return cases;
}

inline void Apply(calendar::ChampDate& field, const FieldStep& step) {
    switch (step.op) {
    case FieldStep::ChangerTexte:
        field.ChangerTexte(W(step.text));
        break;
    case FieldStep::Selectionner:
        field.Selectionner(step.index);
        break;
    case FieldStep::Select:
        calendar::Choisir(field, step.index);
        break;
    }
}

// `make` gives a new field, empty and without selection, over items::MoisRep.
template <typename MakeField> void RunFieldCases(MakeField make) {
    for (const FieldCase& c : FieldCases()) {
        SCOPED_TRACE(std::string(c.name));
        auto field = make();
        for (const FieldStep& step : c.steps)
            Apply(*field, step);
        EXPECT_EQ(VuDe(*field), (ChampVu{c.wantIndex, W(c.wantText)}));
        EXPECT_EQ(field->Vide(), c.wantText.empty());
    }
}

inline void ExpectItemReads(const calendar::ChampDate& field) {
    const calendar::Liste items = field.Items();
    EXPECT_EQ(items.Nombre(), 13);
    EXPECT_EQ(items[0], W("Vendémiaire"));
    EXPECT_EQ(items[12], W("Complémentaire"));
    EXPECT_EQ(items[-1], "");
    EXPECT_EQ(items[13], "");
}
