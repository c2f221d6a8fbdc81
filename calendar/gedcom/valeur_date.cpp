#include "gedcom/valeur_date.h"

#include <algorithm>
#include <array>

#include "records/format.h"

namespace calendar {

namespace {

using Mots = std::vector<std::string_view>;

constexpr std::array<std::string_view, 5> kCalendriers = {"GREGORIAN", "JULIAN", "HEBREW", "ROMAN",
                                                          "UNKNOWN"};
constexpr std::array<std::string_view, 2> kEres = {"B.C.", "BCE"};

// The calendar escape "@#DFRENCH R@" holds a space: it is kept as one word.
Mots Decouper(std::string_view valeur) {
    Mots mots;
    std::size_t i = 0;
    while (i < valeur.size()) {
        std::size_t fin = std::min(valeur.find(' ', i), valeur.size());
        if (valeur.substr(i, fin - i) == "@#DFRENCH" && valeur.substr(fin, 3) == " R@")
            fin += 3;
        if (fin > i)
            mots.push_back(valeur.substr(i, fin - i));
        i = fin + 1;
    }
    return mots;
}

template <typename Liste> bool Dans(const Liste& liste, std::string_view mot) {
    return std::find(liste.begin(), liste.end(), mot) != liste.end();
}

// ABT, CAL, EST, BEF or AFT
bool EstQualificatif(std::string_view mot) {
    return std::any_of(gedcom::kQualificatifs.begin() + 1, gedcom::kQualificatifs.end(),
                       [mot](const gedcom::Mot& q) { return q.gedcom == mot; });
}

// The standard code of a French month, through HEAD.SCHMA for an extension tag; empty for none.
std::string_view MoisFrancais(std::string_view mot, const Entete& entete) {
    if (Dans(gedcom::kMoisRep, mot))
        return mot;
    for (const auto& [tag, code] : entete.moisFrancais)
        if (tag == mot && Dans(gedcom::kMoisRep, code))
            return code;
    return {};
}

bool AutreCalendrier(std::string_view mot) {
    return mot.starts_with("@#D") || Dans(kCalendriers, mot) || mot.starts_with("_");
}

void Ajouter(std::string& avertissement, std::string_view raison) {
    if (!avertissement.empty())
        avertissement += " ; ";
    avertissement += raison;
}

// How the file's version writes the French calendar.
std::string Echappement(const Entete& entete) {
    return std::string(entete.version7 ? gedcom::kFrench7 : gedcom::kFrench);
}

// One date, its calendar first; none when it is not French.
std::optional<DateGedcom> Date(Mots mots, const Entete& entete, std::string& avertissement) {
    if (mots.empty())
        return std::nullopt;
    const std::string_view calendrier = mots.front();
    const bool francais = calendrier == gedcom::kFrench || calendrier == gedcom::kFrench7 ||
                          Dans(entete.calendriersFrancais, calendrier);
    if (francais) {
        mots.erase(mots.begin());
        if (calendrier == gedcom::kFrench && entete.version7)
            Ajouter(avertissement, "« @#DFRENCH R@ » est l'écriture de GEDCOM 5 ; un fichier "
                                   "GEDCOM " +
                                       entete.version + " écrit « FRENCH_R »");
        if (calendrier == gedcom::kFrench7 && !entete.version7)
            Ajouter(avertissement, "« FRENCH_R » est l'écriture de GEDCOM 7 ; un fichier "
                                   "GEDCOM " +
                                       entete.version + " écrit « @#DFRENCH R@ »");
    } else if (AutreCalendrier(calendrier) && MoisFrancais(calendrier, entete).empty()) {
        return std::nullopt;
    } else if (std::none_of(mots.begin(), mots.end(),
                            [&](std::string_view m) { return !MoisFrancais(m, entete).empty(); })) {
        return std::nullopt;
    } else {
        Ajouter(avertissement, "mois républicain sans « " + Echappement(entete) +
                                   " » : GEDCOM y lit une date grégorienne");
    }
    if (!mots.empty() && Dans(kEres, mots.back())) {
        Ajouter(avertissement,
                "une date républicaine n'a pas d'ère « " + std::string(mots.back()) + " »");
        mots.pop_back();
    }
    DateGedcom date{std::string(gedcom::kFrench), true};
    for (const std::string_view mot : mots) {
        const std::string_view mois = MoisFrancais(mot, entete);
        date.texte.append(" ").append(mois.empty() ? mot : mois);
    }
    return date;
}

std::string Joindre(const Mots& mots) {
    std::string texte;
    for (const std::string_view mot : mots)
        texte.append(texte.empty() ? "" : " ").append(mot);
    return texte;
}

// Either end of a span: French, or as written.
DateGedcom Bout(const Mots& mots, const Entete& entete, std::string& avertissement) {
    return Date(mots, entete, avertissement).value_or(DateGedcom{Joindre(mots), false});
}

std::optional<ValeurFrancaise> Deux(Forme forme, const Mots& mots, std::string_view entre,
                                    const Entete& entete) {
    const auto milieu = std::find(mots.begin() + 1, mots.end(), entre);
    ValeurFrancaise v;
    v.forme = forme;
    if (milieu == mots.end() && forme == Forme::Entre)
        return std::nullopt;
    if (milieu == mots.end()) {
        v.forme = Forme::Depuis;
        v.dates.push_back(Bout(Mots(mots.begin() + 1, mots.end()), entete, v.avertissement));
    } else {
        v.dates.push_back(Bout(Mots(mots.begin() + 1, milieu), entete, v.avertissement));
        v.dates.push_back(Bout(Mots(milieu + 1, mots.end()), entete, v.avertissement));
    }
    if (std::none_of(v.dates.begin(), v.dates.end(),
                     [](const DateGedcom& d) { return d.francaise; }))
        return std::nullopt;
    return v;
}

std::optional<ValeurFrancaise> Une(Forme forme, std::string qualificatif, Mots mots,
                                   const Entete& entete) {
    ValeurFrancaise v;
    v.forme = forme;
    v.qualificatif = std::move(qualificatif);
    std::optional<DateGedcom> date = Date(std::move(mots), entete, v.avertissement);
    if (!date)
        return std::nullopt;
    v.dates.push_back(*std::move(date));
    return v;
}

bool Francais(const Mots& mots, const Entete& entete) {
    return std::any_of(mots.begin(), mots.end(), [&](std::string_view m) {
        return m == gedcom::kFrench || m == gedcom::kFrench7 ||
               Dans(entete.calendriersFrancais, m) || !MoisFrancais(m, entete).empty();
    });
}

} // namespace

std::optional<ValeurFrancaise> AnalyserDate(std::string_view valeur, const Entete& entete) {
    const Mots mots = Decouper(valeur);
    if (mots.empty() || mots.front().starts_with("("))
        return std::nullopt; // a date phrase alone
    const std::string_view premier = mots.front();
    const Mots reste(mots.begin() + 1, mots.end());
    std::optional<ValeurFrancaise> v;
    if (premier == gedcom::kEntre) {
        v = Deux(Forme::Entre, mots, gedcom::kEt, entete);
    } else if (premier == gedcom::kDe) {
        v = Deux(Forme::Periode, mots, gedcom::kA, entete);
    } else if (premier == gedcom::kA) {
        v = Une(Forme::Jusqua, "", reste, entete);
    } else if (EstQualificatif(premier)) {
        v = Une(Forme::Simple, std::string(premier), reste, entete);
    } else if (premier == gedcom::kInterprete) {
        const auto phrase = std::find_if(reste.begin(), reste.end(),
                                         [](std::string_view m) { return m.starts_with("("); });
        v = Une(Forme::Simple, "", Mots(reste.begin(), phrase), entete);
    } else {
        v = Une(Forme::Simple, "", mots, entete);
    }
    if (!v && Francais(mots, entete) && (premier == gedcom::kEntre || premier == gedcom::kDe))
        return ValeurFrancaise{Forme::Simple, "", {{std::string(valeur), true}}, "", false};
    return v;
}

} // namespace calendar
