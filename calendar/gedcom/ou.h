#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "gedcom/lecteur.h"

// Where a date stands in a GEDCOM file, as its listing says it: the event, and the person or the
// spouses of the record it is in.
namespace calendar {

// The names of the persons read so far, by their xrefs.
using Noms = std::unordered_map<std::string, std::string>;

struct Qui {
    std::string xref;
    std::string nom;                    // the first NAME, without its surname's slashes
    std::vector<std::string> conjoints; // a family's HUSB and WIFE, by their xrefs
};

Qui DuRecord(const Enregistrement& e, const Entete& t);

// "Décès de Louis Capet (@I18@)", "Mariage de Jean Roux et Marie Martin (@F1@)": an event's
// date, the person or the spouses by the names read so far (a spouse not yet read, by xref);
// any other date as its path, "@I1@ INDI.BIRT.SOUR.DATA.DATE Louis de Bourbon".
std::string Ou(const Qui& qui, const std::string& chemin, const Noms& noms);

// A person's name, kept for the families read after it; none for another record.
void Retenir(const Enregistrement& e, const Qui& qui, Noms& noms);

} // namespace calendar
