#pragma once

#include <string_view>

// An error box with one OK button. Application-modal: every other window is disabled until the
// user presses OK, and the window that was active is active again afterwards. Texts are
// Windows-1252.
void ShowErrorBox(std::string_view text, std::string_view caption);
