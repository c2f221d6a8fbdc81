#include "document/finder.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>

#include "document/around_anchor.h"
#include "document/date_reading.h"
#include "document/month_anchors.h"
#include "document/shared_tokens.h"
#include "reader/tokens.h"
#include "text/letters.h"

namespace calendar {

namespace {

using namespace recherche;

constexpr std::size_t kRecul = 400;  // bytes before a month's name that its date may start at
constexpr std::size_t kAvance = 700; // bytes after it that the date and its equivalent end by
constexpr std::size_t kMarge = 2048; // the last bytes of a block wait for the next one

// The window's first byte at most `recul` bytes before `i`, and never before `libre`: after a
// byte that ends a token, so that no word is cut.
std::size_t DebutDeFenetre(std::string_view t, std::size_t i, std::size_t libre,
                           std::size_t recul) {
    std::size_t debut = std::max(i > recul ? i - recul : 0, libre);
    if (debut > libre)
        while (debut < i && (EstLettreAscii(t[debut - 1]) || EstChiffre(t[debut - 1]) ||
                             static_cast<unsigned char>(t[debut - 1]) >= 0x80))
            ++debut;
    return debut;
}

// The date around the word at `i`, read first from a few tokens around it, then from a wider
// window when those were not enough.
// `suite`: the bytes before `libre` are text, not a date just found.
std::optional<Trouve> Essayer(std::string_view t, std::size_t i, std::size_t libre, bool suite,
                              Format format, JetonsPartages& partages) {
    constexpr std::array<std::array<std::size_t, 2>, 2> kFenetres = {
        {{48, 160}, {kRecul, kAvance}}};
    std::optional<Trouve> trouve;
    for (const auto& [recul, avance] : kFenetres) {
        const std::size_t debut = DebutDeFenetre(t, i, libre, recul);
        const std::size_t fin = std::min(t.size(), i + avance);
        const bool coupee = fin < t.size();
        const auto jetons = partages.Fenetre(t, debut, fin);
        const auto a = std::find_if(jetons.begin(), jetons.end(),
                                    [i](const Jeton& j) { return j.debut == i; });
        if (a == jetons.end())
            return std::nullopt;
        Alentours analyse(t, jetons, format, debut > libre || suite, coupee);
        trouve = analyse.Autour(static_cast<int>(a - jetons.begin()));
        if (trouve)
            analyse.Jusque(*trouve);
        if (!analyse.ABesoinDePlus())
            break;
    }
    return trouve;
}

// `pos`, moved back to the start of the word it falls in: the text kept never starts inside a
// word. A run of more than 64 word bytes is no date's word, and may be cut.
std::size_t DebutDeMot(std::string_view t, std::size_t pos) {
    const auto mot = [&t](std::size_t k) {
        return EstLettreAscii(t[k]) || EstChiffre(t[k]) || static_cast<unsigned char>(t[k]) >= 0x80;
    };
    for (std::size_t recul = 0; pos > 0 && recul < 64 && mot(pos - 1) && mot(pos); ++recul)
        --pos;
    return pos;
}

// Whether the first day `a` names comes before the last `b` names.
bool Avant(const DateDite& a, const DateDite& b) {
    const DateRep& x = a.jours->premier.rep;
    const DateRep& y = b.jours->dernier.rep;
    return std::tuple{x.an, x.mois, x.jour} < std::tuple{y.an, y.mois, y.jour};
}

// The words before a warning's answer, "Avertissement : … ; "; empty for no warning.
std::string Avis(const DateDite& date) {
    const std::size_t k = date.reponse.rfind(" ; ");
    if (date.issue != Issue::Avertissement || k == std::string::npos)
        return {};
    return date.reponse.substr(0, k + 3);
}

// Whether `jour` comes after the day of `titre`.
bool PasseLeTitre(const DateRep& jour, const std::optional<contexte::Reference>& titre) {
    if (!titre)
        return false;
    const DateRep& r = titre->jour;
    return std::tuple{jour.an, jour.mois, jour.jour} > std::tuple{r.an, r.mois, r.jour};
}

} // namespace

Chercheur::Chercheur(Format format, Rapport rapport)
    : format_(format), rapport_(std::move(rapport)), jetons_(std::make_unique<JetonsPartages>()) {}

Chercheur::~Chercheur() = default;

void Chercheur::Ajouter(std::string_view bloc) {
    texte_.append(bloc);
    if (texte_.size() > 2 * kMarge)
        Chercher(false);
}

void Chercheur::Finir() {
    Chercher(true);
}

void Chercheur::Chercher(bool fin) {
    jetons_->Oublier();
    const std::string_view t = texte_;
    const std::size_t n = t.size();
    const std::size_t limite = fin ? n : n - kMarge;
    std::size_t i = vu_ > base_ ? vu_ - base_ : 0;
    while (i < limite) {
        const char c = t[i];
        const bool lettre = EstLettreAscii(c);
        const bool chiffre = c >= '0' && c <= '9';
        if (!lettre && !chiffre) {
            ++i;
            continue;
        }
        const std::size_t finMot =
            lettre ? FinDuMot(t, i)
                   : std::find_if(t.begin() + static_cast<long>(i), t.end(), [](char x) {
                         return x < '0' || x > '9';
                     }) - t.begin();
        const bool ancre =
            lettre ? Candidat(t, i, finMot - i) ||
                         (finMot < n && t[finMot] == '-' && CoupeEnFinDeLigne(t, i, finMot)) ||
                         MoisMalLu(t, i, finMot)
                   : finMot < n && (t[finMot] == '/' || t[finMot] == '-' || t[finMot] == 'b');
        if (ancre && base_ + i >= libre_ && Plausible(t, i, finMot)) {
            // The last date may end in the bytes left behind: the window may start anywhere.
            const bool suite = libre_ < base_;
            auto trouve = Essayer(t, i, suite ? 0 : libre_ - base_, suite, format_, *jetons_);
            if (trouve && trouve->sansAn) {
                const bool acte = trouve->sansAn->indice == contexte::Indice::Passe;
                // a text gone past its heading's day may name acts after it
                if (titreDepasse_ && trouve->sansAn->indice == contexte::Indice::Passe)
                    trouve->sansAn->indice = contexte::Indice::Aucun;
                // "dudit mois" names the last month named, which must be the last date's, as
                // a day of the décade with no month does
                const bool autreMois =
                    moisNomme_ && (trouve->sansAn->indice == contexte::Indice::MemeMois ||
                                   trouve->sansAn->indice == contexte::Indice::NomDuJour);
                auto date = autreMois
                                ? std::nullopt
                                : contexte::Dater(*trouve->sansAn, derniere_, entete_, format_);
                if (!date && trouve->sansAn->indice == contexte::Indice::Aucun && Suite(*trouve)) {
                    trouve->sansAn->indice = contexte::Indice::Suite;
                    date = contexte::Dater(*trouve->sansAn, derniere_, entete_, format_);
                }
                // under no heading of one day, an act named in an entry is past on the day the
                // entry opens with
                if (!date && acte && !(entete_ && entete_->unJour) && Suite(*trouve)) {
                    trouve->sansAn->indice = contexte::Indice::ActeDuJour;
                    date = contexte::Dater(*trouve->sansAn, derniere_, entete_, format_);
                }
                if (date)
                    trouve->date = std::move(*date);
                else
                    trouve.reset();
            }
            if (trouve) {
                const auto anneeDe = AnneeDe(*trouve);
                Lister(*trouve);
                Trouvaille trouvaille;
                trouvaille.anneeDe = anneeDe;
                trouvaille.reponse = std::move(trouve->date.reponse);
                // a date found, though its reading be refused
                trouvaille.issue =
                    trouve->date.issue == Issue::Illisible ? Issue::Refusee : trouve->date.issue;
                trouvaille.jours = trouve->date.jours;
                trouvaille.avecEquivalent = trouve->avecEquivalent;
                Signaler(base_ + trouve->debut, base_ + trouve->fin, std::move(trouvaille));
                libre_ = base_ + trouve->fin;
                i = std::max(trouve->fin, finMot);
                continue;
            }
            moisNomme_ = true; // a month named in no date found
        }
        i = finMot;
    }
    vu_ = base_ + i;
    const std::size_t garde =
        fin ? base_ + n
            : std::max(libre_, DebutDeMot(t, limite > kRecul ? limite - kRecul : 0) + base_);
    Compter(garde);
    jetons_->Oublier();
    texte_.erase(0, garde - base_);
    base_ = garde;
}

void Chercheur::Compter(std::size_t jusque) {
    const std::string_view t = std::string_view(texte_).substr(compte_ - base_, jusque - compte_);
    const std::size_t lignes = static_cast<std::size_t>(std::count(t.begin(), t.end(), '\n'));
    std::string_view derniere = t;
    if (lignes > 0) {
        ligne_ += static_cast<int>(lignes);
        colonne_ = 1;
        derniere = t.substr(t.rfind('\n') + 1);
    }
    for (char c : derniere)
        colonne_ += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    compte_ = jusque;
}

void Chercheur::Signaler(std::size_t debut, std::size_t fin, Trouvaille&& t) {
    Compter(debut);
    t.ligne = ligne_;
    t.colonne = colonne_;
    t.debut = debut;
    t.longueur = fin - debut;
    t.texte = TexteTrouve(std::string_view(texte_).substr(debut - base_, fin - debut));
    moisNomme_ = false;
    if (t.jours) {
        // in place: its text's room serves again, finding after finding
        contexte::Reference& r = derniere_ ? *derniere_ : derniere_.emplace();
        r.jour = t.jours->premier.rep;
        r.texte.assign(t.texte);
        r.ligne = t.ligne;
        r.republicain = t.jours->premier.donne == Calendrier::Republicain;
        r.debut = debut;
        r.unJour = t.jours->premier == t.jours->dernier;
        r.fin = fin;
        r.entree = t.colonne == 1;
        t.entete = Entete(fin, *t.jours);
        titreDepasse_ = !t.entete && (titreDepasse_ || PasseLeTitre(t.jours->dernier.rep, entete_));
        if (t.entete)
            entete_ = derniere_;
    } else if (LigneDeTitre(fin)) {
        entete_.reset(); // a heading refused: the days under it are of no heading known
    }
    rapport_(std::move(t));
}

// The days a date found lists before it, each reported before it, or the first day of the span
// it ends, which it then starts at: read in the date's month and year. A day refused is
// reported so; a span whose end is refused is refused as a whole.
void Chercheur::Lister(Trouve& trouve) {
    const auto anneeDe = AnneeDe(trouve);
    std::vector<std::pair<const Element*, DateDite>> lus;
    for (const Element& e : trouve.liste) {
        if (base_ + e.debut < libre_)
            continue;
        auto lue = Lire(trouve, e);
        if (lue && (lue->jours || lue->issue == Issue::Refusee || lue->issue == Issue::Illisible))
            lus.emplace_back(&e, std::move(*lue));
    }
    if (trouve.plage) {
        if (lus.size() != 1)
            return;
        const DateDite& premier = lus[0].second;
        // ends that do not rise make no span: each is reported by itself
        if (!premier.jours || !trouve.date.jours || Avant(premier, trouve.date)) {
            Etendre(trouve, lus[0].first->debut, premier);
            return;
        }
    }
    for (auto& [e, lue] : lus) {
        Trouvaille t;
        t.reponse = std::move(lue.reponse);
        t.issue = lue.issue == Issue::Illisible ? Issue::Refusee : lue.issue;
        t.jours = lue.jours;
        t.anneeDe = anneeDe;
        Signaler(base_ + e->debut, base_ + e->fin, std::move(t));
    }
}

// Whether the day without a year `trouve` is in the sentence of the last date found, which
// is still at hand.
bool Chercheur::Suite(const Trouve& trouve) const {
    if (!derniere_ || derniere_->fin < base_ || derniere_->fin > base_ + trouve.debut)
        return false;
    const std::size_t debut = derniere_->fin - base_;
    return contexte::MemePhrase(std::string_view(texte_).substr(debut, trouve.debut - debut));
}

// Where the finding `trouve` took its year from, when it warns so.
std::optional<std::size_t> Chercheur::AnneeDe(const Trouve& trouve) const {
    if (!trouve.sansAn || trouve.date.issue != Issue::Avertissement)
        return std::nullopt;
    const auto& source = contexte::DuTitre(trouve.sansAn->indice) ? entete_ : derniere_;
    return source ? std::optional<std::size_t>(source->debut) : std::nullopt;
}

// The day `e` of the list or span `trouve` ends: a span's first day without its year is the
// last such day up to its end.
std::optional<DateDite> Chercheur::Lire(const Trouve& trouve, const Element& e) const {
    if (!e.annee || (trouve.plage && trouve.sansAn)) {
        if (!trouve.date.jours) // the span is refused whole, from its first day
            return trouve.date;
        const contexte::Reference fin{trouve.date.jours->premier.rep, {}, 0, true};
        auto lue = contexte::Dater({e.jour, contexte::Indice::Dernier}, fin, std::nullopt, format_);
        if (lue && lue->jours) { // as sure as its end, with the end's warning
            lue->issue = trouve.date.issue;
            lue->reponse = Avis(trouve.date) + Ecrire(lue->jours->premier, format_);
        }
        return lue;
    }
    if (trouve.sansAn) { // read with the month its last day is read with
        const std::string coquille =
            trouve.sansAn->equivalent.jetons[0].empty() ? trouve.sansAn->coquille : "";
        return contexte::Dater({e.jour, trouve.sansAn->indice, {}, coquille}, derniere_, entete_,
                               format_);
    }
    auto lue = LireDate(e.lue ? *e.lue : calendar::Lire(e.jour), format_);
    if (lue && lue->issue == Issue::Convertie && !e.coquille.empty())
        Avertir(*lue, e.coquille); // its month read through the slip its end warns of
    return lue;
}

// The span from `premier`, which starts at byte `debut`, to the date found: one finding. Its
// warning, if any, is its end's.
void Chercheur::Etendre(Trouve& trouve, std::size_t debut, const DateDite& premier) const {
    DateDite& date = trouve.date;
    trouve.debut = debut;
    if (!date.jours)
        return;
    if (!premier.jours) {
        date = premier;
        return;
    }
    if (date.issue != Issue::Convertie && date.issue != Issue::Avertissement)
        return;
    const Plage plage{premier.jours->premier, date.jours->dernier};
    date.reponse = Avis(date) + Ecrire(plage, format_);
    date.jours = plage;
}

// Whether the date found that ends at byte `fin` heads what follows: a month alone, or a date
// near the start of a short line ("SÉANCE DU 14 VENTÔSE AN II (4 MARS 1794)").
bool Chercheur::Entete(std::size_t fin, const Plage& jours) const {
    const DateRep& a = jours.premier.rep;
    const DateRep& b = jours.dernier.rep;
    return (a.an == b.an && a.mois == b.mois && a.jour == 1 && b.jour >= 5) || LigneDeTitre(fin);
}

// Whether the date found that ends at byte `fin` stands near the start of a short line.
bool Chercheur::LigneDeTitre(std::size_t fin) const {
    constexpr int kDebut = 12;         // characters before the date on its line, at most
    constexpr std::size_t kReste = 24; // bytes after it
    const std::string_view reste = std::string_view(texte_).substr(fin - base_, kReste + 1);
    const std::size_t n = reste.find('\n');
    return colonne_ <= kDebut && (n != std::string_view::npos || reste.size() <= kReste);
}

} // namespace calendar
