#pragma once

#include <QString>
#include <string_view>

// What `ovantel-registres --help` and `--version` print, UTF-8.
extern const std::string_view kUsage;
extern const std::string_view kVersion;

// "Aide › Utilisation": the essentials of the manual page, as rich text; "Aide › À propos".
QString AideEnTexte();
QString AProposEnTexte();
