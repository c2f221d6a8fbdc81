#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

// How the readers of whole files that are read once, block by block, take and give bytes.
namespace calendar {

// Fills up to `taille` bytes; 0 at the end of the file (or on an error the caller keeps).
using LireOctets = std::function<std::size_t(char* tampon, std::size_t taille)>;
// Writes the next bytes of a copy; false once it cannot.
using EcrireOctets = std::function<bool(std::string_view)>;

} // namespace calendar
