#include "gedcom/fichier.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "gedcom/evenements.h"
#include "gedcom/reponse.h"
#include "gedcom/valeur_date.h"
#include "text/codage.h"
#include "text/text.h"

namespace calendar {

namespace {

// The names of the persons read so far, by their xrefs.
using Noms = std::unordered_map<std::string, std::string>;

// One DATE line of a record, and the CONC and CONT lines that continue it.
struct LigneDate {
    std::size_t ligne = 0;    // index in the record's lines
    std::size_t derniere = 0; // the last line of its value
    std::string valeur;       // UTF-8, each run of blanks as one space
    std::string chemin;       // "INDI.BIRT.DATE"
};

std::string Utf8(const Entete& t, std::string_view texte) {
    return Largeur(t.encodage) == 2 ? std::string(texte) : VersUtf8(t.encodage, texte);
}

std::string Resserrer(std::string_view texte) {
    std::string out;
    for (const char c : texte) {
        if (!EspaceGedcom(c))
            out += c;
        else if (!out.empty() && out.back() != ' ')
            out += ' ';
    }
    if (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

bool Suite(const Enregistrement& e, const LigneGedcom& l, int niveau) {
    const std::string_view tag = e.Partie(l, l.etiquette);
    return !l.vide && l.niveau == niveau + 1 && (tag == "CONC" || tag == "CONT");
}

std::vector<LigneDate> Dates(const Enregistrement& e, const Entete& t) {
    std::vector<LigneDate> dates;
    std::vector<std::string_view> chemin;
    for (std::size_t i = 0; i < e.lignes.size(); ++i) {
        const LigneGedcom& l = e.lignes[i];
        if (l.vide)
            continue;
        chemin.resize(static_cast<std::size_t>(l.niveau));
        chemin.push_back(e.Partie(l, l.etiquette));
        if (chemin.back() != "DATE" || !l.aValeur)
            continue;
        LigneDate d{i, i, Utf8(t, e.Partie(l, l.valeur)), {}};
        for (std::size_t j = i + 1; j < e.lignes.size(); ++j) {
            const LigneGedcom& s = e.lignes[j];
            if (s.vide)
                continue;
            if (!Suite(e, s, l.niveau))
                break;
            d.valeur += e.Partie(s, s.etiquette) == "CONT" ? " " : "";
            d.valeur += Utf8(t, e.Partie(s, s.valeur));
            d.derniere = j;
        }
        d.valeur = Resserrer(d.valeur);
        for (const std::string_view tag : chemin)
            d.chemin.append(d.chemin.empty() ? "" : ".").append(tag);
        dates.push_back(std::move(d));
    }
    return dates;
}

struct Qui {
    std::string xref;
    std::string nom;                    // the first NAME, without its surname's slashes
    std::vector<std::string> conjoints; // a family's HUSB and WIFE, by their xrefs
};

Qui DuRecord(const Enregistrement& e, const Entete& t) {
    Qui qui;
    for (const LigneGedcom& l : e.lignes) {
        if (l.vide)
            continue;
        if (l.niveau == 0)
            qui.xref = Utf8(t, e.Partie(l, l.xref));
        if (l.niveau != 1)
            continue;
        const std::string_view tag = e.Partie(l, l.etiquette);
        if (tag == "HUSB" || tag == "WIFE")
            qui.conjoints.push_back(Resserrer(Utf8(t, e.Partie(l, l.valeur))));
        if (tag != "NAME" || !qui.nom.empty())
            continue;
        qui.nom = Utf8(t, e.Partie(l, l.valeur));
        std::erase(qui.nom, '/');
        qui.nom = Resserrer(qui.nom);
    }
    return qui;
}

// "de Louis Capet", "d'Élisabeth Vigée".
std::string De(const std::string& nom) {
    const bool voyelle = std::string_view("AEIOUaeiou").find(nom.front()) != std::string::npos ||
                         nom.starts_with("\xC3\x89") || nom.starts_with("\xC3\x88");
    return std::string(voyelle ? "d'" : "de ").append(nom);
}

// The French name of the event a date's path "INDI.BIRT.DATE" stands under, if any.
const gedcom::Evenement* EvenementDe(std::string_view chemin) {
    const auto point = chemin.find('.');
    if (point == std::string_view::npos || !chemin.ends_with(".DATE"))
        return nullptr;
    const std::string_view tag = chemin.substr(point + 1, chemin.size() - point - 1 - 5);
    const auto e = std::find_if(gedcom::kEvenements.begin(), gedcom::kEvenements.end(),
                                [tag](const gedcom::Evenement& x) { return x.tag == tag; });
    return e == gedcom::kEvenements.end() ? nullptr : &*e;
}

// "Décès de Louis Capet (@I18@)", "Mariage de Jean Roux et Marie Martin (@F1@)": an event's
// date, the person or the spouses by the names read so far (a spouse not yet read, by xref);
// any other date as its path, "@I1@ INDI.BIRT.SOUR.DATA.DATE Louis de Bourbon".
std::string Ou(const Qui& qui, const std::string& chemin, const Noms& noms) {
    std::string ou;
    if (const gedcom::Evenement* e = EvenementDe(chemin)) {
        std::vector<std::string> personnes;
        if (!qui.nom.empty())
            personnes.push_back(qui.nom);
        for (const std::string& x : qui.conjoints) {
            const auto nom = noms.find(x);
            personnes.push_back(nom != noms.end() && !nom->second.empty() ? nom->second : x);
        }
        ou = e->nom;
        for (std::size_t i = 0; i < personnes.size(); ++i)
            ou.append(i == 0 ? " " : " et ").append(i == 0 ? De(personnes[i]) : personnes[i]);
        if (!qui.xref.empty())
            ou.append(" (").append(qui.xref).append(")");
    } else {
        ou = qui.xref;
        ou.append(ou.empty() ? "" : " ").append(chemin);
        ou.append(qui.nom.empty() ? "" : " ").append(qui.nom);
    }
    // A tab in a tag or an xref would end the listing's field; a byte of a tag that is not
    // UTF-8 is shown as U+FFFD, as in any text read.
    return VersUtf8(Encodage::Utf8, Resserrer(ou));
}

// A person's name, kept for the families read after it.
void Retenir(const Enregistrement& e, const Entete& t, Noms& noms) {
    if (e.lignes.empty() || e.lignes.front().vide ||
        e.Partie(e.lignes.front(), e.lignes.front().etiquette) != "INDI")
        return;
    Qui qui = DuRecord(e, t);
    if (!qui.xref.empty() && !qui.nom.empty())
        noms.emplace(std::move(qui.xref), std::move(qui.nom));
}

// "ABT" as Qualificatif::Vers; Aucun for none.
Qualificatif QualificatifDe(std::string_view mot) {
    const auto q = std::find_if(gedcom::kQualificatifs.begin() + 1, gedcom::kQualificatifs.end(),
                                [mot](const gedcom::Mot& x) { return x.gedcom == mot; });
    return q == gedcom::kQualificatifs.end()
               ? Qualificatif::Aucun
               : static_cast<Qualificatif>(q - gedcom::kQualificatifs.begin());
}

// The warning, with the reading it would have as a French date.
void Juger(const ValeurFrancaise& v, Format format, Trouvaille& f) {
    Reponse r = Listee(v, format);
    f.issue = r.issue;
    f.reponse = std::move(r.texte);
    f.jours = r.jours;
    f.qualificatif = QualificatifDe(v.qualificatif);
}

// Where the DATE value begins and how long it is on its line, in the UTF-8 text.
void Placer(const Enregistrement& e, const Entete& t, const LigneGedcom& l, std::size_t ligne0,
            Trouvaille& f) {
    const std::string_view texte = e.Texte(l);
    std::size_t debut = l.valeur.first;
    while (debut < texte.size() && texte[debut] == ' ')
        ++debut;
    std::size_t fin = texte.size();
    while (fin > debut && EspaceGedcom(texte[fin - 1]))
        --fin;
    const std::string avant = Utf8(t, texte.substr(0, debut));
    f.colonne = static_cast<int>(Caracteres(avant)) + 1;
    f.debut = ligne0 + avant.size();
    f.longueur = Utf8(t, texte.substr(debut, fin - debut)).size();
}

void Trouver(const Enregistrement& e, const Entete& t, Format format, const Chaque& chaque,
             std::string* utf8, Noms& noms) {
    std::vector<std::size_t> debuts; // each line's offset in `utf8`
    if (utf8) {
        for (const LigneGedcom& l : e.lignes) {
            debuts.push_back(utf8->size());
            utf8->append(Utf8(t, e.Texte(l))).append("\n");
        }
    }
    Retenir(e, t, noms);
    std::optional<Qui> qui;
    for (const LigneDate& d : Dates(e, t)) {
        const std::optional<ValeurFrancaise> v = AnalyserDate(d.valeur, t);
        if (!v)
            continue;
        if (!qui)
            qui = DuRecord(e, t);
        const LigneGedcom& l = e.lignes[d.ligne];
        Trouvaille f;
        f.ligne = l.numero;
        f.texte = d.valeur;
        Juger(*v, format, f);
        f.ou = Ou(*qui, d.chemin, noms);
        if (utf8)
            Placer(e, t, l, debuts[d.ligne], f);
        chaque(std::move(f));
    }
}

// The line added under a DATE; empty when it gets none.
std::string Ajout(const Enregistrement& e, const Entete& t, const LigneDate& d) {
    const std::optional<ValeurFrancaise> v = AnalyserDate(d.valeur, t);
    if (!v || !v->avertissement.empty())
        return {};
    const Reponse r = Repondre(*v, Format::Prose);
    const LigneGedcom& l = e.lignes[d.ligne];
    const LigneGedcom& derniere = e.lignes[d.derniere];
    if (r.issue != Issue::Convertie || derniere.finTaille == 0)
        return {};
    const std::string tag = t.version7 ? "PHRASE" : "NOTE";
    const std::string texte = std::string(kDateGregorienne) + r.texte;
    for (std::size_t j = d.derniere + 1; j < e.lignes.size(); ++j) {
        const LigneGedcom& s = e.lignes[j];
        if (s.vide || s.niveau > l.niveau + 1)
            continue;
        if (s.niveau <= l.niveau)
            break;
        const std::string_view sa = e.Partie(s, s.etiquette);
        const bool phrase =
            sa == "PHRASE" || std::find(t.phrases.begin(), t.phrases.end(), sa) != t.phrases.end();
        if ((t.version7 && phrase) || (sa == tag && Utf8(t, e.Partie(s, s.valeur)) == texte))
            return {};
    }
    const std::string_view brut(e.brut.data() + l.brut, l.brutTaille);
    const std::string_view fin(e.brut.data() + derniere.brut + derniere.brutTaille -
                                   derniere.finTaille,
                               derniere.finTaille);
    return std::string(brut.substr(0, l.marge * Largeur(t.encodage))) +
           DepuisUtf8(t.encodage, std::to_string(l.niveau + 1) + " " + tag + " " + texte) +
           std::string(fin);
}

bool Copier(const Enregistrement& e, const Entete& t, const Ecrivain& ecrire) {
    std::size_t ecrit = 0; // bytes of the record already written
    for (const LigneDate& d : Dates(e, t)) {
        const std::string ajout = Ajout(e, t, d);
        if (ajout.empty())
            continue;
        const LigneGedcom& derniere = e.lignes[d.derniere];
        const std::size_t fin = derniere.brut + derniere.brutTaille;
        if (!ecrire(std::string_view(e.brut).substr(ecrit, fin - ecrit)) || !ecrire(ajout))
            return false;
        ecrit = fin;
    }
    return ecrire(std::string_view(e.brut).substr(ecrit));
}

const ErreurGedcom kInterrompu{0, "lecture interrompue"};
const ErreurGedcom kEcriture{0, "la copie n'a pas pu être écrite"};

} // namespace

std::optional<ErreurGedcom> ParcourirGedcom(Source source, Format format, const Chaque& chaque,
                                            const Progression& progression, std::size_t total,
                                            std::string* utf8) {
    LecteurGedcom lecteur(std::move(source));
    Enregistrement e;
    Noms noms;
    while (lecteur.Suivant(e)) {
        Trouver(e, lecteur.Tete(), format, chaque, utf8, noms);
        if (progression && !progression(lecteur.Lus(), total))
            return kInterrompu;
    }
    return lecteur.Erreur();
}

std::optional<ErreurGedcom> AnnoterFlux(Source source, const Ecrivain& ecrire,
                                        const Chaque& chaque) {
    LecteurGedcom lecteur(std::move(source));
    Enregistrement e;
    Noms noms;
    bool premier = true;
    while (lecteur.Suivant(e)) {
        if (premier && !ecrire(lecteur.Tete().marque))
            return kEcriture;
        premier = false;
        if (chaque)
            Trouver(e, lecteur.Tete(), Format::Prose, chaque, nullptr, noms);
        if (!Copier(e, lecteur.Tete(), ecrire))
            return kEcriture;
    }
    return lecteur.Erreur();
}

bool EstGedcom(std::string_view octets) {
    const Debut debut = LireDebut(octets.substr(0, 4));
    const Encodage encodage = debut.encodage.value_or(Encodage::Utf8);
    const std::string texte = VersUtf8(encodage, octets.substr(debut.marque, 64));
    const std::size_t i = texte.find_first_not_of(" \t\r\n");
    if (i == std::string::npos || texte.compare(i, 6, "0 HEAD") != 0)
        return false;
    return i + 6 == texte.size() ||
           std::string_view(" \t\r\n").find(texte[i + 6]) != std::string_view::npos;
}

std::variant<GedcomLu, ErreurGedcom> LireGedcom(std::string_view octets, Format format,
                                                const Progression& progression) {
    GedcomLu lu;
    const auto erreur = ParcourirGedcom(
        SourceDe(octets), format, [&lu](Trouvaille&& f) { lu.trouvailles.push_back(f); },
        progression, octets.size(), &lu.utf8);
    if (erreur)
        return *erreur;
    return lu;
}

std::variant<std::string, ErreurGedcom> AnnoterGedcom(std::string_view octets,
                                                      const Progression& progression) {
    std::string copie;
    const auto erreur = AnnoterFlux(SourceDe(octets), [&](std::string_view bytes) {
        copie.append(bytes);
        return !progression || progression(std::min(copie.size(), octets.size()), octets.size());
    });
    if (erreur)
        return *erreur;
    return copie;
}

std::optional<Reponse> RepondreValeur(std::string_view valeur, Format format) {
    const std::optional<ValeurFrancaise> v = AnalyserDate(Resserrer(valeur), Entete{});
    if (!v || !v->lisible)
        return std::nullopt;
    return Listee(*v, format);
}

} // namespace calendar
