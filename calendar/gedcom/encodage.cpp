#include "gedcom/encodage.h"

namespace calendar {

Debut LireDebut(std::string_view premiers) {
    if (premiers.starts_with(kBom))
        return {Codage::Utf8, kBom.size()};
    if (premiers.starts_with("\xFF\xFE"))
        return {Codage::Utf16Le, 2};
    if (premiers.starts_with("\xFE\xFF"))
        return {Codage::Utf16Be, 2};
    if (premiers.size() >= 2 && premiers[1] == '\0' && premiers[0] != '\0')
        return {Codage::Utf16Le, 0};
    if (premiers.size() >= 2 && premiers[0] == '\0' && premiers[1] != '\0')
        return {Codage::Utf16Be, 0};
    return {};
}

std::optional<Codage> CodageNomme(std::string_view nom) {
    if (nom == "UTF-8" || nom == "UTF8")
        return Codage::Utf8;
    if (nom == "UNICODE")
        return Codage::Utf16Le;
    if (nom == "ANSEL")
        return Codage::Ansel;
    if (nom == "ASCII")
        return Codage::Ascii;
    if (nom == "ANSI")
        return Codage::Cp1252;
    return std::nullopt;
}

} // namespace calendar
