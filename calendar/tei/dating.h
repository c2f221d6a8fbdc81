#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "date/days.h"
#include "tei/xml_reader.h"

// The dating attributes of a TEI element and the days a Republican date found in its text
// names: whether they agree, and the attributes that say those days.
//
// A Republican date's own value goes in `when-custom`, with `datingMethod="#republicain"`, as
// AA-MM-JJ: the year of the Republic (01..14), the month (01 vendémiaire .. 12 fructidor, 13 for
// the complementary days) and the day (01..30): "12-08-29" is 29 floréal an XII. "12-09" is a
// whole month, "12" a whole year, and two of these joined by "/" a span: "12-09-01/12-09-05".
namespace calendar::tei {

inline constexpr std::string_view kIdCalendrier = "republicain";
inline constexpr std::string_view kMethode = "#republicain";

// Days by their NumeroDuJour (date/arithmetic.h); an open end is the extreme of its type.
struct Etendue {
    long premier;
    long dernier;
    bool operator==(const Etendue&) const = default;
};

// The days a W3C date (att.datable.w3c: "1804", "1804-05", "1804-05-19", a time after "T"
// ignored) covers; none when it is not one.
std::optional<Etendue> EtendueW3c(std::string_view valeur);
// The days a value of the notation above covers; none when it is not one.
std::optional<Etendue> EtendueRepublicaine(std::string_view valeur);

Etendue EtendueDe(const Plage& jours);
// "12-08-29", "12-09", "12", "12-09-01/12-09-05".
std::string NotationRepublicaine(const Plage& jours);

// The attributes an element that holds `jours` should carry: `when` for one day, else
// `notBefore` and `notAfter`; then `when-custom` and `datingMethod`.
std::vector<std::pair<std::string, std::string>> AttributsVoulus(const Plage& jours);

// An element's attributes, as the dating of its text reads them.
class Datation {
public:
    explicit Datation(std::span<const Attribut> attributs);

    // Any of when, notBefore, notAfter, from, to, or a when-custom of this notation.
    bool Datee() const;
    // The attributes that disagree with `jours`, by name, in the element's order: the days
    // they say are neither the text's nor hold them nor are held by them.
    std::vector<std::string> Desaccords(const Plage& jours) const;
    // "Accord", "Désaccord : when=\"1803-05-19\", le texte dit le 19 mai 1804" or
    // "Sans attribut".
    std::string Etat(const Plage& jours) const;
    // Whether the element may take this notation's when-custom: its datingMethod, if any, is
    // this calendar's.
    bool Republicaine() const;
    const std::string* Valeur(std::string_view nom) const;

private:
    std::vector<std::pair<std::string, std::string>> attributs_;
};

} // namespace calendar::tei
