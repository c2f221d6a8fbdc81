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

struct FieldState {
    int index;
    std::string text; // Windows-1252
    bool operator==(const FieldState&) const = default;
};

inline FieldState StateOf(const calendar::ChampDate& field) {
    return {field.ItemIndex(), field.Text()};
}

inline std::ostream& operator<<(std::ostream& os, const FieldState& s) {
    return os << '{' << s.index << ", \"" << calendar::Cp1252ToUtf8(s.text) << "\"}";
}
