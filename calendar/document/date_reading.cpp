/*
 * Reads a date, or a date with its equivalent in the other calendar, into a `DateDite`: the answer
 * text, its outcome and the days it names. `RepondreDate` and `JourEntierDit` first read the whole
 * text, with any brackets around it dropped, through one `Coupee` that lexes it once. Only when
 * that reading fails does `EnDeux` cut the text in two, and `Equivalents` reads each half.
 * `Equivalents` refuses a half that names no day of the period, and `Accorder` compares the two
 * halves' day ranges to convert the more precise half or say why they disagree.
 */
#include "document/date_reading.h"

#include <algorithm>
#include <array>
#include <variant>

#include "command/range.h"
#include "date/arithmetic.h"
#include "date/tables.h"
#include "records/date_words.h"
#include "text/text.h"

namespace calendar {

namespace {

// A date read alone, neither qualified nor a span: what one half of a pair may be.
std::optional<DateLue> Moitie(const Lu& lu) {
    const Lecture* l = std::get_if<Lecture>(&lu);
    // A span (a reading with an end) or a qualified reading cannot be one side of an equivalence.
    if (!l || l->fin || l->qualificatif != Qualificatif::Aucun)
        return std::nullopt;
    return l->date;
}

bool Entiere(const DateLue& d) {
    return d.jour && d.mois;
}

// Every day is compared by the number of its Gregorian day, so ranges given in either calendar
// compare alike.
long Jusque(const Jour& j) {
    return NumeroDuJour(j.greg);
}

bool Contient(const Plage& p, const Plage& q) {
    return Jusque(p.premier) <= Jusque(q.premier) && Jusque(q.dernier) <= Jusque(p.dernier);
}

// Both ranges are closed: 1..10 and 10..20 cross, since 1 <= 20 and 10 <= 10.
bool SeCroisent(const Plage& p, const Plage& q) {
    return Jusque(p.premier) <= Jusque(q.dernier) && Jusque(q.premier) <= Jusque(p.dernier);
}

Calendrier Autre(Calendrier c) {
    return c == Calendrier::Republicain ? Calendrier::Gregorien : Calendrier::Republicain;
}

// "le 22 fructidor an III" in its own calendar, "le 8 septembre 1795" in the other.
std::string LeJour(const Jour& j, bool autre) {
    const Jour ecrit{j.rep, j.greg, autre ? j.donne : Autre(j.donne)};
    return "le " + Ecrire(ecrit, Format::Prose);
}

// "brumaire an IV", "octobre 1795", "l'an IV", "1795".
std::string Partielle(const DateLue& d) {
    const bool rep = d.calendrier == Calendrier::Republicain;
    const std::string an =
        Cp1252ToUtf8((rep ? items::AnRep : items::AnGreg)[RangAn(d.calendrier, d.an)]);
    if (!d.mois)
        return rep ? "l'an " + an : an;
    std::string mois = Cp1252ToUtf8((rep ? items::MoisRep : items::MoisGreg)[RangDe(*d.mois)]);
    // Lowercases by ASCII offset, which holds only when the table's name starts with an ASCII
    // capital.
    mois[0] = static_cast<char>(mois[0] - 'A' + 'a');
    return mois + (rep ? " an " : " ") + an;
}

DateDite Refusee(const Refus& refus, const DateLue& premiere) {
    // `jour` records whether the first half names a whole day, as in every finding built from a
    // pair.
    DateDite d{.issue = Issue::Refusee,
               .reponse = {},
               .calendrier = premiere.calendrier,
               .jour = Entiere(premiere)};
    d.reponse = Ecrire(refus);
    return d;
}

DateDite Desaccord(std::string raison, const DateLue& premiere) {
    return {.issue = Issue::Illisible,
            .reponse = std::string(kLecture) + raison,
            .calendrier = premiere.calendrier,
            .jour = Entiere(premiere)};
}

// A day whose equivalent names no day of the period: both halves, the second as written.
DateDite Inexistante(const Jour& jour, std::string_view seconde, const DateLue& premiere) {
    return Desaccord(LeJour(jour, false) + " est " + LeJour(jour, true) + ", pas « " +
                         Citation(seconde) + " »",
                     premiere);
}

DateDite Converti(const DateLue& lue, const DateLue& premiere, Format format) {
    // The answer comes from `lue`, but the calendar and `jour` stay the first half's, even when
    // the second half is the one converted.
    DateDite d{.reponse = {}, .calendrier = premiere.calendrier, .jour = Entiere(premiere)};
    RepondreLue(Lecture{.date = lue}, format, d.reponse, &d.jours);
    return d;
}

// Two halves of other calendars that both exist: the more precise one converted when they
// agree, or why they do not.
DateDite Accorder(const DateLue& a, const Plage& pa, const DateLue& b, const Plage& pb,
                  Format format) {
    // Two whole days agree only on the same day number, so "22 fructidor an III" with "8 septembre
    // 1795" converts the first half.
    if (Entiere(a) && Entiere(b)) {
        if (Jusque(pa.premier) == Jusque(pb.premier))
            return Converti(a, a, format);
        return Desaccord(LeJour(pa.premier, false) + " est " + LeJour(pa.premier, true) + ", pas " +
                             LeJour(pb.premier, false),
                         a);
    }
    // A whole day and a month or year: the day must lie inside the other half's range, and the
    // whole day is the one converted.
    if (Entiere(a) || Entiere(b)) {
        const bool aEntiere = Entiere(a);
        const Plage& jour = aEntiere ? pa : pb;
        const Plage& plage = aEntiere ? pb : pa;
        if (Contient(plage, jour))
            return Converti(aEntiere ? a : b, a, format);
        return Desaccord(LeJour(jour.premier, false) + " est " + LeJour(jour.premier, true) +
                             ", pas en " + Partielle(aEntiere ? b : a),
                         a);
    }
    // Two partial halves need only one day in common, and the first is converted.
    if (SeCroisent(pa, pb))
        return Converti(a, a, format);
    return Desaccord(Partielle(a) + " et " + Partielle(b) + " n'ont aucun jour en commun", a);
}

// Only ASCII blanks count, so a multi-byte space is not trimmed.
bool BlancAscii(char c) {
    return std::string_view(" \t\n\v\f\r").find(c) != std::string_view::npos;
}

std::string_view Rogner(std::string_view t) {
    while (!t.empty() && BlancAscii(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && BlancAscii(t.back()))
        t.remove_suffix(1);
    return t;
}

std::string_view SansMotDevant(std::string_view t) {
    // The word is dropped only when a blank follows it, so a longer word that merely starts with
    // it stays whole.
    for (std::string_view mot : mots_des_dates::kAutrementDit)
        if (t.starts_with(mot) && t.size() > mot.size() && BlancAscii(t[mot.size()]))
            return Rogner(t.substr(mot.size()));
    return t;
}

// What may part a date from its equivalent; brackets close after it.
struct Coupure {
    std::string_view signe;
    char ferme = 0;
};
// At each byte position the cuts are tried in this order; the space cut counts only when a word of
// `kAutrementDit` follows it.
constexpr std::array<Coupure, 7> kCoupures = {{
    {"(", ')'}, {"[", ']'}, {","}, {"-"}, {"–"}, {"—"}, {" "}, // before "soit", "ou",
                                                               // "c'est-à-dire"
}};

// The halves of `texte` when it is cut at `pos` by `coupure`; none when they cannot be a date
// and its equivalent.
std::optional<std::array<std::string_view, 2>> Couper(std::string_view texte, std::size_t pos,
                                                      const Coupure& coupure) {
    std::string_view gauche = Rogner(texte.substr(0, pos));
    std::string_view droite = Rogner(texte.substr(pos + coupure.signe.size()));
    // A bare space cuts only before a word that announces the equivalent; with no such word there
    // is no cut.
    if (coupure.signe == " ") {
        const std::string_view sans = SansMotDevant(droite);
        if (sans.size() == droite.size())
            return std::nullopt;
        droite = sans;
    } else if (coupure.signe == ",") {
        droite = SansMotDevant(droite);
    }
    // An opening bracket needs the right half to end with its closing one, which is then dropped:
    // "an III (1795" gives no cut.
    if (coupure.ferme) {
        if (droite.empty() || droite.back() != coupure.ferme)
            return std::nullopt;
        droite = Rogner(droite.substr(0, droite.size() - 1));
    }
    if (gauche.empty() || droite.empty())
        return std::nullopt;
    return std::array{gauche, droite};
}

// A text of two dates tries at most this many cuts.
constexpr int kMaxCoupures = 16;

// The first of the ways to cut `texte` in two at which `essai` gives an answer.
template <typename Essai>
auto EnDeux(std::string_view texte, Essai&& essai) -> decltype(essai(texte, texte)) {
    // Only cuts that give two nonempty halves count toward `kMaxCoupures`; positions where no
    // separator matches are free.
    int essais = 0;
    for (std::size_t pos = 0; pos < texte.size() && essais < kMaxCoupures; ++pos)
        for (const Coupure& coupure : kCoupures) {
            // Separators are matched byte by byte, so a multi-byte dash matches only its whole
            // byte sequence.
            if (texte.substr(pos, coupure.signe.size()) != coupure.signe)
                continue;
            const auto moities = Couper(texte, pos, coupure);
            if (!moities)
                continue;
            ++essais;
            if (auto r = essai((*moities)[0], (*moities)[1]))
                return r;
        }
    return std::nullopt;
}

// A text cut into tokens once, read whole, then in halves, each the run of its tokens. What
// goes on past the tokens cut at once is read by itself, so that only its words can make it
// too long for a date.
class Coupee {
public:
    explicit Coupee(std::string_view t) : t_(t), lexeur_(t) {}

    Lu Lire() const {
        // When the lexer is `Plein` its tokens end before the text does, so the text is read from
        // its string.
        return lexeur_.Plein() ? calendar::Lire(t_) : calendar::Lire(t_, lexeur_.Jetons());
    }
    // `partie`: bytes of the text from one token's start to another's end.
    Lu Lire(std::string_view partie) const {
        // `partie` must be a view into `t_`: its offset comes from subtracting the two data
        // pointers.
        const std::size_t debut = static_cast<std::size_t>(partie.data() - t_.data());
        const std::size_t fin = debut + partie.size();
        const auto jetons = lexeur_.Jetons();
        const auto apres = [](std::size_t pos) {
            return [pos](const lecteur::Jeton& j) { return j.debut >= pos; };
        };
        // The half's tokens run from the first one starting at or after its start up to, not
        // including, the first one starting at or after its end.
        const auto a = std::find_if(jetons.begin(), jetons.end(), apres(debut));
        const auto b = std::find_if(a, jetons.end(), apres(fin));
        // A half that runs past the last token cut by a `Plein` lexer is read from its own string.
        if (lexeur_.Plein() && b == jetons.end())
            return calendar::Lire(partie);
        return calendar::Lire(t_, std::span(a, b));
    }

private:
    std::string_view t_;
    lecteur::Lexeur lexeur_;
};

// "(samedi 9 novembre 1793)": a date within brackets reads as the date.
std::string_view SansCrochets(std::string_view texte) {
    const std::string_view t = Rogner(texte);
    // Brackets are stripped only when the first and last characters are a matching pair.
    if (t.size() >= 2 &&
        ((t.front() == '(' && t.back() == ')') || (t.front() == '[' && t.back() == ']')))
        return t.substr(1, t.size() - 2);
    return texte;
}

// A date and its equivalent, as LireEquivalents reads them; `seconde` as written.
std::optional<DateDite> Equivalents(const Lu& premiere, const Lu& seconde, std::string_view ecrite,
                                    Format format) {
    const auto a = Moitie(premiere);
    if (!a)
        return std::nullopt;
    const auto b = Moitie(seconde);
    // Two halves in the same calendar are no date and its equivalent, and give no reading.
    if (!b || a->calendrier == b->calendrier)
        return std::nullopt;
    const ResultatPlage ja = PlageDe(*a);
    if (const Refus* refus = std::get_if<Refus>(&ja))
        return Refusee(*refus, *a);
    const ResultatPlage jb = PlageDe(*b);
    // Once the first half is a real day, an impossible second half is reported by naming that day
    // in both calendars and quoting the second half as written.
    if (const Refus* refus = std::get_if<Refus>(&jb))
        return Entiere(*a) ? Inexistante(std::get<Plage>(ja).premier, ecrite, *a)
                           : Refusee(*refus, *a);
    return Accorder(*a, std::get<Plage>(ja), *b, std::get<Plage>(jb), format);
}

} // namespace

std::optional<DateDite> LireDate(std::string_view texte, std::span<const lecteur::Jeton> jetons,
                                 Format format, bool raison) {
    return LireDate(Lire(texte, jetons), format, raison);
}

std::optional<DateDite> LireDate(const Lu& lu, Format format, bool raison) {
    const Lecture* l = std::get_if<Lecture>(&lu);
    // With `raison` set, a failed reading becomes an `Illisible` finding that carries the reader's
    // reason; without it, the failure gives none.
    if (!l && raison)
        return DateDite{.issue = Issue::Illisible,
                        .reponse = std::string(kLecture) + std::get<ErreurLecture>(lu).raison,
                        .calendrier = Calendrier::Republicain};
    if (!l)
        return std::nullopt;
    DateDite d{
        .reponse = {}, .calendrier = l->date.calendrier, .jour = !l->fin && Entiere(l->date)};
    d.issue = RepondreLue(*l, format, d.reponse, &d.jours);
    return d;
}

std::optional<DateDite> LireEquivalents(std::string_view texte,
                                        std::span<const lecteur::Jeton> premiere,
                                        std::span<const lecteur::Jeton> seconde, Format format) {
    // `ecrite` runs from the second half's first token to its last, so `seconde` must not be
    // empty.
    const std::size_t debut = seconde.front().debut;
    return Equivalents(Lire(texte, premiere), Lire(texte, seconde),
                       texte.substr(debut, seconde.back().fin - debut), format);
}

std::optional<DateDite> LireEquivalents(const Lu& premiere, const Lu& seconde,
                                        std::string_view ecrite, Format format) {
    return Equivalents(premiere, seconde, ecrite, format);
}

Lu AvecLeJour(Lu lu, int jour) {
    Lecture* l = std::get_if<Lecture>(&lu);
    // Any other reading is returned unchanged, so the day is set only where a month is already
    // known.
    if (l && !l->fin && l->qualificatif == Qualificatif::Aucun && l->date.mois)
        l->date.jour = jour;
    return lu;
}

Issue RepondreDate(std::string_view texte, Format format, std::string& out,
                   std::optional<Plage>* jours) {
    // The whole text is read first, and the halves only when that fails, so a date that reads
    // whole is never split at its own comma or dash.
    const std::string_view t = SansCrochets(texte);
    const Coupee coupee(t);
    const Lu lu = coupee.Lire();
    if (const Lecture* l = std::get_if<Lecture>(&lu))
        return RepondreLue(*l, format, out, jours);
    const auto d = EnDeux(t, [&](std::string_view a, std::string_view b) {
        return Equivalents(coupee.Lire(a), coupee.Lire(b), b, format);
    });
    if (d) {
        out += d->reponse;
        if (jours && d->jours)
            *jours = d->jours;
        return d->issue;
    }
    // With no pair found, the reason given is the one from reading the whole text.
    out.append(kLecture).append(std::get<ErreurLecture>(lu).raison);
    return Issue::Illisible;
}

std::optional<DateLue> JourEntierDit(std::string_view texte) {
    const std::string_view t = SansCrochets(texte);
    const Coupee coupee(t);
    if (auto jour = JourEntier(coupee.Lire()))
        return jour;
    return EnDeux(t, [&](std::string_view a, std::string_view b) -> std::optional<DateLue> {
        const Lu la = coupee.Lire(a);
        const Lu lb = coupee.Lire(b);
        const auto paire = Equivalents(la, lb, b, Format::Court);
        // Only a pair that agrees and is converted gives a day.
        if (!paire || paire->issue != Issue::Convertie)
            return std::nullopt;
        auto jour = JourEntier(la);
        // The day comes from the first half when it names one, else from the second: "brumaire an
        // IV (25 octobre 1795)" gives the Gregorian day.
        return jour ? jour : JourEntier(lb);
    });
}

} // namespace calendar
