#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "command/field.h"
#include "text/text.h"

// The Windows-1252 form of a UTF-8 literal, so that expectations read as the user reads them.
inline std::string W(std::string_view utf8) {
    auto text = calendar::Utf8ToCp1252(utf8);
    if (!text)
        throw std::invalid_argument("no Windows-1252 form: " + std::string(utf8));
    return *text;
}

// What a field shows: its item, -1 for none, and its text.
struct ChampVu {
    int index;
    std::string texte; // Windows-1252
    bool operator==(const ChampVu&) const = default;
};

inline ChampVu VuDe(const calendar::ChampDate& field) {
    return {field.ItemIndex(), field.Text()};
}

inline std::ostream& operator<<(std::ostream& os, const ChampVu& s) {
    return os << '{' << s.index << ", \"" << calendar::Cp1252ToUtf8(s.texte) << "\"}";
}
