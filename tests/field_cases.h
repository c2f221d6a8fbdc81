#pragma once

// How any date field must answer the conversion's reads and writes. Every kind of field runs
// this same table, over the Republican month items.

#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "support.h"
#include "date/tables.h"

struct FieldStep {
    enum Op { SetText, SetItemIndex, Select } op;
    int index = 0;              // SetItemIndex, Select
    std::string_view text = {}; // SetText, UTF-8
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
        {"index shows its item", {{S::SetItemIndex, 3}}, 3, "Nivôse"},
        {"last item", {{S::SetItemIndex, 12}}, 12, "Complémentaire"},
        {"index -1 empties", {{S::SetItemIndex, 3}, {S::SetItemIndex, -1}}, -1, ""},
        {"index past the end drops the selection only",
         {{S::SetItemIndex, 3}, {S::SetItemIndex, 13}},
         -1,
         "Nivôse"},
        {"negative index drops the selection only",
         {{S::SetItemIndex, 3}, {S::SetItemIndex, -7}},
         -1,
         "Nivôse"},
        {"same index changes nothing", {{S::SetItemIndex, 3}, {S::SetItemIndex, 3}}, 3, "Nivôse"},
        {"index -1 on no selection keeps a typed text",
         {{S::SetText, 0, "abc"}, {S::SetItemIndex, -1}},
         -1,
         "abc"},
        {"another index replaces the text",
         {{S::SetText, 0, "abc"}, {S::SetItemIndex, 0}},
         0,
         "Vendémiaire"},
        {"text of the selected item keeps it",
         {{S::SetItemIndex, 3}, {S::SetText, 0, "Nivôse"}},
         3,
         "Nivôse"},
        {"emptied text drops the selection", {{S::SetItemIndex, 3}, {S::SetText, 0, ""}}, -1, ""},
        {"other text drops the selection",
         {{S::SetItemIndex, 3}, {S::SetText, 0, "Brumaire"}},
         -1,
         "Brumaire"},
        {"item text alone selects nothing", {{S::SetText, 0, "Brumaire"}}, -1, "Brumaire"},
        {"select shows the item", {{S::Select, 9}}, 9, "Messidor"},
        {"select restores an emptied item",
         {{S::SetItemIndex, 9}, {S::SetText, 0, ""}, {S::Select, 9}},
         9,
         "Messidor"},
        {"select past the end empties", {{S::SetItemIndex, 9}, {S::Select, 13}}, -1, ""},
        {"select -1 empties", {{S::SetItemIndex, 9}, {S::Select, -1}}, -1, ""},
    };
    return cases;
}

inline void Apply(calendar::DateField& field, const FieldStep& step) {
    switch (step.op) {
    case FieldStep::SetText:
        field.SetText(W(step.text));
        break;
    case FieldStep::SetItemIndex:
        field.SetItemIndex(step.index);
        break;
    case FieldStep::Select:
        calendar::Select(field, step.index);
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
        EXPECT_EQ(StateOf(*field), (FieldState{c.wantIndex, W(c.wantText)}));
        EXPECT_EQ(field->Empty(), c.wantText.empty());
    }
}

inline void ExpectItemReads(const calendar::DateField& field) {
    const calendar::ItemList items = field.Items();
    EXPECT_EQ(items.Count(), 13);
    EXPECT_EQ(items[0], W("Vendémiaire"));
    EXPECT_EQ(items[12], W("Complémentaire"));
    EXPECT_EQ(items[-1], "");
    EXPECT_EQ(items[13], "");
}
