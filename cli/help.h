#pragma once

#include <optional>
#include <string>
#include <string_view>

// What ovantel-convert prints on standard output when its first argument is --help or
// --version; empty for any other argument.
std::optional<std::string> AideOuVersion(std::string_view premier);
