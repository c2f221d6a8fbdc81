#pragma once

#include <string>
#include <string_view>

// The <calendar> that a copy's datingMethod="#republicain" refers to, described in French, and
// the header elements that hold it when the file lacks them.
namespace calendar::tei {

enum class Manque {
    Calendrier,  // <calendarDesc> is there: only the <calendar>
    Description, // <profileDesc> is there: <calendarDesc> and the <calendar>
    Profil,      // neither: <profileDesc> with both
};

// The elements to add, their names after `prefixe` ("" or "tei:").
std::string Declaration(Manque manque, std::string_view prefixe);

} // namespace calendar::tei
