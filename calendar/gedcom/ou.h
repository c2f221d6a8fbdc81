#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gedcom/lecteur.h"

// Where a date stands in a GEDCOM file, as its listing says it: the event, and the person or the
// spouses of the record it is in.
namespace calendar {

// The names of the persons read so far, by their xrefs: all their bytes in one string, and a
// table of where each is, searched by its xref's hash. A few bytes a person, none allocated
// alone.
class Noms {
public:
    void Ajouter(std::string_view xref, std::string_view nom); // an xref's first name stays
    std::string_view De(std::string_view xref) const;          // empty when none is known

private:
    struct Case {
        std::size_t empreinte = 0;
        std::uint32_t debut = 0;         // of the xref in texte_, its name right after
        std::uint32_t xref = 0, nom = 0; // their bytes; 0: an empty case
    };
    std::size_t Chercher(std::string_view xref, std::size_t empreinte) const;
    void Agrandir();

    std::string texte_;
    std::vector<Case> cases_ = std::vector<Case>(1024); // a power of 2, never half full
    std::size_t pris_ = 0;
};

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
