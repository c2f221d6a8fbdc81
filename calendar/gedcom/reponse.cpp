// The one place where the reading of whole files calls the reader of dates and the conversion
// command.
#include "gedcom/reponse.h"

#include <algorithm>
#include <variant>

#include "date/arithmetic.h"
#include "reader/answer.h"
#include "reader/reader.h"

namespace calendar {

namespace {

bool Gedcom(Format format) {
    return format == Format::Gedcom || format == Format::Gedcom7;
}

Reponse Refusee(std::string raison, Issue issue = Issue::Refusee) {
    return {std::move(raison), issue};
}

// One date of a value, read alone; or why it names none.
std::variant<DateLue, Reponse> LireBout(const std::string& texte) {
    const Lu lu = Lire(texte);
    if (const auto* erreur = std::get_if<ErreurLecture>(&lu))
        return Refusee(std::string(kLecture) + erreur->raison, Issue::Illisible);
    return std::get<Lecture>(lu).date;
}

// The days a French date covers, or why it names none.
std::variant<Plage, Reponse> Couvre(const std::string& texte) {
    auto bout = LireBout(texte);
    if (Reponse* refus = std::get_if<Reponse>(&bout))
        return *refus;
    const ResultatPlage jours = PlageDe(std::get<DateLue>(bout));
    if (const Refus* refus = std::get_if<Refus>(&jours))
        return Refusee(Ecrire(*refus));
    return std::get<Plage>(jours);
}

Reponse Lue(const std::string& texte, Format format) {
    Reponse r;
    r.issue = RepondreLecture(texte, format, r.texte, &r.jours);
    return r;
}

// BET x AND y or FROM x TO y of two French dates, answered from the two dates read.
Reponse Deux(const ValeurFrancaise& v, Format format) {
    Lecture l;
    l.bornes = v.forme == Forme::Entre ? Bornes::Entre : Bornes::Periode;
    for (std::size_t i = 0; i < 2; ++i) {
        auto bout = LireBout(v.dates[i].texte);
        if (Reponse* refus = std::get_if<Reponse>(&bout))
            return *refus;
        (i == 0 ? l.date : l.fin.emplace()) = std::get<DateLue>(bout);
    }
    Reponse r;
    r.issue = RepondreLue(l, format, r.texte, &r.jours);
    return r;
}

// FROM or TO with one end.
Reponse Ouverte(const ValeurFrancaise& v, Format format) {
    const bool depuis = v.forme == Forme::Depuis;
    auto couvre = Couvre(v.dates[0].texte);
    if (Reponse* refus = std::get_if<Reponse>(&couvre))
        return *refus;
    const Plage& jours = std::get<Plage>(couvre);
    const std::string borne = Ecrire(depuis ? jours.premier : jours.dernier, format);
    if (Gedcom(format))
        return {std::string(depuis ? gedcom::kDe : gedcom::kA) + " " + borne, Issue::Convertie,
                jours};
    return {(depuis ? "à partir du " : "jusqu'au ") + borne, Issue::Convertie, jours};
}

long Jusque(const Jour& j) {
    return NumeroDuJour(j.greg);
}

// The end of a span with one French end that is not French, when it is a Gregorian date.
struct Gregorienne {
    DateGreg du, au;              // its first and last day
    std::string prose;            // "12 octobre 1950"
    std::string court;            // "12 Octobre 1950"
    std::optional<Plage> periode; // its days, when they are of the period
};

std::optional<Gregorienne> LireGregorienne(const std::string& texte) {
    const Lu lu = Lire(texte);
    const Lecture* l = std::get_if<Lecture>(&lu);
    if (!l || l->fin || l->qualificatif != Qualificatif::Aucun ||
        l->date.calendrier != Calendrier::Gregorien)
        return std::nullopt;
    const DateLue& d = l->date;
    const int annee = d.an;
    const int mois = d.mois.value_or(1);
    const DateGreg du{d.jour.value_or(1), mois, annee};
    if (annee < 1 || annee > 9999 || !ExisteProleptique(du))
        return std::nullopt;
    const DateGreg au = d.jour   ? du
                        : d.mois ? DateGreg{JoursDuMoisProleptique(mois, annee), mois, annee}
                                 : DateGreg{31, 12, annee};
    Gregorienne g{du,
                  au,
                  EcrireGregorien(d.jour, d.mois, annee),
                  EcrireGregorienCourt(d.jour, d.mois, annee),
                  {}};
    if (const ResultatPlage r = PlageDe(d); const Plage* p = std::get_if<Plage>(&r))
        g.periode = *p;
    return g;
}

// "du 12 octobre 1950", "de juillet 1950", "d'août 1950", "au 1er janvier 1794", "à 1950".
std::string Prose(const std::string& date, bool debut, bool jour) {
    if (jour)
        return (debut ? "du " : "au ") + date;
    if (!debut)
        return "à " + date;
    return std::string_view("aeiou").find(date[0]) != std::string_view::npos ? "d'" + date
                                                                             : "de " + date;
}

// A span with one French end.
Reponse Mixte(const ValeurFrancaise& v, Format format) {
    const bool francaiseDAbord = v.dates[0].francaise;
    const DateGedcom& francaise = v.dates[francaiseDAbord ? 0 : 1];
    const DateGedcom& autre = v.dates[francaiseDAbord ? 1 : 0];
    auto couvre = Couvre(francaise.texte);
    if (Reponse* refus = std::get_if<Reponse>(&couvre))
        return *refus;
    const Plage& jours = std::get<Plage>(couvre);
    const Jour& borne = francaiseDAbord ? jours.premier : jours.dernier;
    const std::optional<Gregorienne> g = LireGregorienne(autre.texte);

    Reponse r{{}, Issue::Convertie, jours};
    if (g && (francaiseDAbord ? Jusque(borne) > NumeroDuJour(g->au)
                              : NumeroDuJour(g->du) > Jusque(borne))) {
        r.issue = Issue::Avertissement;
        r.avertissement = kAvantLaPremiere;
    } else if (g && g->periode)
        r.jours =
            francaiseDAbord ? Plage{borne, g->periode->dernier} : Plage{g->periode->premier, borne};

    const std::string ecrite = Ecrire(borne, format);
    const bool entre = v.forme == Forme::Entre;
    switch (format) {
    case Format::Iso: {
        const std::string a = g ? EcrireIso(francaiseDAbord ? g->au : g->du) : autre.texte;
        r.texte = francaiseDAbord ? ecrite + "/" + a : a + "/" + ecrite;
        return r;
    }
    case Format::Court: {
        const std::string& a = g ? g->court : autre.texte;
        r.texte = francaiseDAbord ? ecrite + " – " + a : a + " – " + ecrite;
        return r;
    }
    case Format::Gedcom:
    case Format::Gedcom7: {
        const std::string& a = francaiseDAbord ? ecrite : autre.texte;
        const std::string& b = francaiseDAbord ? autre.texte : ecrite;
        r.texte = std::string(entre ? gedcom::kEntre : gedcom::kDe) + " " + a + " " +
                  std::string(entre ? gedcom::kEt : gedcom::kA) + " " + b;
        return r;
    }
    case Format::Complet:
    case Format::Prose:
        break;
    }
    const std::string prose = g ? Prose(g->prose, !francaiseDAbord, g->du == g->au)
                                : (francaiseDAbord ? "au " : "du ") + autre.texte;
    r.texte = francaiseDAbord ? "du " + ecrite + " " + prose : prose + " au " + ecrite;
    return r;
}

// "ABT" as Qualificatif::Vers; Aucun for none.
Qualificatif QualificatifDe(std::string_view mot) {
    const auto q = std::find_if(gedcom::kQualificatifs.begin() + 1, gedcom::kQualificatifs.end(),
                                [mot](const gedcom::Mot& x) { return x.gedcom == mot; });
    return q == gedcom::kQualificatifs.end()
               ? Qualificatif::Aucun
               : static_cast<Qualificatif>(q - gedcom::kQualificatifs.begin());
}

constexpr std::size_t kReponsesMax = 8192; // values kept answered

} // namespace

Reponse Repondre(const ValeurFrancaise& v, Format format) {
    if (!v.lisible)
        return Lue(v.dates[0].texte, format);
    if (v.forme == Forme::Depuis || v.forme == Forme::Jusqua)
        return Ouverte(v, format);
    const bool francaise = std::all_of(v.dates.begin(), v.dates.end(),
                                       [](const DateGedcom& d) { return d.francaise; });
    if (!francaise)
        return Mixte(v, format);
    if (v.forme == Forme::Entre || v.forme == Forme::Periode)
        return Deux(v, format);
    return Lue(v.qualificatif.empty() ? v.dates[0].texte : v.qualificatif + " " + v.dates[0].texte,
               format);
}

Reponse Listee(const ValeurFrancaise& v, Format format) {
    Reponse r = Repondre(v, format);
    if (r.issue == Issue::Illisible)
        r.issue = Issue::Refusee; // a date found all the same
    std::string avertissement = v.avertissement;
    if (!r.avertissement.empty())
        avertissement.append(avertissement.empty() ? "" : " ; ").append(r.avertissement);
    if (r.issue != Issue::Refusee && !avertissement.empty()) {
        r.issue = Issue::Avertissement;
        r.texte = "Avertissement : " + avertissement + " ; lue en républicain : " + r.texte;
    }
    return r;
}

const std::optional<Jugement>& Reponses::De(const std::string& valeur, const Entete& entete) {
    if (const auto lue = lues_.find(valeur); lue != lues_.end())
        return lue->second;
    if (lues_.size() >= kReponsesMax)
        lues_.clear();
    std::optional<Jugement> j;
    if (const std::optional<ValeurFrancaise> v = AnalyserDate(valeur, entete))
        j = Jugement{Listee(*v, format_), QualificatifDe(v->qualificatif)};
    return lues_.emplace(valeur, std::move(j)).first->second;
}

} // namespace calendar
