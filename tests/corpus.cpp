// How `trouver` and `lire` fare on the dates of tests/corpus/, judged day by day.
#include "corpus.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "document/read_text.h"
#include "document/text_document.h"
#include "records/format.h"

namespace corpus {

namespace {

using namespace std::chrono;

// What the program gave for a date: its first and last day, or none when it refused it.
struct Donne {
    int ligne = 1;
    int colonne = 1;
    int longueur = 0; // in characters
    std::string texte;
    std::string reponse;
    std::optional<std::pair<Jour, Jour>> jours;
};

int Caracteres(std::string_view s) {
    return static_cast<int>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A GEDCOM date as the program writes it: "9 NOV 1793", "@#DFRENCH R@ 19 BRUM 2",
// "BRUM 2", "1794"; a month or a year as its first and last day.
std::optional<std::pair<Jour, Jour>> DateGedcom(std::string_view s) {
    static constexpr std::array<std::string_view, 12> kGreg = {
        "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    static constexpr std::array<std::string_view, 13> kRep = {
        "VEND", "BRUM", "FRIM", "NIVO", "PLUV", "VENT", "GERM",
        "FLOR", "PRAI", "MESS", "THER", "FRUC", "COMP"};
    const bool rep = s.rfind("@#DFRENCH R@ ", 0) == 0;
    if (rep)
        s.remove_prefix(13);
    std::istringstream in{std::string(s)};
    std::vector<std::string> mots;
    for (std::string m; in >> m;)
        mots.push_back(m);
    if (mots.empty() || mots.size() > 3)
        return std::nullopt;
    const int an = std::atoi(mots.back().c_str());
    int mois = 0;
    if (mots.size() >= 2) {
        const auto& noms = mots[mots.size() - 2];
        if (rep) {
            const auto it = std::find(kRep.begin(), kRep.end(), noms);
            mois = it == kRep.end() ? 0 : static_cast<int>(it - kRep.begin()) + 1;
        } else {
            const auto it = std::find(kGreg.begin(), kGreg.end(), noms);
            mois = it == kGreg.end() ? 0 : static_cast<int>(it - kGreg.begin()) + 1;
        }
        if (mois == 0)
            return std::nullopt;
    }
    const int jour = mots.size() == 3 ? std::atoi(mots[0].c_str()) : 0;
    if (rep) {
        if (jour)
            return std::pair{Republicain(jour, mois, an), Republicain(jour, mois, an)};
        if (mois)
            return std::pair{Republicain(1, mois, an),
                             Republicain(mois == 13 ? 1 : 30, mois, an) +
                                 days{mois == 13 ? (an % 4 == 3 ? 5 : 4) : 0}};
        return std::pair{Republicain(1, 1, an), Republicain(1, 1, an + 1) - days{1}};
    }
    const year y{an};
    if (jour)
        return std::pair{sys_days{y / mois / jour}, sys_days{y / mois / jour}};
    if (mois)
        return std::pair{sys_days{y / mois / 1}, sys_days{y / mois / last}};
    return std::pair{sys_days{y / 1 / 1}, sys_days{y / 12 / 31}};
}

// The days an answer in `gedcom` names, its qualifier aside; none for a refusal.
std::optional<std::pair<Jour, Jour>> JoursDe(std::string_view reponse) {
    for (std::string_view q : {"ABT ", "CAL ", "EST ", "BEF ", "AFT "})
        if (reponse.rfind(q, 0) == 0)
            reponse.remove_prefix(q.size());
    if (reponse.rfind("BET ", 0) == 0) {
        const auto et = reponse.find(" AND ");
        if (et == std::string_view::npos)
            return std::nullopt;
        const auto a = DateGedcom(reponse.substr(4, et - 4));
        const auto b = DateGedcom(reponse.substr(et + 5));
        if (!a || !b)
            return std::nullopt;
        return std::pair{a->first, b->second};
    }
    return DateGedcom(reponse);
}

Jour DuJour(const calendar::DateGreg& g) {
    return sys_days{year{g.an} / g.mois / g.jour};
}

// The program's one door for each command, so that the rest reads its answers only.
std::vector<Donne> Trouver(std::string_view texte) {
    std::vector<Donne> donnes;
    for (const calendar::Trouvaille& t :
         calendar::TrouverDansTexte(texte, calendar::Format::Gedcom).trouvailles) {
        Donne d{t.ligne, t.colonne, Caracteres(t.texte), t.texte, t.reponse, std::nullopt};
        if (t.jours)
            d.jours = std::pair{DuJour(t.jours->premier.greg), DuJour(t.jours->dernier.greg)};
        else if (t.issue == calendar::Issue::Convertie || t.issue == calendar::Issue::Avertissement)
            d.jours = JoursDe(t.reponse);
        donnes.push_back(std::move(d));
    }
    return donnes;
}

Donne Lire(std::string_view phrase) {
    std::string out;
    std::optional<calendar::Plage> jours;
    const auto issue = calendar::RepondreTexte(phrase, calendar::Format::Gedcom, out, &jours);
    Donne d{1, 1, Caracteres(phrase), std::string(phrase), out, std::nullopt};
    if (jours)
        d.jours = std::pair{DuJour(jours->premier.greg), DuJour(jours->dernier.greg)};
    else if (issue == calendar::Issue::Convertie)
        d.jours = JoursDe(out);
    return d;
}

// What a finding's days are for a date marked; `couverts` gets the days of a list it names.
Verdict Juger(const std::optional<std::pair<Jour, Jour>>& donne, const Jours& attendu,
              std::vector<bool>& couverts) {
    if (!donne)
        return Verdict::Refuse;
    const auto [t0, t1] = *donne;
    const auto [a0, a1] = std::minmax_element(attendu.jours.begin(), attendu.jours.end());
    const bool contenu = t0 >= *a0 && t1 <= *a1;
    const bool contient = t0 <= *a0 && t1 >= *a1;
    if (attendu.jours.size() == 1 || attendu.plage) {
        if (t0 == *a0 && t1 == *a1)
            return Verdict::Juste;
        return contenu || contient ? Verdict::Partiel : Verdict::Faux;
    }
    // a list: each day it names must be one of the list's
    bool tous = true;
    for (Jour j = t0; j <= t1; j += days{1}) {
        const auto it = std::find(attendu.jours.begin(), attendu.jours.end(), j);
        tous = tous && it != attendu.jours.end();
    }
    if (!tous)
        return contient ? Verdict::Partiel : Verdict::Faux;
    for (Jour j = t0; j <= t1; j += days{1})
        couverts[static_cast<std::size_t>(std::find(attendu.jours.begin(), attendu.jours.end(), j) -
                                          attendu.jours.begin())] = true;
    return Verdict::Juste;
}

bool Recouvre(const Donne& d, const Attendu& a) {
    return d.ligne == a.ligne && d.colonne < a.colonne + a.longueur &&
           a.colonne < d.colonne + std::max(d.longueur, 1);
}

// What became of one date marked, over all the findings that touch it.
struct Resultat {
    Verdict verdict = Verdict::Manque;
    std::vector<bool> couverts; // a list's days found
    std::string donne;          // the answer given, for the report
    int Justes() const {
        return static_cast<int>(std::count(couverts.begin(), couverts.end(), true));
    }
};

// A list found in part only is not found right.
Verdict Final(const Attendu& a, const Resultat& r) {
    const bool liste = a.jours && !a.jours->plage && a.jours->jours.size() > 1;
    if (liste && r.verdict == Verdict::Juste && r.Justes() < static_cast<int>(r.couverts.size()))
        return Verdict::Partiel;
    return r.verdict;
}

int Rang(Verdict v) {
    switch (v) {
    case Verdict::Juste:
        return 4;
    case Verdict::Partiel:
        return 3;
    case Verdict::Refuse:
        return 2;
    case Verdict::Manque:
        return 0;
    case Verdict::Faux:
        return 5; // a wrong date is never hidden by a right one
    }
    return 0;
}

std::vector<Resultat> Juger(const Texte& texte, const std::vector<Donne>& donnes, Bilan& bilan) {
    std::vector<Resultat> resultats(texte.dates.size());
    for (std::size_t i = 0; i < texte.dates.size(); ++i)
        if (texte.dates[i].jours)
            resultats[i].couverts.assign(texte.dates[i].jours->jours.size(), false);
    for (const Donne& d : donnes) {
        bool touche = false, sansAvis = false, juste = false, faux = false;
        for (std::size_t i = 0; i < texte.dates.size(); ++i) {
            const Attendu& a = texte.dates[i];
            if (!Recouvre(d, a))
                continue;
            if (!a.jours) {
                sansAvis = true;
                continue;
            }
            touche = true;
            Resultat& r = resultats[i];
            std::vector<bool> couverts(r.couverts.size(), false);
            const Verdict v = Juger(d.jours, *a.jours, couverts);
            if (v == Verdict::Juste && !a.jours->plage && a.jours->jours.size() == 1)
                couverts[0] = true;
            if (v == Verdict::Juste && a.jours->plage)
                std::fill(couverts.begin(), couverts.end(), true);
            for (std::size_t k = 0; k < couverts.size(); ++k)
                r.couverts[k] = r.couverts[k] || couverts[k];
            if (Rang(v) > Rang(r.verdict)) {
                r.verdict = v;
                r.donne = d.reponse;
            }
            juste = juste || v == Verdict::Juste;
            faux = faux || v == Verdict::Faux;
        }
        if (!touche && sansAvis)
            continue;
        ++bilan.trouvailles;
        if (!touche) {
            ++bilan.parasites;
            bilan.ecarts.push_back(texte.nom + ":" + std::to_string(d.ligne) +
                                   " trouvé là où rien " + "n'est marqué : « " + d.texte + " » → " +
                                   d.reponse);
        }
        if (juste && !faux)
            ++bilan.trouvaillesJustes;
        if (!d.jours && touche)
            ++bilan.refusees;
    }
    return resultats;
}

void Compter(const Texte& texte, const std::vector<Resultat>& resultats, Bilan& bilan) {
    for (std::size_t i = 0; i < texte.dates.size(); ++i) {
        const Attendu& a = texte.dates[i];
        if (!a.jours)
            continue;
        const Resultat& r = resultats[i];
        const int n = a.jours->plage ? 1 : static_cast<int>(a.jours->jours.size());
        const int justes = r.verdict == Verdict::Faux ? 0
                           : a.jours->plage           ? (r.verdict == Verdict::Juste ? 1 : 0)
                                                      : r.Justes();
        bilan.rappel.dates += n;
        bilan.rappel.justes += justes;
        for (const std::string& forme : a.formes) {
            bilan.parForme[forme].dates += n;
            bilan.parForme[forme].justes += justes;
        }
        const Verdict v = Final(a, r);
        bilan.fausses += v == Verdict::Faux;
        bilan.partielles += v == Verdict::Partiel;
        if (justes < n)
            bilan.ecarts.push_back(a.fichier + ":" + std::to_string(a.ligne) + " " +
                                   std::string(Nom(v)) + " : « " + a.ecrit + " »" +
                                   (r.donne.empty() ? "" : " → " + r.donne));
    }
}

Texte EnTexte(const Phrase& p) {
    return {
        "phrases", p.texte, {{"phrases", 1, 1, Caracteres(p.texte), p.texte, p.jours, p.formes}}};
}

bool Parmi(const std::vector<std::string>& formes, const std::vector<std::string>& ensemble) {
    return std::all_of(formes.begin(), formes.end(), [&](const std::string& f) {
        return std::find(ensemble.begin(), ensemble.end(), f) != ensemble.end();
    });
}

} // namespace

std::string_view Nom(Verdict verdict) {
    switch (verdict) {
    case Verdict::Juste:
        return "juste";
    case Verdict::Partiel:
        return "en partie";
    case Verdict::Faux:
        return "FAUX";
    case Verdict::Refuse:
        return "refusé";
    case Verdict::Manque:
        return "manqué";
    }
    return {};
}

Bilan MesurerTrouver(const std::vector<Texte>& textes) {
    Bilan bilan;
    for (const Texte& texte : textes)
        Compter(texte, Juger(texte, Trouver(texte.contenu), bilan), bilan);
    return bilan;
}

Bilan MesurerTrouver(const std::vector<Phrase>& phrases) {
    std::vector<Texte> textes;
    for (const Phrase& p : phrases)
        textes.push_back(EnTexte(p));
    return MesurerTrouver(textes);
}

Bilan MesurerLire(const std::vector<Phrase>& phrases) {
    Bilan bilan;
    for (const Phrase& p : phrases) {
        const Texte texte = EnTexte(p);
        Compter(texte, Juger(texte, {Lire(p.texte)}, bilan), bilan);
    }
    return bilan;
}

Verdicts VerdictsTrouves(const std::vector<Texte>& textes, const std::vector<std::string>& formes) {
    Verdicts verdicts;
    Bilan bilan;
    for (const Texte& texte : textes) {
        const auto resultats = Juger(texte, Trouver(texte.contenu), bilan);
        for (std::size_t i = 0; i < texte.dates.size(); ++i) {
            const Attendu& a = texte.dates[i];
            if (a.jours && Parmi(a.formes, formes))
                verdicts.emplace_back(a.fichier + ":" + std::to_string(a.ligne) + " " + a.ecrit,
                                      Final(a, resultats[i]));
        }
    }
    return verdicts;
}

Verdicts VerdictsLus(const std::vector<Phrase>& phrases, const std::vector<std::string>& formes) {
    Verdicts verdicts;
    Bilan bilan;
    for (const Phrase& p : phrases) {
        if (!Parmi(p.formes, formes))
            continue;
        const Texte texte = EnTexte(p);
        verdicts.emplace_back(p.texte,
                              Final(texte.dates[0], Juger(texte, {Lire(p.texte)}, bilan)[0]));
    }
    return verdicts;
}

double Pourcent(int n, int sur) {
    return sur == 0 ? 100.0 : 100.0 * n / sur;
}

} // namespace corpus
