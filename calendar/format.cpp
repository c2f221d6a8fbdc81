#include "format.h"

#include "day_names.h"
#include "tables.h"
#include "text.h"

// Every line is built in Windows-1252, as the texts it is made of are, and turned into UTF-8
// once.

namespace {

constexpr std::string_view kTiret = " \x96 "; // an en dash between spaces

bool Rep(const Jour& jour) {
    return jour.donne == Calendrier::Republicain;
}

void Court(std::string& out, const DateRep& d) {
    out.append(items::JourRep[d.jour]).append(" ").append(items::MoisRep[d.mois]);
    out.append(" ").append(items::AnRep[d.an]);
}

void Court(std::string& out, const DateGreg& d) {
    out.append(items::JourGreg[d.jour]).append(" ").append(items::MoisGreg[d.mois]);
    out.append(" ").append(items::AnGreg[d.an]);
}

// A month item as prose writes it; every month item begins with an ASCII capital.
void EnMinuscule(std::string& out, std::string_view item) {
    out.push_back(static_cast<char>(item[0] - 'A' + 'a'));
    out.append(item.substr(1));
}

// 0..30
void Quantieme(std::string& out, int jour) {
    out.append(jour == 0 ? "1er" : items::kJours[static_cast<std::size_t>(jour)]);
}

// Days from 1 Vendémiaire I to `d`.
int Numero(const DateRep& d) {
    int n = 30 * d.mois + d.jour;
    for (int an = 0; an < d.an; ++an)
        n += 360 + JoursCompl[static_cast<std::size_t>(an + 1)];
    return n;
}

// 1 Vendémiaire I, 22 September 1792, was a Saturday.
std::string_view JourDeLaSemaine(const DateRep& d) {
    return noms::kSemaine[static_cast<std::size_t>((Numero(d) + 6) % 7)];
}

// "sextidi 26 messidor an II", "1er jour complémentaire an II"
void Long(std::string& out, const DateRep& d) {
    if (d.mois == 12) {
        Quantieme(out, d.jour);
        out.append(d.jour == 0 ? " jour " : "e jour ");
    } else {
        out.append(noms::kDecade[static_cast<std::size_t>(d.jour % 10)]).append(" ");
        Quantieme(out, d.jour);
        out.append(" ");
    }
    EnMinuscule(out, items::MoisRep[d.mois]);
    out.append(" an ").append(items::AnRep[d.an]);
}

// "lundi 14 juillet 1794"; `rep` is the same day, whose count gives the weekday.
void Long(std::string& out, const DateGreg& d, const DateRep& rep) {
    out.append(JourDeLaSemaine(rep)).append(" ");
    Quantieme(out, d.jour);
    out.append(" ");
    EnMinuscule(out, items::MoisGreg[d.mois]);
    out.append(" ").append(items::AnGreg[d.an]);
}

void Complet(std::string& out, const Jour& jour) {
    Long(out, jour.rep);
    const noms::Fete& fete = noms::FeteDu(jour.rep);
    out.append(", jour ").append(fete.article).append(fete.nom).append(" ; ");
    Long(out, jour.greg, jour.rep);
}

void Nombre(std::string& out, int n) {
    out.append(std::to_string(n));
}

void Gedcom(std::string& out, const Jour& jour, std::string_view calendrier) {
    if (Rep(jour)) {
        Nombre(out, jour.greg.jour + 1);
        out.append(" ").append(gedcom::kMoisGreg[static_cast<std::size_t>(jour.greg.mois)]);
        out.append(" ").append(items::AnGreg[jour.greg.an]);
    } else {
        out.append(calendrier).append(" ");
        Nombre(out, jour.rep.jour + 1);
        out.append(" ").append(gedcom::kMoisRep[static_cast<std::size_t>(jour.rep.mois)]);
        out.append(" ");
        Nombre(out, jour.rep.an + 1);
    }
}

void Ecrire(std::string& out, const Jour& jour, Format format) {
    switch (format) {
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
    }
}

// One end of a range in `complet`: the other calendar's long form, without the day's names,
// after "du" or "au", which become "de l'" and "à l'" before a vowel ("de l'octidi").
void Bout(std::string& out, const Jour& jour, std::string_view devant, std::string_view elide) {
    std::string bout;
    if (Rep(jour))
        Long(bout, jour.greg, jour.rep);
    else
        Long(bout, jour.rep);
    const bool voyelle = std::string_view("aeiou").find(bout[0]) != std::string_view::npos;
    out.append(voyelle ? elide : devant).append(bout);
}

} // namespace

std::optional<Format> FormatNomme(std::string_view name) {
    if (name == "court")
        return Format::Court;
    if (name == "complet")
        return Format::Complet;
    if (name == "gedcom")
        return Format::Gedcom;
    if (name == "gedcom7")
        return Format::Gedcom7;
    return std::nullopt;
}

std::string Ecrire(const Jour& jour, Format format, Qualificatif qualificatif) {
    std::string out;
    out.reserve(128);
    if (qualificatif != Qualificatif::Aucun) {
        const gedcom::Mot& mot = gedcom::kQualificatifs[static_cast<std::size_t>(qualificatif)];
        const bool ged = format == Format::Gedcom || format == Format::Gedcom7;
        out.append(ged ? mot.gedcom : mot.francais).append(" ");
    }
    Ecrire(out, jour, format);
    return Cp1252ToUtf8(out);
}

std::string Ecrire(const Plage& plage, Format format) {
    std::string out;
    out.reserve(160);
    switch (format) {
    case Format::Court:
        Ecrire(out, plage.premier, format);
        out.append(kTiret);
        Ecrire(out, plage.dernier, format);
        break;
    case Format::Complet:
        Bout(out, plage.premier, "du ", "de l'");
        Bout(out, plage.dernier, " au ", " \xE0 l'");
        break;
    case Format::Gedcom:
    case Format::Gedcom7:
        out.append(gedcom::kEntre).append(" ");
        Ecrire(out, plage.premier, format);
        out.append(" ").append(gedcom::kEt).append(" ");
        Ecrire(out, plage.dernier, format);
        break;
    }
    return Cp1252ToUtf8(out);
}
