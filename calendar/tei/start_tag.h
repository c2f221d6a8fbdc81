#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where the attributes of a start tag stand among its bytes, for a copy that changes some and
// keeps every other byte. The tag is one that an XML parser has already read as well-formed, in
// an encoding where "<", ">", "=", quotes and blanks are the ASCII bytes.
namespace calendar::tei {

struct AttributBrut {
    std::string nom;
    std::size_t debut;  // the blank before its name
    std::size_t valeur; // its value's first byte, after the quote
    std::size_t fin;    // the closing quote
};

struct BaliseBrute {
    std::vector<AttributBrut> attributs;
    std::size_t suite; // after the last attribute, or the name: where an attribute is added
    char guillemet;    // the quote its attributes use, '"' when it has none
};

// The attributes of `tag`, "<name ...>" or "<name .../>"; none for anything else.
std::optional<BaliseBrute> LireBalise(std::string_view tag);

} // namespace calendar::tei
