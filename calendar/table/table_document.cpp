#include "table/table_document.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "document/finder.h"
#include "document/finding.h"
#include "document/read_text.h"
#include "reader/answer.h"
#include "table/csv.h"
#include "text/codage.h"
#include "text/fichier_texte.h"
#include "text/text.h"

namespace calendar {

namespace {

constexpr std::size_t kDejaMax = 1 << 16;
constexpr std::size_t kBloc = 64 * 1024;
// The first bytes the encoding is known from are held until it is: the table is read once, from
// a file or a pipe alike.
constexpr std::size_t kTete = kTeteTableau;

std::string EnUtf8(const std::string& valeur, Codage codage) {
    return codage == Codage::Cp1252 ? Cp1252ToUtf8(valeur) : valeur;
}

bool EnUtf16(Codage codage) {
    return Largeur(codage) == 2;
}

// `utf8` as a field of the copy, in its encoding `codage`.
std::string ChampAjoute(std::string_view utf8, char separateur, Codage codage) {
    if (EnUtf16(codage)) // which has every character: quoted as it is, then encoded
        return EnCodage(EnChamp(utf8, separateur), codage);
    return EnChamp(EnCodage(utf8, codage), separateur);
}

bool Blanc(std::string_view v) {
    return v.find_first_not_of(" \t") == std::string_view::npos;
}

// Whether a cell names a date, converted or refused, as the finder of dates finds one in it;
// its calendar when converted.
struct Cellule {
    bool date = false;
    bool republicaine = false;
    bool gregorienne = false;
};

Cellule LireCellule(std::string_view valeur) {
    Cellule c;
    if (Blanc(valeur))
        return c;
    Chercheur chercheur(Format::Court, [&c](Trouvaille&& t) {
        c.date = true;
        const bool rep = t.jours && t.jours->premier.donne == Calendrier::Republicain;
        c.republicaine = c.republicaine || rep;
        c.gregorienne = c.gregorienne || (t.jours && !rep);
    });
    chercheur.Ajouter(valeur);
    chercheur.Finir();
    return c;
}

std::optional<std::size_t> Titre(std::string_view premier, char sep, Codage codage,
                                 const std::string& titre) {
    const auto champs = Champs(premier, sep);
    for (std::size_t k = 0; k < champs.size(); ++k)
        if (EnUtf8(Valeur(premier, champs[k]), codage) == titre)
            return k;
    return std::nullopt;
}

} // namespace

Codage CodageDuTableau(std::string_view tete, bool fin) {
    ExamenCodage examen;
    examen.Ajouter(tete);
    return fin ? examen.Trouve() : examen.Debut();
}

std::string GuillemetJamaisFerme(std::size_t ligne) {
    return "tableau mal formé : le guillemet ouvert ligne " + std::to_string(ligne) +
           " n'est jamais fermé";
}

std::variant<PlanTableau, std::string> Planifier(std::span<const std::string> premiers,
                                                 Codage codage,
                                                 const std::optional<ColonneVoulue>& voulue) {
    if (premiers.empty())
        return std::string("le tableau est vide");
    if (EnUtf16(codage)) { // read as UTF-8
        std::vector<std::string> utf8;
        for (const std::string& e : premiers)
            utf8.push_back(calendar::EnUtf8(e, codage));
        return Planifier(utf8, Codage::Utf8, voulue);
    }
    PlanTableau plan;
    plan.separateur = SeparateurDe(premiers[0]);
    const auto titres = Champs(premiers[0], plan.separateur);
    const std::size_t largeur = titres.size();
    // Each column's cells that name a date, and the Republican ones; the first record's apart.
    std::vector<std::size_t> dates(largeur), republicaines(largeur), gregoriennes(largeur);
    std::vector<Cellule> premiere(largeur);
    for (std::size_t r = 0; r < premiers.size(); ++r) {
        const auto champs = Champs(premiers[r], plan.separateur);
        for (std::size_t k = 0; k < champs.size() && k < largeur; ++k) {
            const Cellule c = LireCellule(EnUtf8(Valeur(premiers[r], champs[k]), codage));
            dates[k] += c.date;
            republicaines[k] += c.republicaine;
            gregoriennes[k] += c.gregorienne;
            if (r == 0)
                premiere[k] = c;
        }
    }
    if (voulue && voulue->numero) {
        if (*voulue->numero < 1 || *voulue->numero > largeur)
            return "il n'y a pas de colonne " + std::to_string(*voulue->numero) +
                   " : le tableau en a " + std::to_string(largeur);
        plan.colonne = *voulue->numero - 1;
    } else if (voulue) {
        const auto k = Titre(premiers[0], plan.separateur, codage, voulue->titre);
        if (!k)
            return "aucune colonne n'a pour titre « " + Citation(voulue->titre) + " »";
        plan.colonne = *k;
    } else {
        for (std::size_t k = 1; k < largeur; ++k)
            if (dates[k] > dates[plan.colonne])
                plan.colonne = k;
        if (dates[plan.colonne] == 0)
            return std::string("aucune colonne ne contient de dates");
    }
    const std::size_t k = plan.colonne;
    plan.entete = !premiere[k].date;
    if (plan.entete)
        plan.titre = EnUtf8(Valeur(premiers[0], titres[k]), codage);
    plan.republicaine = republicaines[k] >= gregoriennes[k];
    return plan;
}

const ReponseCellule& ConversionTableau::Repondre(const std::string& valeur) {
    return Deja(valeur).cellule;
}

const ConversionTableau::Reponse& ConversionTableau::Deja(const std::string& valeur) {
    if (const auto d = deja_.find(valeur); d != deja_.end())
        return d->second;
    if (deja_.size() >= kDejaMax)
        deja_.clear();
    Reponse r;
    ReponseCellule& c = r.cellule;
    const std::string utf8 = EnUtf8(valeur, lecture_);
    if (!Blanc(utf8)) {
        c.vide = false;
        c.issue = RepondreTexte(utf8, format_, c.ligne, &c.jours);
        std::string_view reponse = c.ligne, remarque;
        if (c.issue == Issue::Refusee || c.issue == Issue::Illisible)
            std::swap(reponse, remarque);
        if (c.issue == Issue::Avertissement) {
            const auto parts = CouperAvertissement(c.ligne);
            std::tie(remarque, reponse) = std::tie(parts.raison, parts.reponse);
        }
        c.reponse = Inerte(std::string(reponse));
        c.remarque = Inerte(std::string(remarque));
        r.reponse = ChampAjoute(c.reponse, plan_.separateur, codage_);
        r.remarque = ChampAjoute(c.remarque, plan_.separateur, codage_);
    }
    return deja_.emplace(valeur, std::move(r)).first->second;
}

std::string ConversionTableau::Convertir(std::string_view e, bool premier, bool& refus) {
    const std::string utf8 = EnUtf16(codage_) ? calendar::EnUtf8(e, codage_) : std::string();
    const std::string_view lu = EnUtf16(codage_) ? std::string_view(utf8) : e;
    const auto champs = Champs(lu, plan_.separateur);
    if (champs.size() <= plan_.colonne)
        return std::string(e);
    const Champ& c = champs[plan_.colonne];
    // Where the cell ends among the record's bytes; a code unit cut at the table's end is a
    // character of the text read, and no whole one in the file.
    const std::size_t fin =
        EnUtf16(codage_) ? std::min(TailleEn(lu.substr(0, c.fin), codage_), e.size()) : c.fin;
    std::string copie(e.substr(0, fin));
    const char sep = plan_.separateur;
    if (premier && plan_.entete) {
        const std::string sorte = plan_.republicaine ? " (grégorien)" : " (républicain)";
        copie += separateur_ + ChampAjoute(Inerte(plan_.titre + sorte), sep, codage_);
        copie += separateur_ + ChampAjoute(Inerte(plan_.titre + " (remarque)"), sep, codage_);
    } else {
        const Reponse& r = Deja(Valeur(lu, c));
        refus = refus || (!r.cellule.vide && r.cellule.issue != Issue::Convertie);
        copie += separateur_ + r.reponse + separateur_ + r.remarque;
    }
    copie.append(e.substr(fin));
    return copie;
}

} // namespace calendar

namespace calendar {

std::optional<std::string> CopierTableau(const LireOctets& lire, const EcrireOctets& ecrire,
                                         const std::optional<ColonneVoulue>& voulue, Format format,
                                         bool& refus) {
    std::string tete, tampon(kBloc, '\0');
    std::size_t n = 0;
    while (tete.size() < kTete && (n = lire(tampon.data(), tampon.size())) > 0)
        tete.append(tampon, 0, n);
    const Codage codage = CodageDuTableau(tete, tete.size() < kTete);
    std::string_view debut = tete;
    if (const std::size_t marque = Marque(tete, codage); marque > 0) {
        if (!ecrire(debut.substr(0, marque)))
            return std::nullopt;
        debut.remove_prefix(marque);
    }
    Enregistrements enregistrements(codage);
    std::vector<std::string> premiers;
    std::optional<ConversionTableau> conversion;
    std::size_t convertis = 0;
    const auto convertir = [&](const std::string& e) {
        return ecrire(conversion->Convertir(e, convertis++ == 0, refus));
    };
    // The column chosen once the first records are in; they are then written. False when the
    // copy stops.
    std::optional<std::string> raison;
    const auto planifier = [&]() {
        auto plan = Planifier(premiers, codage, voulue);
        if (auto* message = std::get_if<std::string>(&plan)) {
            raison = std::move(*message);
            return false;
        }
        conversion.emplace(std::get<PlanTableau>(plan), codage, format);
        for (const std::string& e : premiers)
            if (!convertir(e))
                return false;
        premiers.clear();
        return true;
    };
    std::string e;
    for (bool fin = false; !fin;) {
        std::string_view bloc = debut;
        if (debut.empty()) {
            n = lire(tampon.data(), tampon.size());
            bloc = std::string_view(tampon.data(), n);
            fin = n == 0;
        }
        debut = {};
        enregistrements.Ajouter(bloc);
        while (enregistrements.Suivant(e, fin)) {
            if (conversion ? !convertir(e)
                           : (premiers.push_back(e),
                              premiers.size() == kEchantillonTableau && !planifier()))
                return raison;
        }
    }
    if (const auto ligne = enregistrements.GuillemetOuvert())
        return GuillemetJamaisFerme(*ligne);
    if (!conversion)
        planifier();
    return raison;
}

} // namespace calendar
