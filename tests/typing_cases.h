#pragma once

// How typing into a date field must behave, whatever the field: each kind of field runs this
// same table through its own keyboard.

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "support.h"

struct TypingStep {
    std::string_view keys; // typed one by one, ASCII; '\b' is the RetourArriere key
    int wantIndex;
    std::string_view wantText;    // UTF-8
    int selects;                  // the field's OnSelect so far
    std::string_view highlighted; // the completion beyond what was typed, UTF-8
};

struct TypingCase {
    std::string_view name;
    std::vector<std::pair<bool, TypingStep>> steps; // true: the month field, false: the day
};

inline const std::vector<TypingCase>& TypingCases() {
    static const std::vector<TypingCase> cases = {
        {"each completion that changes the item selects",
         {{false, {"1", 0, "1", 1, ""}}, {false, {"5", 14, "15", 2, ""}}}},
        {"completion shows the rest of the item",
         {{true, {"V", 0, "Vendémiaire", 1, "endémiaire"}},
          {true, {"en", 0, "Vendémiaire", 1, "démiaire"}},
          {true, {"t", 5, "Ventôse", 2, "ôse"}}}},
        {"text past every item leaves no selection",
         {{false, {"31", -1, "31", 1, ""}}, {true, {"Messidorx", -1, "Messidorx", 1, ""}}}},
        {"backspace drops the selection silently",
         {{true, {"V\b", -1, "V", 1, ""}},
          {true, {"\b", -1, "", 1, ""}},
          {true, {"B\b", -1, "B", 2, ""}},
          {false, {"12\b", -1, "1", 2, ""}},
          {false, {"2", 11, "12", 3, ""}}}},
    };
    return cases;
}

// `Typist` holds a day field over items::JourRep and a month field over items::MoisRep, both
// empty: Taper(month, keys), Vu(month), Highlighted(month) and Selects(month).
template <typename MakeTypist> void RunTypingCases(MakeTypist make) {
    for (const TypingCase& c : TypingCases()) {
        SCOPED_TRACE(std::string(c.name));
        auto typist = make();
        for (const auto& [mois, step] : c.steps) {
            SCOPED_TRACE("after " + std::string(step.keys));
            typist->Taper(mois, step.keys);
            EXPECT_EQ(typist->Vu(mois), (ChampVu{step.wantIndex, W(step.wantText)}));
            EXPECT_EQ(typist->Selects(mois), step.selects);
            EXPECT_EQ(typist->Highlighted(mois), step.highlighted);
        }
    }
}
