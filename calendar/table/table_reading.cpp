#include "table/table_reading.h"

#include <algorithm>

#include "table/csv.h"
#include "text/codage.h"
#include "text/fichier_texte.h"
#include "text/text.h"

namespace calendar {

namespace {

// Where a record starts in the table (without its byte-order mark) and in its text.
struct Debut {
    std::size_t octet = 0;
    std::size_t utf8 = 0;
    int ligne = 1; // 1..
};

// A table's bytes as counted in its text and on its lines.
class Lecteur {
public:
    explicit Lecteur(Codage codage) : codage_(codage) {}

    std::size_t Utf8(std::string_view octets) const {
        return codage_ == Codage::Cp1252 ? Cp1252ToUtf8(octets).size() : octets.size();
    }
    // Characters: one a byte in Windows-1252, else all but UTF-8's continuation bytes.
    int Largeur(std::string_view octets) const {
        return static_cast<int>(codage_ == Codage::Cp1252 ? octets.size()
                                                          : calendar::Caracteres(octets));
    }

    // The finding of a date cell `champ` of the record at `d`.
    Trouvaille Placer(const Debut& d, std::string_view e, Champ champ) const {
        if (champ.fin - champ.debut >= 2 && e[champ.debut] == '"' && e[champ.fin - 1] == '"')
            ++champ.debut, --champ.fin; // its value, without the quotes
        const std::string_view avant = e.substr(0, champ.debut);
        const std::size_t nl = avant.rfind('\n');
        const std::string_view ligne = nl == std::string_view::npos ? avant : avant.substr(nl + 1);
        Trouvaille t;
        t.ligne = d.ligne + static_cast<int>(std::count(avant.begin(), avant.end(), '\n'));
        t.colonne = Largeur(ligne) + 1;
        t.debut = d.utf8 + Utf8(avant);
        t.longueur = Utf8(e.substr(champ.debut, champ.fin - champ.debut));
        return t;
    }

private:
    Codage codage_;
};

// The records of `table` and where each starts; the reason when a quote is never closed.
std::variant<std::vector<Debut>, std::string> Decouper(std::string_view table,
                                                       const Lecteur& lecteur) {
    Enregistrements enregistrements;
    enregistrements.Ajouter(table);
    std::vector<Debut> debuts;
    Debut d;
    for (std::string e; enregistrements.Suivant(e, true);) {
        debuts.push_back(d);
        d.octet += e.size();
        d.utf8 += lecteur.Utf8(e);
        d.ligne += static_cast<int>(std::count(e.begin(), e.end(), '\n'));
    }
    if (const auto ligne = enregistrements.GuillemetOuvert())
        return GuillemetJamaisFerme(*ligne);
    debuts.push_back(d); // the end
    return debuts;
}

} // namespace

std::variant<TableauLu, std::string> LireTableau(std::string_view octets,
                                                 const std::optional<ColonneVoulue>& voulue,
                                                 Format format, const Progression& progression) {
    Codage codage = CodageDuTableau(octets.substr(0, kTeteTableau), octets.size() < kTeteTableau);
    std::string_view table = octets.substr(Marque(octets, codage));
    std::string utf8; // of a table in UTF-16, which is read as its UTF-8 text
    if (Largeur(codage) == 2) {
        utf8 = EnUtf8(table, codage);
        table = utf8;
        codage = Codage::Utf8;
    }
    const Lecteur lecteur(codage);
    auto decoupe = Decouper(table, lecteur);
    if (auto* raison = std::get_if<std::string>(&decoupe))
        return std::move(*raison);
    const auto& debuts = std::get<std::vector<Debut>>(decoupe);
    const std::size_t n = debuts.size() - 1;
    const auto enregistrement = [&](std::size_t r) {
        return table.substr(debuts[r].octet, debuts[r + 1].octet - debuts[r].octet);
    };
    std::vector<std::string> premiers;
    for (std::size_t r = 0; r < n && r < kEchantillonTableau; ++r)
        premiers.emplace_back(enregistrement(r));
    auto plan = Planifier(premiers, codage, voulue);
    if (auto* raison = std::get_if<std::string>(&plan))
        return std::move(*raison);
    const PlanTableau& p = std::get<PlanTableau>(plan);
    ConversionTableau conversion(p, codage, format);
    TableauLu lu;
    for (std::size_t r = p.entete ? 1 : 0; r < n; ++r) {
        if (r % 4096 == 0 && progression && !progression(r, n))
            return TableauLu{};
        const std::string_view e = enregistrement(r);
        const auto champs = Champs(e, p.separateur);
        if (champs.size() <= p.colonne)
            continue;
        const std::string valeur = Valeur(e, champs[p.colonne]);
        const ReponseCellule& c = conversion.Repondre(valeur);
        if (c.vide)
            continue;
        Trouvaille t = lecteur.Placer(debuts[r], e, champs[p.colonne]);
        t.texte = codage == Codage::Cp1252 ? Cp1252ToUtf8(valeur) : valeur;
        t.reponse = c.ligne;
        t.jours = c.jours;
        t.issue = c.issue == Issue::Illisible ? Issue::Refusee : c.issue; // no finding is unread
        lu.trouvailles.push_back(std::move(t));
        lu.reponses.push_back(c.reponse);
        lu.remarques.push_back(c.remarque);
    }
    lu.utf8 = codage == Codage::Cp1252 ? Cp1252ToUtf8(table) : std::string(table);
    return lu;
}

} // namespace calendar
