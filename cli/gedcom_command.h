#pragma once

#include <optional>

// "ovantel-convert [-f FORMAT] gedcom FICHIER" lists the French dates of a GEDCOM file;
// "ovantel-convert gedcom --annoter SORTIE FICHIER" writes its copy with their equivalents.
// None when the call is not of this command; else its exit status.
std::optional<int> CommandeGedcom(int argc, char** argv);
