#include "request.h"

#include <algorithm>
#include <array>
#include <span>

#include "command/conversion.h"
#include "command/range.h"
#include "date/tables.h"
#include "document/read_text.h"
#include "gedcom/fichier.h"
#include "keyboard.h"
#include "reader/answer.h"
#include "text/folding.h"
#include "text/text.h"

using namespace calendar;

namespace {

// The word that makes the rest of a request a text to read as a date.
constexpr std::string_view kLire = "lire";

// Takes the next word off the front of `rest`; empty once there is none.
std::string_view NextWord(std::string_view& rest) {
    const char* p = rest.data();
    const char* const end = p + rest.size();
    while (p != end && EstBlanc(*p))
        ++p;
    const char* const start = p;
    while (p != end && !EstBlanc(*p))
        ++p;
    rest = std::string_view(p, static_cast<std::size_t>(end - p));
    return std::string_view(start, static_cast<std::size_t>(p - start));
}

Statut MauvaisAppel(std::string& out, std::string_view what) {
    out += "ovantel-convert : ";
    out += what;
    return kMauvaisAppel;
}

Statut Usage(std::string& out) {
    out += kUsage;
    return kMauvaisAppel;
}

// The calendar words; any unambiguous beginning of one, in any case, names it.
constexpr std::array<std::string_view, 2> kCalendriers = {"rep", "greg"};

std::optional<Calendrier> CalendrierNomme(std::string_view word) {
    // The words in full, as most lines give them, need no completing.
    if (word == kCalendriers[0])
        return Calendrier::Republicain;
    if (word == kCalendriers[1])
        return Calendrier::Gregorien;
    const auto text = Utf8ToCp1252(word);
    if (!text)
        return std::nullopt;
    const Liste names{kCalendriers};
    const int found = CompleteItem(names, *text, Match::IgnoreCaseAndAccents);
    if (found == -1)
        return std::nullopt;
    return found == 0 ? Calendrier::Republicain : Calendrier::Gregorien;
}

constexpr std::array<std::string_view, 3> kNomsDesMots = {"JOUR", "MOIS", "AN"};

// The keyboard of each of the six fields, day, month and year of each calendar.
Clavier& ClavierDe(Calendrier donne, std::size_t champ) {
    static std::array<Clavier, 6> claviers = {Clavier(items::JourRep),  Clavier(items::MoisRep),
                                              Clavier(items::AnRep),    Clavier(items::JourGreg),
                                              Clavier(items::MoisGreg), Clavier(items::AnGreg)};
    return claviers[(donne == Calendrier::Republicain ? 0 : 3) + champ];
}

std::array<EtatChamp*, 3> EtatsDe(Releve& releve, Calendrier donne) {
    const Champs champs = ChampsDe(releve, donne);
    return {&champs.jour, &champs.mois, &champs.an};
}

// Types the date words into the last fields of `donne` (one word: the year; two: the month and
// the year; three: all); kConverti when they all went in.
Statut Taper(Releve& releve, Calendrier donne, std::span<const std::string_view> words,
             std::string& out) {
    const std::size_t first = 3 - words.size();
    const std::array<EtatChamp*, 3> etats = EtatsDe(releve, donne);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::optional<Frappe> frappe = ClavierDe(donne, first + i).Taper(words[i]);
        if (!frappe)
            return MauvaisAppel(out, std::string(kNomsDesMots[first + i]) +
                                         " n'est pas un texte UTF-8 représentable en Windows-1252");
        *etats[first + i] = {frappe->vide, frappe->index};
    }
    return kConverti;
}

// A whole date, a month or a year: the answer for its day or its days, or the refusal.
template <typename Converti>
Statut Repondu(const std::variant<Converti, Refus>& resultat, Format format, std::string& out) {
    if (const auto* refus = std::get_if<Refus>(&resultat)) {
        Ecrire(out, *refus);
        return kRefuse;
    }
    Ecrire(out, std::get<Converti>(resultat), format);
    return kConverti;
}

// A month or a year typed alone: the range of its days. A field the words left without an item
// gets the refusal the command gives for the first day, typed as such.
Statut MoisOuAn(Releve& releve, Calendrier donne, bool avecMois, Format format, std::string& out) {
    const bool rep = donne == Calendrier::Republicain;
    const std::array<EtatChamp*, 3> etats = EtatsDe(releve, donne);
    *etats[0] = Choisi(rep ? items::JourRep : items::JourGreg, 0);
    if (!avecMois)
        *etats[1] = Choisi(rep ? items::MoisRep : items::MoisGreg, 0);
    if (etats[1]->index == -1 || etats[2]->index == -1)
        return Repondu(Valider(releve), format, out);
    const std::optional<int> mois =
        avecMois ? std::optional(ValeurDe(etats[1]->index)) : std::nullopt;
    return Repondu(Couvrir(donne, mois, AnDe(donne, etats[2]->index)), format, out);
}

} // namespace

bool EstCommande(std::string_view mot, std::string_view commande) {
    return std::equal(mot.begin(), mot.end(), commande.begin(), commande.end(), [](char a, char b) {
        return PlierOctet(a, Match::IgnoreCase) == static_cast<unsigned char>(b);
    });
}

namespace {

// "lire": a text read as a date, or else as a GEDCOM DATE value ("FROM @#DFRENCH R@ 1 VEND 1 TO
// 14 JUL 1794"), answered as `gedcom` lists it.
Issue Lire(std::string_view texte, Format format, std::string& out) {
    const std::size_t avant = out.size();
    const Issue issue = RepondreTexte(texte, format, out);
    if (issue != Issue::Illisible)
        return issue;
    const std::optional<Reponse> r = RepondreValeur(texte, format);
    if (!r)
        return issue;
    out.resize(avant);
    out += r->texte;
    return r->issue;
}

} // namespace

Statut Repondre(std::string_view ligne, Format format, std::string& out) {
    std::string_view rest = ligne;
    const std::string_view first = NextWord(rest);
    if (first.empty())
        return Usage(out);
    if (EstCommande(first, kLire))
        return StatutDe(Lire(rest, format, out));
    const auto donne = CalendrierNomme(first);
    if (!donne)
        return MauvaisAppel(out, "calendrier inconnu « " + Citation(first) + " » (rep ou greg)");

    std::array<std::string_view, 4> words; // one more than a date has, to see it is too many
    std::size_t count = 0;
    while (count < words.size() && !(words[count] = NextWord(rest)).empty())
        ++count;
    if (count == 0 || count == words.size())
        return Usage(out);

    Releve releve;
    const std::span<const std::string_view> date(words.data(), count);
    if (const Statut typed = Taper(releve, *donne, date, out); typed != kConverti)
        return typed;
    if (count == 3)
        return Repondu(Valider(releve), format, out);
    return MoisOuAn(releve, *donne, count == 2, format, out);
}
