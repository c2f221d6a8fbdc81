#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "date/days.h"
#include "document/finding.h"
#include "reader/answer.h"
#include "reader/reader.h"
#include "records/format.h"

namespace calendar {

// A date that a text names, alone or beside its equivalent in the other calendar, read through
// the reader of dates. The only door from the readers of whole documents to that reader.

struct DateDite {
    Issue issue = Issue::Convertie;            // Illisible: `reponse` is why it names no date
    std::string reponse;                       // as `lire` answers it, refusals included
    Calendrier calendrier;                     // of the date given first
    bool jour = true;                          // a whole day, not a month or a year
    std::optional<Plage> jours = std::nullopt; // the days named, when converted
};

// What the tokens `jetons` of `texte` name by themselves, read where they lie; none when they
// name no date, or with `raison`, why.
std::optional<DateDite> LireDate(std::string_view texte, std::span<const lecteur::Jeton> jetons,
                                 Format format, bool raison = false);
// The same of what the reader read.
std::optional<DateDite> LireDate(const Lu& lu, Format format, bool raison = false);

// A date and its equivalent, two runs of the tokens of `texte`, which must name the same day, or
// a span holding it. None when either names no date, or both are of one calendar: then they are
// not a date and its equivalent.
std::optional<DateDite> LireEquivalents(std::string_view texte,
                                        std::span<const lecteur::Jeton> premiere,
                                        std::span<const lecteur::Jeton> seconde, Format format);

// The same of what the reader read of each, `ecrite` the second as written.
std::optional<DateDite> LireEquivalents(const Lu& premiere, const Lu& seconde,
                                        std::string_view ecrite, Format format);

// A number that the text means where OCR wrote it otherwise ("1920" for the days 19 and 20,
// "2o" for "2e"), names in words ("quintidi" of the 3rd décade) or gives elsewhere (a heading's
// year): a token of the bytes from `debut` to `fin`, read among the text's own in their place.
inline lecteur::Jeton MotLu(std::string_view plie, std::size_t debut, std::size_t fin);
inline lecteur::Jeton NombreLu(int valeur, std::size_t debut, std::size_t fin,
                               std::string_view lettres = {}) {
    lecteur::Jeton j = MotLu(lettres, debut, fin);
    j.sorte = lecteur::Jeton::Nombre;
    j.valeur = valeur;
    j.chiffres = valeur >= 1000 ? 4 : valeur >= 100 ? 3 : valeur >= 10 ? 2 : 1;
    return j;
}

// A word that the text writes in pieces ("ven-" and "tôse" over two lines), folded as `plie`,
// as one token of the bytes from `debut` to `fin`.
inline lecteur::Jeton MotLu(std::string_view plie, std::size_t debut, std::size_t fin) {
    lecteur::Jeton j{};
    j.sorte = lecteur::Jeton::Mot;
    j.espace = true;
    j.debut = debut;
    j.fin = fin;
    j.plie = plie;
    return j;
}

// A day, or a month and its year, as read, with the day `jour` that the text gives otherwise;
// any other reading as it is.
Lu AvecLeJour(Lu lu, int jour);

// Answers "lire TEXTE" as RepondreLecture does, and a date given with its equivalent after
// "(", "[", a dash, a comma, "soit", "ou" or "c'est-à-dire" as that one date.
Issue RepondreDate(std::string_view texte, Format format, std::string& out,
                   std::optional<Plage>* jours = nullptr);

// The day a text names by itself or beside its equivalent, as JourEntier gives it: the whole
// half of the two when they agree.
std::optional<DateLue> JourEntierDit(std::string_view texte);

} // namespace calendar
