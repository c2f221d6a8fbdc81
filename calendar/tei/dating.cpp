#include "tei/dating.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "date/arithmetic.h"
#include "records/format.h"
#include "text/text.h"

namespace calendar::tei {

namespace {

constexpr long kAvant = std::numeric_limits<long>::min();
constexpr long kApres = std::numeric_limits<long>::max();

constexpr std::string_view kDebutW3c[] = {"notBefore", "from"};
constexpr std::string_view kFinW3c[] = {"notAfter", "to"};

long Jour(const DateGreg& d) {
    return NumeroDuJour(d);
}

// `n` digits at the front of `texte`, taken off it.
std::optional<int> Chiffres(std::string_view& texte, std::size_t n) {
    int valeur = 0;
    if (texte.size() < n)
        return std::nullopt;
    const auto [fin, ec] = std::from_chars(texte.data(), texte.data() + n, valeur);
    if (ec != std::errc() || fin != texte.data() + n)
        return std::nullopt;
    texte.remove_prefix(n);
    return valeur;
}

bool Tiret(std::string_view& texte) {
    if (!texte.starts_with('-'))
        return false;
    texte.remove_prefix(1);
    return true;
}

std::optional<Etendue> UneRepublicaine(std::string_view v) {
    const auto an = Chiffres(v, 2);
    if (!an || !Existe(DateRep{1, 1, *an}))
        return std::nullopt;
    const int r = *an;
    if (v.empty())
        return Etendue{Jour(VersGregorien({1, 1, r})),
                       Jour(VersGregorien({JoursComplementaires(r), kComplementaire, r}))};
    const auto mois = Tiret(v) ? Chiffres(v, 2) : std::nullopt;
    if (!mois || !Existe(DateRep{1, *mois, r}))
        return std::nullopt;
    const int m = *mois;
    if (v.empty())
        return Etendue{Jour(VersGregorien({1, m, r})),
                       Jour(VersGregorien({JoursDuMoisRep(m, r), m, r}))};
    const auto jour = Tiret(v) ? Chiffres(v, 2) : std::nullopt;
    if (!jour || !Existe(DateRep{*jour, m, r}) || !v.empty())
        return std::nullopt;
    const long j = Jour(VersGregorien({*jour, m, r}));
    return Etendue{j, j};
}

std::string Deux(int n) {
    return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

std::string Notation(const DateRep& d) {
    return Deux(d.an) + '-' + Deux(d.mois) + '-' + Deux(d.jour);
}

bool Compatibles(const Etendue& a, const Etendue& b) {
    return (a.premier <= b.premier && b.dernier <= a.dernier) ||
           (b.premier <= a.premier && a.dernier <= b.dernier);
}

// "le 19 mai 1804", "du 21 mai 1804 au 19 juin 1804".
std::string Dit(const Plage& jours) {
    Plage greg = jours;
    greg.premier.donne = greg.dernier.donne = Calendrier::Republicain;
    if (greg.premier == greg.dernier)
        return "le " + Ecrire(greg.premier, Format::Prose);
    return Ecrire(greg, Format::Prose);
}

} // namespace

std::optional<Etendue> EtendueW3c(std::string_view valeur) {
    std::string_view v = valeur.substr(0, valeur.find('T'));
    const auto an = Chiffres(v, 4);
    if (!an)
        return std::nullopt;
    if (v.empty())
        return Etendue{Jour({1, 1, *an}), Jour({31, 12, *an})};
    const auto mois = Tiret(v) ? Chiffres(v, 2) : std::nullopt;
    if (!mois || *mois < 1 || *mois > 12)
        return std::nullopt;
    const int m = *mois;
    if (v.empty())
        return Etendue{Jour({1, m, *an}), Jour({JoursDuMoisProleptique(m, *an), m, *an})};
    const auto jour = Tiret(v) ? Chiffres(v, 2) : std::nullopt;
    if (!jour || !v.empty() || !ExisteProleptique({*jour, m, *an}))
        return std::nullopt;
    const long j = Jour({*jour, m, *an});
    return Etendue{j, j};
}

std::optional<Etendue> EtendueRepublicaine(std::string_view valeur) {
    const std::size_t barre = valeur.find('/');
    const auto premier = UneRepublicaine(valeur.substr(0, barre));
    if (barre == std::string_view::npos || !premier)
        return premier;
    const auto dernier = UneRepublicaine(valeur.substr(barre + 1));
    if (!dernier || dernier->dernier < premier->premier)
        return std::nullopt;
    return Etendue{premier->premier, dernier->dernier};
}

Etendue EtendueDe(const Plage& jours) {
    return {Jour(jours.premier.greg), Jour(jours.dernier.greg)};
}

std::string NotationRepublicaine(const Plage& jours) {
    const DateRep& a = jours.premier.rep;
    const DateRep& b = jours.dernier.rep;
    if (a == b)
        return Notation(a);
    const bool mois =
        a.an == b.an && a.mois == b.mois && a.jour == 1 && b.jour == JoursDuMoisRep(b.mois, b.an);
    if (mois)
        return Deux(a.an) + '-' + Deux(a.mois);
    const DateRep dernierDeLAn{JoursComplementaires(b.an), kComplementaire, b.an};
    if (a.an == b.an && a == DateRep{1, 1, a.an} && b == dernierDeLAn)
        return Deux(a.an);
    return Notation(a) + '/' + Notation(b);
}

std::vector<std::pair<std::string, std::string>> AttributsVoulus(const Plage& jours) {
    std::vector<std::pair<std::string, std::string>> voulus;
    if (jours.premier == jours.dernier) {
        voulus.emplace_back("when", EcrireIso(jours.premier.greg));
    } else {
        voulus.emplace_back("notBefore", EcrireIso(jours.premier.greg));
        voulus.emplace_back("notAfter", EcrireIso(jours.dernier.greg));
    }
    voulus.emplace_back("when-custom", NotationRepublicaine(jours));
    voulus.emplace_back("datingMethod", std::string(kMethode));
    return voulus;
}

Datation::Datation(std::span<const Attribut> attributs) {
    for (const Attribut& a : attributs)
        attributs_.emplace_back(a.nom, a.valeur);
}

const std::string* Datation::Valeur(std::string_view nom) const {
    for (const auto& [n, v] : attributs_)
        if (n == nom)
            return &v;
    return nullptr;
}

bool Datation::Republicaine() const {
    const std::string* methode = Valeur("datingMethod");
    return !methode || *methode == kMethode;
}

bool Datation::Datee() const {
    for (std::string_view nom : {"when", "notBefore", "notAfter", "from", "to"})
        if (Valeur(nom))
            return true;
    return Valeur("datingMethod") && Republicaine() && Valeur("when-custom");
}

std::vector<std::string> Datation::Desaccords(const Plage& jours) const {
    const Etendue texte = EtendueDe(jours);
    std::vector<std::string_view> faux;
    const auto juger = [&](std::optional<Etendue> e, std::initializer_list<std::string_view> noms) {
        if (!e || !Compatibles(*e, texte))
            faux.insert(faux.end(), noms);
    };
    if (const std::string* when = Valeur("when"))
        juger(EtendueW3c(*when), {"when"});
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string* debut = Valeur(kDebutW3c[i]);
        const std::string* fin = Valeur(kFinW3c[i]);
        if (!debut && !fin)
            continue;
        const auto a = debut ? EtendueW3c(*debut) : Etendue{kAvant, kAvant};
        const auto b = fin ? EtendueW3c(*fin) : Etendue{kApres, kApres};
        juger(a && b ? std::optional(Etendue{a->premier, b->dernier}) : std::nullopt,
              {kDebutW3c[i], kFinW3c[i]});
    }
    const std::string* custom = Valeur("when-custom");
    if (custom && Valeur("datingMethod") && Republicaine())
        juger(EtendueRepublicaine(*custom), {"when-custom"});
    std::vector<std::string> noms;
    for (const auto& a : attributs_)
        if (std::find(faux.begin(), faux.end(), a.first) != faux.end())
            noms.push_back(a.first);
    return noms;
}

std::string Datation::Etat(const Plage& jours) const {
    if (!Datee())
        return "Sans attribut";
    const std::vector<std::string> faux = Desaccords(jours);
    if (faux.empty())
        return "Accord";
    std::string etat = "Désaccord :";
    for (const std::string& nom : faux)
        etat += ' ' + nom + "=\"" + Citation(*Valeur(nom)) + '"';
    return etat + ", le texte dit " + Dit(jours);
}

} // namespace calendar::tei
