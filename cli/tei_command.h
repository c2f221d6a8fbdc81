#pragma once

#include <optional>

// `tei`: the Republican dates of TEI files, checked against their dating elements, and the
// annotated copy of one. None when the call is not this command; otherwise its exit status.
std::optional<int> CommandeTei(int argc, char** argv);
