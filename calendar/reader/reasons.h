#pragma once

#include <string>

#include "reader/parts.h"

namespace calendar::lecteur {

// Why the part `e` of `t` makes the text no date, as the answer says it after "Lecture: ".
std::string Raison(Defaut defaut, const Texte& t, const Element& e);

} // namespace calendar::lecteur
