#include "request.h"

#include <algorithm>
#include <array>
#include <span>

#include "command/conversion.h"
#include "command/list_field.h"
#include "command/range.h"
#include "document/read_text.h"
#include "reader/answer.h"
#include "text/folding.h"
#include "text/text.h"

using namespace calendar;

namespace {

// The word that makes the rest of a request a text to read as a date.
constexpr std::string_view kLire = "lire";

// Takes the next word off the front of `rest`; empty once there is none.
std::string_view NextWord(std::string_view& rest) {
    const auto blank = [](char c) { return kBlancs.find(c) != std::string_view::npos; };
    const auto start = std::find_if_not(rest.begin(), rest.end(), blank);
    const auto end = std::find_if(start, rest.end(), blank);
    const std::string_view word(start, end);
    rest = std::string_view(end, rest.end());
    return word;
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
    const auto text = Utf8ToCp1252(word);
    if (!text)
        return std::nullopt;
    const ItemList names{kCalendriers};
    const int found = CompleteItem(names, *text, Match::IgnoreCaseAndAccents);
    if (found == -1)
        return std::nullopt;
    return found == 0 ? Calendrier::Republicain : Calendrier::Gregorien;
}

constexpr std::array<std::string_view, 3> kNomsDesMots = {"JOUR", "MOIS", "AN"};

// The day, month and year fields of `donne`.
std::array<ListField*, 3> Champs(ListForm& form, Calendrier donne) {
    if (donne == Calendrier::Republicain)
        return {&form.JourRep, &form.MoisRep, &form.AnRep};
    return {&form.JourGreg, &form.MoisGreg, &form.AnGreg};
}

// Types the date words into the last fields of `donne` (one word: the year; two: the month and
// the year; three: all); kConverti when they all went in.
Statut Taper(ListForm& form, Calendrier donne, std::span<const std::string_view> words,
             std::string& out) {
    const std::size_t first = 3 - words.size();
    const std::array<ListField*, 3> fields = Champs(form, donne);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto text = Utf8ToCp1252(words[i]);
        if (!text)
            return MauvaisAppel(out, std::string(kNomsDesMots[first + i]) +
                                         " n'est pas un texte UTF-8 représentable en Windows-1252");
        fields[first + i]->Type(*text, Match::IgnoreCaseAndAccents);
    }
    return kConverti;
}

// A whole date, a month or a year: the answer for its day or its days, or the refusal.
template <typename Converti>
Statut Ecrire(const std::variant<Converti, Refus>& resultat, Format format, std::string& out) {
    if (const auto* refus = std::get_if<Refus>(&resultat)) {
        out += Ecrire(*refus);
        return kRefuse;
    }
    out += Ecrire(std::get<Converti>(resultat), format);
    return kConverti;
}

// A month or a year typed alone: the range of its days. A field the words left without an item
// gets the refusal the command gives for the first day, typed as such.
Statut MoisOuAn(ListForm& form, Calendrier donne, bool avecMois, Format format, std::string& out) {
    const std::array<ListField*, 3> fields = Champs(form, donne);
    Select(*fields[0], 0);
    if (!avecMois)
        Select(*fields[1], 0);
    if (fields[1]->ItemIndex() == -1 || fields[2]->ItemIndex() == -1)
        return Ecrire(Valider(form, donne), format, out);
    const std::optional<int> mois = avecMois ? std::optional(fields[1]->ItemIndex()) : std::nullopt;
    return Ecrire(Couvrir(donne, mois, fields[2]->ItemIndex()), format, out);
}

// "lire" in any case; unlike a calendar word, not cut short.
bool EstLire(std::string_view word) {
    return std::ranges::equal(word, kLire, [](char a, char b) {
        return PlierOctet(a, Match::IgnoreCase) == static_cast<unsigned char>(b);
    });
}

} // namespace

Statut Repondre(std::string_view ligne, Format format, std::string& out) {
    std::string_view rest = ligne;
    const std::string_view first = NextWord(rest);
    if (first.empty())
        return Usage(out);
    if (EstLire(first))
        return RepondreTexte(rest, format, out) == Issue::Convertie ? kConverti : kRefuse;
    const auto donne = CalendrierNomme(first);
    if (!donne)
        return MauvaisAppel(out, "calendrier inconnu « " + Citation(first) + " » (rep ou greg)");

    std::array<std::string_view, 4> words; // one more than a date has, to see it is too many
    std::size_t count = 0;
    while (count < words.size() && !(words[count] = NextWord(rest)).empty())
        ++count;
    if (count == 0 || count == words.size())
        return Usage(out);

    ListForm form;
    const std::span<const std::string_view> date(words.data(), count);
    if (const Statut typed = Taper(form, *donne, date, out); typed != kConverti)
        return typed;
    if (count == 3)
        return Ecrire(Valider(form, *donne), format, out);
    return MoisOuAn(form, *donne, count == 2, format, out);
}
