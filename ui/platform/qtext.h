#pragma once

#include <QString>
#include <string>
#include <string_view>

// The one crossing between the calendar's Windows-1252 texts and Qt's strings.
QString FromCp1252(std::string_view cp1252);
// A character Windows-1252 cannot hold becomes '?', so a typed text never reads as empty.
std::string ToCp1252(const QString& text);
