#pragma once

#include <optional>

// `tableur`: a CSV or TSV table with the answer and a remark added after its column of dates.
// None when the call is not this command; otherwise its exit status.
std::optional<int> CommandeTableur(int argc, char** argv);
