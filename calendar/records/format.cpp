#include "records/format.h"

#include <algorithm>
#include <cstring>

#include "date/arithmetic.h"
#include "date/tables.h"
#include "records/day_names.h"
#include "text/folding.h"
#include "text/text.h"

namespace calendar {

namespace {

// A line being written, in Windows-1252 as the texts it is made of are, turned into UTF-8 once
// at the end. Its room holds the longest answer twice over; what would pass it is dropped.
class Ligne {
public:
    Ligne& operator<<(std::string_view text) {
        const std::size_t n = std::min(text.size(), room_.size() - size_);
        std::memcpy(room_.data() + size_, text.data(), n);
        size_ += n;
        return *this;
    }
    Ligne& operator<<(char c) {
        if (size_ < room_.size())
            room_[size_++] = c;
        return *this;
    }

    std::string_view Texte() const { return {room_.data(), size_}; }
    void AjouterA(std::string& utf8) const { AjouterEnUtf8(utf8, Texte()); }

private:
    std::array<char, 256> room_;
    std::size_t size_ = 0;
};

constexpr std::string_view kTiret = " \x96 "; // an en dash between spaces

bool Rep(const Jour& jour) {
    return jour.donne == Calendrier::Republicain;
}

void Court(Ligne& out, const DateRep& d) {
    const Rangs r = RangsDe(d);
    out << items::JourRep[r.jour] << ' ' << items::MoisRep[r.mois] << ' ' << items::AnRep[r.an];
}

void Court(Ligne& out, const DateGreg& d) {
    const Rangs r = RangsDe(d);
    out << items::JourGreg[r.jour] << ' ' << items::MoisGreg[r.mois] << ' ' << items::AnGreg[r.an];
}

// A month item as prose writes it; every month item begins with an ASCII capital.
void EnMinuscule(Ligne& out, std::string_view item) {
    out << static_cast<char>(PlierOctet(item[0], Match::IgnoreCase)) << item.substr(1);
}

// 1..31
void Quantieme(Ligne& out, int jour) {
    out << (jour == 1 ? "1er" : items::JourGreg[RangDe(jour)]);
}

std::string_view NomSemaine(const DateGreg& d) {
    const int semaine = JourDeLaSemaine(d).value_or(0);
    return noms::kSemaine[static_cast<std::size_t>(semaine)];
}

// "sextidi 26 messidor an II", "1er jour complémentaire an II"
void Long(Ligne& out, const DateRep& d) {
    const Rangs r = RangsDe(d);
    if (d.mois == kComplementaire) {
        Quantieme(out, d.jour);
        out << (d.jour == 1 ? " jour " : "e jour ");
    } else {
        out << noms::kDecade[static_cast<std::size_t>(JourDeLaDecade(d))] << ' ';
        Quantieme(out, d.jour);
        out << ' ';
    }
    EnMinuscule(out, items::MoisRep[r.mois]);
    out << " an " << items::AnRep[r.an];
}

// "lundi 14 juillet 1794"
void Long(Ligne& out, const DateGreg& d) {
    const Rangs r = RangsDe(d);
    out << NomSemaine(d) << ' ';
    Quantieme(out, d.jour);
    out << ' ';
    EnMinuscule(out, items::MoisGreg[r.mois]);
    out << ' ' << items::AnGreg[r.an];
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
    EnMinuscule(out, items::MoisRep[r.mois]);
    out << " an " << items::AnRep[r.an];
}

void Prose(Ligne& out, const DateGreg& d) {
    const Rangs r = RangsDe(d);
    Quantieme(out, d.jour);
    out << ' ';
    EnMinuscule(out, items::MoisGreg[r.mois]);
    out << ' ' << items::AnGreg[r.an];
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
        out << items::JourGreg[r.jour] << ' ' << gedcom::kMoisGreg[static_cast<std::size_t>(r.mois)]
            << ' ' << items::AnGreg[r.an];
    } else {
        const Rangs r = RangsDe(jour.rep);
        out << calendrier << ' ' << items::JourRep[r.jour] << ' '
            << gedcom::kMoisRep[static_cast<std::size_t>(r.mois)] << ' '
            << std::to_string(jour.rep.an);
    }
}

// "1794-07-14"
void Iso(Ligne& out, const DateGreg& d) {
    const auto deux = [&out](int n) {
        out << static_cast<char>('0' + n / 10) << static_cast<char>('0' + n % 10);
    };
    out << items::AnGreg[RangsDe(d).an] << '-';
    deux(d.mois);
    out << '-';
    deux(d.jour);
}

void Ecrire(Ligne& out, const Jour& jour, Format format) {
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
    out << (voyelle ? elide : devant) << extremite.Texte();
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
        EnMinuscule(out, items::MoisGreg[RangDe(*mois)]);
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
        out << items::JourGreg[RangDe(*jour)] << ' ';
    if (mois)
        out << items::MoisGreg[RangDe(*mois)] << ' ';
    out << std::to_string(annee);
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
