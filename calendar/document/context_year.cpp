#include "document/context_year.h"

#include <utility>

#include "date/arithmetic.h"
#include "date/tables.h"
#include "document/date_reading.h"
#include "records/format.h"

namespace calendar::contexte {

namespace {

// `sans` read with the year `an`, and with the month `mois` when given: else its own, when OCR
// misread its name.
std::optional<DateDite> LireAvec(const SansAn& sans, int an, Format format,
                                 std::optional<int> mois = std::nullopt) {
    Morceaux m = sans.jourEtMois;
    m.sousentendu = {mois ? mois : m.sousentendu.mois, an};
    return LireDate(Lire(m), format);
}

std::optional<DateDite> LireEn(const SansAn& sans, int an, Format format,
                               std::optional<int> mois = std::nullopt) {
    if (!Existe(DateRep{1, 1, an}))
        return std::nullopt;
    auto lue = LireAvec(sans, an, format, mois);
    if (!lue || !lue->jour || lue->calendrier != Calendrier::Republicain || !lue->jours ||
        lue->issue != Issue::Convertie)
        return std::nullopt;
    return lue;
}

// The day and month `sans` names, read in an III, a year with six complementary days.
std::optional<DateRep> JourEtMois(const SansAn& sans, Format format) {
    constexpr int kSextile = 3;
    const auto lue = LireEn(sans, kSextile, format);
    if (!lue)
        return std::nullopt;
    return lue->jours->premier.rep;
}

// `sans` in year `an`, which may lie outside the period or lack that day: then refused as
// the same date written with its year is.
std::optional<DateDite> LireOuRefuser(const SansAn& sans, int an, Format format) {
    if (auto lue = LireEn(sans, an, format))
        return lue;
    auto refus = LireAvec(sans, an, format);
    if (!refus || (refus->issue != Issue::Refusee && refus->issue != Issue::Illisible))
        return std::nullopt;
    refus->jours = std::nullopt;
    return refus;
}

// The day read, warning of the year taken from `reference`, and of the month misread first.
std::optional<DateDite> Avertir(std::optional<DateDite> lue, const SansAn& sans,
                                const Reference& reference) {
    if (!lue)
        return std::nullopt;
    lue->issue = Issue::Avertissement;
    const std::string coquille =
        sans.coquille.empty() ? "" : "lu malgré une coquille : « " + sans.coquille + " » ; ";
    lue->reponse = AnneePrise(reference.texte, reference.ligne) + coquille + lue->reponse;
    return lue;
}

// The day of the heading's month and year `r` whose Gregorian day and month `sans` gives beside
// it, as a warning of both the year taken and the day misread; none when no such day is in it.
std::optional<DateDite> DaterParEquivalent(const SansAn& sans, const Reference& reference,
                                           Format format) {
    const DateRep& r = reference.jour;
    // the Republican year r.an runs from September of one Gregorian year into the next
    for (int an : {kAnneeDeLAnI - 1 + r.an, kAnneeDeLAnI + r.an}) {
        // the Gregorian day and month as written, in the year tried
        const std::span<const lecteur::Jeton> ecrit = sans.equivalent.jetons[0];
        const lecteur::Jeton annee[] = {NombreLu(an, ecrit.back().fin, ecrit.back().fin)};
        const auto g = LireDate(Lire(Morceaux{sans.equivalent.texte, {ecrit, annee}}), format);
        if (!g || !g->jour || g->calendrier != Calendrier::Gregorien || !g->jours ||
            g->issue != Issue::Convertie)
            continue;
        const DateRep d = g->jours->premier.rep;
        if (d.an != r.an || d.mois != r.mois)
            continue;
        Morceaux mois = sans.jourEtMois;
        mois.sousentendu.an = r.an;
        auto lue = LireDate(AvecLeJour(Lire(mois), d.jour), format);
        if (!lue || !lue->jours || lue->issue != Issue::Convertie || lue->jours->premier.rep != d)
            return std::nullopt;
        lue->issue = Issue::Avertissement;
        lue->reponse = AnneePrise(reference.texte, reference.ligne) +
                       "lu malgré une coquille : « " + sans.coquille + " » ; " + lue->reponse;
        return lue;
    }
    return std::nullopt;
}

// "dimanche Décadi 20" in a letter of 18 brumaire an II: the day in the month of the date of
// reference, no earlier than it and ten days after it at most, on the weekday written.
std::optional<DateDite> DaterLeNomDuJour(const SansAn& sans, const Reference& reference,
                                         Format format) {
    const DateRep& r = reference.jour;
    if (!reference.republicain || !reference.unJour || r.mois == kComplementaire)
        return std::nullopt;
    auto lue = LireEn(sans, r.an, format, r.mois);
    if (!lue)
        return std::nullopt;
    const int jour = lue->jours->premier.rep.jour;
    constexpr int kDecade = 10;
    if (jour < r.jour || jour > r.jour + kDecade ||
        (sans.semaine && JourDeLaSemaine(lue->jours->premier.greg) != sans.semaine))
        return std::nullopt;
    return Avertir(std::move(lue), sans, reference);
}

} // namespace

std::string AnneePrise(std::string_view texte, int ligne) {
    return "Avertissement : année prise du " + std::string(texte) + ", ligne " +
           std::to_string(ligne) + " ; ";
}

bool MemePhrase(std::string_view entre) {
    constexpr std::size_t kPhrase = 240; // bytes between the two dates, at most
    if (entre.size() > kPhrase || entre.find_first_of("!?") != std::string_view::npos)
        return false;
    for (std::size_t i = 0; i < entre.size(); ++i) {
        if (entre[i] != '.' && entre[i] != '\n')
            continue;
        const std::size_t suite = entre.find_first_not_of(" \t\r", i + 1);
        // a blank line ends a paragraph; a line that starts with a capital, a sentence
        if (entre[i] == '\n') {
            if (suite != std::string_view::npos &&
                (entre[suite] == '\n' || (entre[suite] >= 'A' && entre[suite] <= 'Z')))
                return false;
            continue;
        }
        // "(oct. 1800)", "la Conv. d'avoir": only a point before a capital ends a sentence
        const std::size_t mot = entre.find_first_not_of(" \t\r\n", i + 1);
        if (mot == std::string_view::npos || (entre[mot] >= 'A' && entre[mot] <= 'Z') ||
            static_cast<unsigned char>(entre[mot]) >= 0x80 || entre[mot] == '-')
            return false;
    }
    return true;
}

Indice IndiceDe(std::string_view plie) {
    if (plie == "dernier")
        return Indice::Dernier;
    if (plie == "suivant" || plie == "prochain")
        return Indice::Suivant;
    if (plie == "courant")
        return Indice::Courant;
    return Indice::Aucun;
}

std::optional<DateDite> Dater(const SansAn& sans, const std::optional<Reference>& derniere,
                              const std::optional<Reference>& entete, Format format) {
    const std::optional<Reference>& source = DuTitre(sans.indice) ? entete : derniere;
    if (!source)
        return std::nullopt;
    const Reference& reference = *source;
    const DateRep& r = reference.jour;
    // a month of the other calendar says nothing of a Republican one
    if (!reference.republicain && sans.indice != Indice::Dernier &&
        sans.indice != Indice::Suivant && sans.indice != Indice::Courant)
        return std::nullopt;
    if (!sans.equivalent.jetons[0].empty())
        return reference.republicain ? DaterParEquivalent(sans, reference, format) : std::nullopt;
    if (sans.indice == Indice::MemeMois)
        return Avertir(LireEn(sans, r.an, format, r.mois), sans, reference);
    if (sans.indice == Indice::NomDuJour)
        return DaterLeNomDuJour(sans, reference, format);
    const auto d = JourEtMois(sans, format);
    if (!d) // a day no month has ("31 ventôse courant") is refused where the words date it
        return DuTitre(sans.indice) ? std::nullopt : LireOuRefuser(sans, r.an, format);
    const auto jour = std::pair{d->mois, d->jour};
    const auto ref = std::pair{r.mois, r.jour};
    int an = r.an;
    switch (sans.indice) {
    case Indice::Aucun:
    case Indice::Courant:
    case Indice::MemeMois:
    case Indice::NomDuJour:
        if (d->mois != r.mois)
            return std::nullopt;
        break;
    // an act of another month than its heading's day is of the last such day up to it
    case Indice::Passe:
        if (d->mois != r.mois && !reference.unJour)
            return std::nullopt;
        an -= d->mois != r.mois && jour > ref;
        break;
    // the day of reference itself is its own year's: the last or next such day but one
    // would skip a whole year
    case Indice::Dernier:
        an -= jour > ref;
        break;
    case Indice::Suivant:
        an += jour < ref;
        break;
    // an enumeration goes on in the year of its first day, and no further than two months on
    case Indice::Suite:
        if (!reference.unJour || jour <= ref || d->mois > r.mois + 2)
            return std::nullopt;
        break;
    // an act is named once it is past; a later day of the same month would be most of a year
    // back, which the sentence does not say
    case Indice::ActeDuJour:
        if (!reference.unJour || !reference.entree || (d->mois == r.mois && jour >= ref))
            return std::nullopt;
        an -= jour > ref;
        break;
    }
    auto lue = LireOuRefuser(sans, an, format);
    if (lue && !lue->jours)
        return lue;
    return Avertir(std::move(lue), sans, reference);
}

} // namespace calendar::contexte
