#include "request.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>

#include "command/conversion.h"
#include "command/range.h"
#include "date/tables.h"
#include "document/read_text.h"
#include "gedcom/fichier.h"
#include "keyboard.h"
#include "mots.h"
#include "reader/answer.h"
#include "text/folding.h"
#include "text/text.h"

using namespace calendar;

namespace {

// The word that makes the rest of a request a text to read as a date.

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
    const int found = Completer(names, *text, Pliage::CasseEtAccents);
    if (found == -1)
        return std::nullopt;
    return found == 0 ? Calendrier::Republicain : Calendrier::Gregorien;
}

constexpr std::array<std::string_view, 3> kNomsDesMots = {"JOUR", "MOIS", "AN"};

// The keyboards of the three fields of `donne`, day, month and year.
std::span<Clavier, 3> ClaviersDe(Calendrier donne) {
    static std::array<Clavier, 6> claviers = {Clavier(items::JourRep),  Clavier(items::MoisRep),
                                              Clavier(items::AnRep),    Clavier(items::JourGreg),
                                              Clavier(items::MoisGreg), Clavier(items::AnGreg)};
    return std::span<Clavier, 3>(claviers.data() + (donne == Calendrier::Republicain ? 0 : 3), 3);
}

std::array<EtatChamp*, 3> EtatsDe(Releve& releve, Calendrier donne) {
    const Champs champs = ChampsDe(releve, donne);
    return {&champs.jour, &champs.mois, &champs.an};
}

// Types the date words into the last fields of `donne` in `releve` (one word: the year; two: the
// month and the year; three: all); false when a word cannot be typed, whose message then goes to
// `out`.
bool Taper(Calendrier donne, std::span<const std::string_view> words, Releve& releve,
           std::string& out) {
    const std::span<Clavier, 3> claviers = ClaviersDe(donne);
    const std::array<EtatChamp*, 3> etats = EtatsDe(releve, donne);
    const std::size_t first = 3 - words.size();
    for (std::size_t i = 0; i < words.size(); ++i) {
        const Frappe frappe = claviers[first + i].Taper(words[i]);
        if (!frappe.representable) {
            MauvaisAppel(out, kNomsDesMots[first + i]);
            out += " n'est pas un texte UTF-8 représentable en Windows-1252";
            return false;
        }
        *etats[first + i] = {frappe.vide, frappe.index};
    }
    return true;
}

// The line of the command's refusal `motif`, UTF-8, written once for each box: a refused date
// then costs no text made.
std::string_view LigneDuRefus(Motif motif, int joursCompl) {
    constexpr std::size_t kMotifs = static_cast<std::size_t>(Motif::Debut) + 1;
    // The count of complementary days, 5 or 6, is the one part of a box that changes.
    static std::array<std::array<std::string, kMotifs>, 2> lignes;
    const bool six = motif == Motif::TropDeJoursCompl && joursCompl == 6;
    std::string& ligne = lignes[six][static_cast<std::size_t>(motif)];
    if (ligne.empty())
        Ecrire(ligne, RefusDe(motif, six ? 6 : 5));
    return ligne;
}

// A whole date: the answer for its day, or the refusal.
Statut Repondu(const Conclusion& conclusion, Format format, std::string& out) {
    if (!conclusion.jour) {
        if (conclusion.refus == Motif::TropDeJoursCompl && conclusion.joursCompl != 5 &&
            conclusion.joursCompl != 6)
            Ecrire(out,
                   RefusDe(conclusion.refus, conclusion.joursCompl)); // never: a year has 5 or 6
        else
            out += LigneDuRefus(conclusion.refus, conclusion.joursCompl);
        return kRefuse;
    }
    Ecrire(out, *conclusion.jour, format);
    return kConverti;
}

// A month or a year: the answer for its days, or the refusal.
Statut Repondu(const ResultatPlage& resultat, Format format, std::string& out) {
    if (const auto* refus = std::get_if<Refus>(&resultat)) {
        Ecrire(out, *refus);
        return kRefuse;
    }
    Ecrire(out, std::get<Plage>(resultat), format);
    return kConverti;
}

// A month or a year typed alone: the range of its days. A field the words left without an item
// gets the refusal the command gives for the first day, typed as such.
Statut MoisOuAn(Releve releve, Calendrier donne, bool avecMois, Format format, std::string& out) {
    const bool rep = donne == Calendrier::Republicain;
    const std::array<EtatChamp*, 3> etats = EtatsDe(releve, donne);
    *etats[0] = Choisi(rep ? items::JourRep : items::JourGreg, 0);
    if (!avecMois)
        *etats[1] = Choisi(rep ? items::MoisRep : items::MoisGreg, 0);
    if (etats[1]->index == -1 || etats[2]->index == -1)
        return Repondu(Conclure(releve), format, out);
    const std::optional<int> mois =
        avecMois ? std::optional(ValeurDe(etats[1]->index)) : std::nullopt;
    return Repondu(Couvrir(donne, mois, AnDe(donne, etats[2]->index)), format, out);
}

} // namespace

bool EstCommande(std::string_view mot, std::string_view commande) {
    return std::equal(mot.begin(), mot.end(), commande.begin(), commande.end(), [](char a, char b) {
        return PlierOctet(a, Pliage::Casse) == static_cast<unsigned char>(b);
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

// The words of a request line: the command or calendar word, then one more than a date has,
// to see it is too many.
struct Mots {
    std::array<std::string_view, 5> mots;
    std::size_t nombre;

    explicit Mots(std::string_view ligne) : nombre(Couper(ligne, mots)) {}
    std::span<const std::string_view> Date() const { return {mots.data() + 1, nombre - 1}; }
};

// A request of a calendar word and one to three date words.
bool EstDate(const Mots& mots) {
    return mots.nombre >= 2 && mots.nombre <= 4;
}

} // namespace

Statut Repondre(std::string_view ligne, Format format, std::string& out) {
    const Mots mots(ligne);
    if (mots.nombre == 0)
        return Usage(out);
    const std::string_view first = mots.mots[0];
    const auto donne = CalendrierNomme(first);
    if (!donne && EstCommande(first, kLire))
        return StatutDe(
            Lire(ligne.substr(static_cast<std::size_t>(first.end() - ligne.begin())), format, out));
    if (!donne) {
        MauvaisAppel(out, "calendrier inconnu « ");
        AjouterCitation(out, first);
        out += " » (rep ou greg)";
        return kMauvaisAppel;
    }
    if (!EstDate(mots))
        return Usage(out);
    Releve releve;
    if (!Taper(*donne, mots.Date(), releve, out))
        return kMauvaisAppel;
    if (mots.nombre == 4) // three date words
        return Repondu(Conclure(releve), format, out);
    return MoisOuAn(releve, *donne, mots.nombre == 3, format, out);
}
