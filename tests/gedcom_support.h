#pragma once

#include <string>
#include <string_view>
#include <variant>

#include <gtest/gtest.h>

#include "document/gedcom_document.h"

namespace calendar {

inline GedcomLu Lu(std::string_view octets, Format format = Format::Court) {
    auto lu = LireGedcom(octets, format);
    if (const auto* e = std::get_if<ErreurGedcom>(&lu))
        ADD_FAILURE() << "ligne " << e->ligne << " : " << e->raison;
    return std::get_if<GedcomLu>(&lu) ? std::get<GedcomLu>(lu) : GedcomLu{};
}

// What a file of one DATE line with `valeur` lists.
inline Trouvaille Seule(std::string_view valeur, std::string_view version = "5.5.1",
                        Format format = Format::Court, std::string_view tete = "") {
    const std::string octets = "0 HEAD\n1 GEDC\n2 VERS " + std::string(version) + "\n" +
                               std::string(tete) + "0 @I1@ INDI\n1 BIRT\n2 DATE " +
                               std::string(valeur) + "\n0 TRLR\n";
    const GedcomLu lu = Lu(octets, format);
    EXPECT_EQ(lu.trouvailles.size(), 1u) << valeur;
    return lu.trouvailles.empty() ? Trouvaille{} : lu.trouvailles[0];
}

} // namespace calendar
