#pragma once

#include <span>
#include <string_view>

// Cuts the first `mots.size()` words of `ligne`, separated by blanks (kBlancs), into `mots`;
// how many there were, at most mots.size().
std::size_t Couper(std::string_view ligne, std::span<std::string_view> mots);
