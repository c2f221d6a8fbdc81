#pragma once

#include <array>
#include <string_view>

// The events of a person's or a family's life that GEDCOM tags, as a French record names them.
namespace calendar::gedcom {

struct Evenement {
    std::string_view tag;
    std::string_view nom; // UTF-8
};

inline constexpr std::array<Evenement, 30> kEvenements = {{
    {"BIRT", "Naissance"},
    {"CHR", "Baptême"},
    {"BAPM", "Baptême"},
    {"CONF", "Confirmation"},
    {"FCOM", "Première communion"},
    {"ADOP", "Adoption"},
    {"DEAT", "Décès"},
    {"BURI", "Inhumation"},
    {"CREM", "Crémation"},
    {"WILL", "Testament"},
    {"PROB", "Succession"},
    {"RESI", "Résidence"},
    {"OCCU", "Profession"},
    {"CENS", "Recensement"},
    {"EMIG", "Émigration"},
    {"IMMI", "Immigration"},
    {"NATU", "Naturalisation"},
    {"GRAD", "Diplôme"},
    {"RETI", "Retraite"},
    {"ORDN", "Ordination"},
    {"EVEN", "Événement"},
    {"MARR", "Mariage"},
    {"MARB", "Publication des bans"},
    {"MARC", "Contrat de mariage"},
    {"MARL", "Autorisation de mariage"},
    {"MARS", "Convention de mariage"},
    {"ENGA", "Fiançailles"},
    {"DIV", "Divorce"},
    {"DIVF", "Demande de divorce"},
    {"ANUL", "Annulation du mariage"},
}};

} // namespace calendar::gedcom
