#include "records/format.h"

#include <algorithm>
#include <cstring>

#include "date/arithmetic.h"
#include "date/tables.h"
#include "records/day_names.h"
#include "text/folding.h"
#include "text/morceau.h"
#include "text/text.h"

namespace calendar {

namespace {

// A line being written, in UTF-8: its Windows-1252 texts are made UTF-8 as they are written, its
// items and names were made UTF-8 once. Its room holds the longest answer twice over; what would
// pass it is dropped.
class Ligne {
public:
    Ligne& operator<<(const Morceau& morceau) {
        if (taille_ + morceau.taille <= kOctetsMax) {
            std::memcpy(octets_.data() + taille_, morceau.octets.data(), Morceau::kPlace);
            taille_ += morceau.taille;
        }
        return *this;
    }
    Ligne& operator<<(char cp1252) {
        const FormeUtf8& forme = kFormesUtf8[static_cast<unsigned char>(cp1252)];
        if (taille_ + forme.taille <= kOctetsMax) {
            std::memcpy(octets_.data() + taille_, forme.octets.data(), forme.octets.size());
            taille_ += forme.taille;
        }
        return *this;
    }
    Ligne& operator<<(std::string_view cp1252) {
        for (const char c : cp1252)
            *this << c;
        return *this;
    }

    // Another line, already UTF-8.
    Ligne& operator<<(const Ligne& suite) {
        const std::size_t n = std::min(suite.taille_, kOctetsMax - taille_);
        std::memcpy(octets_.data() + taille_, suite.octets_.data(), n);
        taille_ += n;
        return *this;
    }

    std::string_view Texte() const { return {octets_.data(), taille_}; }
    void AjouterA(std::string& utf8) const { utf8.append(octets_.data(), taille_); }

private:
    static constexpr std::size_t kOctetsMax = 256;
    std::array<char, kOctetsMax + Morceau::kPlace> octets_; // what a whole copy writes past the end
    std::size_t taille_ = 0;
};

// The items and names answers are written from, in UTF-8; the month items also as prose writes
// them, in lower case.
namespace utf8 {

constexpr Morceaux<31> kJours(items::kJours);
constexpr Morceaux<30> kJoursRep(std::span(items::kJours).first<30>());
constexpr Morceaux<13> kMoisRep(items::kMoisRep);
constexpr Morceaux<13> kMoisRepProse(items::kMoisRep, true);
constexpr Morceaux<14> kAnRep(items::kAnRep);
constexpr Morceaux<12> kMoisGreg(items::kMoisGreg);
constexpr Morceaux<12> kMoisGregProse(items::kMoisGreg, true);
constexpr Morceaux<14> kAnGreg(items::kAnGreg);
constexpr Morceaux<10> kDecade(noms::kDecade);
constexpr Morceaux<7> kSemaine(noms::kSemaine);
constexpr Morceaux<12> kGedcomMoisGreg(gedcom::kMoisGreg);
constexpr Morceaux<13> kGedcomMoisRep(gedcom::kMoisRep);

} // namespace utf8

constexpr std::string_view kTiret = " \x96 "; // an en dash between spaces

bool Rep(const Jour& jour) {
    return jour.donne == Calendrier::Republicain;
}

// Inline, as the form most answers take: a call and its setting up cost more than its copies.
inline void Court(Ligne& out, const DateRep& d) {
    const Rangs r = RangsDe(d);
    out << utf8::kJoursRep[r.jour] << ' ' << utf8::kMoisRep[r.mois] << ' ' << utf8::kAnRep[r.an];
}

inline void Court(Ligne& out, const DateGreg& d) {
    const Rangs r = RangsDe(d);
    out << utf8::kJours[r.jour] << ' ' << utf8::kMoisGreg[r.mois] << ' ' << utf8::kAnGreg[r.an];
}

// 1..31
void Quantieme(Ligne& out, int jour) {
    if (jour == 1)
        out << "1er";
    else
        out << utf8::kJours[RangDe(jour)];
}

const Morceau& NomSemaine(const DateGreg& d) {
    return utf8::kSemaine[JourDeLaSemaine(d).value_or(0)];
}

// "sextidi 26 messidor an II", "1er jour complémentaire an II"
void Long(Ligne& out, const DateRep& d) {
    const Rangs r = RangsDe(d);
    if (d.mois == kComplementaire) {
        Quantieme(out, d.jour);
        out << (d.jour == 1 ? " jour " : "e jour ");
    } else {
        out << utf8::kDecade[JourDeLaDecade(d)] << ' ';
        Quantieme(out, d.jour);
        out << ' ';
    }
    out << utf8::kMoisRepProse[r.mois] << " an " << utf8::kAnRep[r.an];
}

// "lundi 14 juillet 1794"
void Long(Ligne& out, const DateGreg& d) {
    const Rangs r = RangsDe(d);
    out << NomSemaine(d) << ' ';
    Quantieme(out, d.jour);
    out << ' ';
    out << utf8::kMoisGregProse[r.mois] << ' ' << utf8::kAnGreg[r.an];
}

// "26 messidor an II", "1er jour complémentaire an II", "14 juillet 1794": the long forms
// without the day's names.
void Prose(Ligne& out, const DateRep& d) {
    if (d.mois == kComplementaire) {
        Long(out, d);
        return;
    }
    const Rangs r = RangsDe(d);
    Quantieme(out, d.jour);
    out << ' ';
    out << utf8::kMoisRepProse[r.mois] << " an " << utf8::kAnRep[r.an];
}

void Prose(Ligne& out, const DateGreg& d) {
    const Rangs r = RangsDe(d);
    Quantieme(out, d.jour);
    out << ' ';
    out << utf8::kMoisGregProse[r.mois] << ' ' << utf8::kAnGreg[r.an];
}

void Complet(Ligne& out, const Jour& jour) {
    Long(out, jour.rep);
    const noms::Fete& fete = noms::FeteDu(jour.rep);
    out << ", jour " << fete.article << fete.nom << " ; ";
    Long(out, jour.greg);
}

void Gedcom(Ligne& out, const Jour& jour, std::string_view calendrier) {
    if (Rep(jour)) {
        const Rangs r = RangsDe(jour.greg);
        out << utf8::kJours[r.jour] << ' ' << utf8::kGedcomMoisGreg[r.mois] << ' '
            << utf8::kAnGreg[r.an];
    } else {
        const Rangs r = RangsDe(jour.rep);
        // The year's number, 1..14, as the day items write it.
        out << calendrier << ' ' << utf8::kJoursRep[r.jour] << ' ' << utf8::kGedcomMoisRep[r.mois]
            << ' ' << utf8::kJours[r.an];
    }
}

// "1794-07-14", "1950-10-12"
void Iso(Ligne& out, const DateGreg& d) {
    const auto deux = [&out](int n) {
        out << static_cast<char>('0' + n / 10) << static_cast<char>('0' + n % 10);
    };
    if (items::AnGreg.Contient(RangsDe(d).an))
        out << utf8::kAnGreg[RangsDe(d).an];
    else
        out << std::to_string(d.an);
    out << '-';
    deux(d.mois);
    out << '-';
    deux(d.jour);
}

inline void Ecrire(Ligne& out, const Jour& jour, Format format) {
    switch (format) {
    case Format::Iso:
        if (Rep(jour)) {
            Iso(out, jour.greg);
            break;
        }
        [[fallthrough]];
    case Format::Court:
        if (Rep(jour))
            Court(out, jour.greg);
        else
            Court(out, jour.rep);
        break;
    case Format::Complet:
        Complet(out, jour);
        break;
    case Format::Gedcom:
        Gedcom(out, jour, gedcom::kFrench);
        break;
    case Format::Gedcom7:
        Gedcom(out, jour, gedcom::kFrench7);
        break;
    case Format::Prose:
        if (Rep(jour))
            Prose(out, jour.greg);
        else
            Prose(out, jour.rep);
        break;
    }
}

// One end of a range in `complet`: the other calendar's long form, without the day's names,
// after "du" or "au", which become "de l'" and "à l'" before a vowel ("de l'octidi").
void Extremite(Ligne& out, const Jour& jour, std::string_view devant, std::string_view elide) {
    Ligne extremite;
    if (Rep(jour))
        Long(extremite, jour.greg);
    else
        Long(extremite, jour.rep);
    const bool voyelle =
        std::string_view("aeiou").find(extremite.Texte()[0]) != std::string_view::npos;
    out << (voyelle ? elide : devant) << extremite;
}

} // namespace

std::optional<Format> FormatNomme(std::string_view name) {
    for (std::size_t i = 0; i < kNomsDesFormats.size(); ++i)
        if (kNomsDesFormats[i] == name)
            return static_cast<Format>(i);
    return std::nullopt;
}

void Ecrire(std::string& utf8, const Jour& jour, Format format, Qualificatif qualificatif) {
    Ligne out;
    if (qualificatif != Qualificatif::Aucun) {
        const gedcom::Mot& mot = gedcom::kQualificatifs[static_cast<std::size_t>(qualificatif)];
        const bool ged = format == Format::Gedcom || format == Format::Gedcom7;
        out << (ged ? mot.gedcom : mot.francais) << ' ';
    }
    Ecrire(out, jour, format);
    out.AjouterA(utf8);
}

std::string Ecrire(const Jour& jour, Format format, Qualificatif qualificatif) {
    std::string utf8;
    Ecrire(utf8, jour, format, qualificatif);
    return utf8;
}

std::string Ecrire(const Plage& plage, Format format) {
    std::string utf8;
    Ecrire(utf8, plage, format);
    return utf8;
}

void Ecrire(std::string& utf8, const Plage& plage, Format format) {
    Ligne out;
    switch (format) {
    case Format::Court:
        Ecrire(out, plage.premier, format);
        out << kTiret;
        Ecrire(out, plage.dernier, format);
        break;
    case Format::Complet:
        Extremite(out, plage.premier, "du ", "de l'");
        Extremite(out, plage.dernier, " au ", " \xE0 l'");
        break;
    case Format::Iso:
        Ecrire(out, plage.premier, format);
        out << (Rep(plage.premier) ? std::string_view("/") : kTiret);
        Ecrire(out, plage.dernier, format);
        break;
    case Format::Prose:
        out << "du ";
        Ecrire(out, plage.premier, format);
        out << " au ";
        Ecrire(out, plage.dernier, format);
        break;
    case Format::Gedcom:
    case Format::Gedcom7:
        out << gedcom::kEntre << ' ';
        Ecrire(out, plage.premier, format);
        out << ' ' << gedcom::kEt << ' ';
        Ecrire(out, plage.dernier, format);
        break;
    }
    out.AjouterA(utf8);
}

std::string EcrireGregorien(std::optional<int> jour, std::optional<int> mois, int annee) {
    Ligne out;
    if (jour) {
        Quantieme(out, *jour);
        out << ' ';
    }
    if (mois) {
        out << utf8::kMoisGregProse[RangDe(*mois)];
        out << ' ';
    }
    out << std::to_string(annee);
    std::string utf8;
    out.AjouterA(utf8);
    return utf8;
}

std::string EcrireGregorienCourt(std::optional<int> jour, std::optional<int> mois, int annee) {
    Ligne out;
    if (jour)
        out << utf8::kJours[RangDe(*jour)] << ' ';
    if (mois)
        out << utf8::kMoisGreg[RangDe(*mois)] << ' ';
    out << std::to_string(annee);
    std::string utf8;
    out.AjouterA(utf8);
    return utf8;
}

std::string EcrireIso(const DateGreg& d) {
    Ligne out;
    Iso(out, d);
    std::string utf8;
    out.AjouterA(utf8);
    return utf8;
}

std::string Ecrire(const Refus& refus) {
    std::string utf8;
    Ecrire(utf8, refus);
    return utf8;
}

void Ecrire(std::string& utf8, const Refus& refus) {
    AjouterEnUtf8(utf8, refus.titre);
    utf8 += ": ";
    AjouterEnUtf8(utf8, refus.texte);
}

} // namespace calendar
