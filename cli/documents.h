#pragma once

#include <optional>

// `trouver` and `annoter`: the dates of whole texts. None when the call is neither; otherwise
// the exit status once it has run.
std::optional<int> CommandeDeTexte(int argc, char** argv);
