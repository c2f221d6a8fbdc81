#include "request.h"

#include <array>

#include "conversion.h"
#include "list_field.h"
#include "text.h"

namespace {

constexpr std::string_view kBlancs = " \t\n\v\f\r";

// Takes the next word off the front of `rest`; empty once there is none.
std::string_view NextWord(std::string_view& rest) {
    const std::size_t start = rest.find_first_not_of(kBlancs);
    if (start == std::string_view::npos) {
        rest = {};
        return {};
    }
    const std::size_t end = std::min(rest.find_first_of(kBlancs, start), rest.size());
    const std::string_view word = rest.substr(start, end - start);
    rest.remove_prefix(end);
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

// Types the three date words into the fields of `donne`; an empty answer when they all went in.
Statut Taper(ListForm& form, Calendrier donne, const std::array<std::string_view, 3>& words,
             std::string& out) {
    const bool rep = donne == Calendrier::Republicain;
    const std::array<ListField*, 3> fields = {rep ? &form.JourRep : &form.JourGreg,
                                              rep ? &form.MoisRep : &form.MoisGreg,
                                              rep ? &form.AnRep : &form.AnGreg};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto text = Utf8ToCp1252(words[i]);
        if (!text)
            return MauvaisAppel(out, std::string(kNomsDesMots[i]) +
                                         " n'est pas un texte UTF-8 représentable en Windows-1252");
        fields[i]->Type(*text, Match::IgnoreCaseAndAccents);
    }
    return kConverti;
}

Statut Ecrire(const Resultat& resultat, Format format, std::string& out) {
    if (const auto* refus = std::get_if<Refus>(&resultat)) {
        out += Cp1252ToUtf8(refus->titre);
        out += ": ";
        out += Cp1252ToUtf8(refus->texte);
        return kRefuse;
    }
    out += Ecrire(std::get<Jour>(resultat), format);
    return kConverti;
}

} // namespace

Statut Repondre(std::string_view ligne, Format format, std::string& out) {
    std::string_view rest = ligne;
    const std::string_view first = NextWord(rest);
    if (first.empty())
        return Usage(out);
    const auto donne = CalendrierNomme(first);
    if (!donne)
        return MauvaisAppel(out, "calendrier inconnu « " + Citation(first) + " » (rep ou greg)");

    std::array<std::string_view, 3> words;
    for (auto& word : words)
        if ((word = NextWord(rest)).empty())
            return Usage(out);
    if (!NextWord(rest).empty())
        return Usage(out);

    ListForm form;
    if (const Statut typed = Taper(form, *donne, words, out); typed != kConverti)
        return typed;
    return Ecrire(Valider(form, *donne), format, out);
}
