#include "gedcom/fichier.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "gedcom/ou.h"
#include "gedcom/reponse.h"
#include "gedcom/valeur_date.h"
#include "text/codage.h"
#include "text/text.h"

namespace calendar {

namespace {

// One DATE line of a record, and the CONC and CONT lines that continue it.
struct LigneDate {
    std::size_t ligne = 0;    // index in the record's lines
    std::size_t derniere = 0; // the last line of its value
    std::string valeur;       // UTF-8, each run of blanks as one space
    std::string chemin;       // "INDI.BIRT.DATE"
};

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
        d.valeur = Resserrer(std::move(d.valeur));
        for (const std::string_view tag : chemin)
            d.chemin.append(d.chemin.empty() ? "" : ".").append(tag);
        dates.push_back(std::move(d));
    }
    return dates;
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

void Trouver(const Enregistrement& e, const Entete& t, const Chaque& chaque, std::string* utf8,
             Noms& noms, Reponses& reponses) {
    std::vector<std::size_t> debuts; // each line's offset in `utf8`
    if (utf8) {
        for (const LigneGedcom& l : e.lignes) {
            debuts.push_back(utf8->size());
            if (Largeur(t.codage) == 2)
                utf8->append(e.Texte(l));
            else
                AjouterEnUtf8(*utf8, e.Texte(l), t.codage);
            utf8->push_back('\n');
        }
    }
    const Qui qui = DuRecord(e, t);
    Retenir(e, qui, noms);
    for (const LigneDate& d : Dates(e, t)) {
        const std::optional<Jugement>& j = reponses.De(d.valeur, t);
        if (!j)
            continue;
        const LigneGedcom& l = e.lignes[d.ligne];
        Trouvaille f;
        f.ligne = l.numero;
        f.texte = d.valeur;
        f.issue = j->reponse.issue;
        f.reponse = j->reponse.texte;
        f.jours = j->reponse.jours;
        f.qualificatif = j->qualificatif;
        f.ou = Ou(qui, d.chemin, noms);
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
    return std::string(brut.substr(0, l.marge * Largeur(t.codage))) +
           EnCodage(std::to_string(l.niveau + 1) + " " + tag + " " + texte, t.codage) +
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
    Reponses reponses(format);
    while (lecteur.Suivant(e)) {
        Trouver(e, lecteur.Tete(), chaque, utf8, noms, reponses);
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
    Reponses reponses(Format::Prose);
    bool premier = true;
    while (lecteur.Suivant(e)) {
        if (premier && !ecrire(lecteur.Tete().marque))
            return kEcriture;
        premier = false;
        if (chaque)
            Trouver(e, lecteur.Tete(), chaque, nullptr, noms, reponses);
        if (!Copier(e, lecteur.Tete(), ecrire))
            return kEcriture;
    }
    return lecteur.Erreur();
}

bool EstGedcom(std::string_view octets) {
    const Debut debut = LireDebut(octets.substr(0, 4));
    const Codage codage = debut.codage.value_or(Codage::Utf8);
    const std::string texte = EnUtf8(octets.substr(debut.marque, 64), codage);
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
        SourceDe(octets), format, [&lu](Trouvaille&& f) { lu.trouvailles.push_back(std::move(f)); },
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
