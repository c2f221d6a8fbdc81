#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace calendar {

inline constexpr int MB_ICONERROR = 16;

// What the conversion reports its refusals through: a modal box with one OK button. It returns
// once the user has dismissed the box. Texts are Windows-1252.
class MessageBoxHost {
public:
    virtual ~MessageBoxHost() = default;
    virtual void MessageBox(std::string_view text, std::string_view caption, int flags) = 0;
};

// Keeps the boxes it is asked to show instead of showing them.
class MessageLog : public MessageBoxHost {
public:
    struct Entry {
        std::string text;
        std::string caption;
        int flags;
        bool operator==(const Entry&) const = default;
    };

    void MessageBox(std::string_view text, std::string_view caption, int flags) override {
        entries.push_back({std::string(text), std::string(caption), flags});
    }

    std::vector<Entry> entries;
};

} // namespace calendar
