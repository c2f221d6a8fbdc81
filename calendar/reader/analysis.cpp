#include "reader/analysis.h"

#include <algorithm>
#include <optional>

#include "date/arithmetic.h"
#include "date/tables.h"
#include "reader/reasons.h"
#include "records/date_words.h"
#include "records/day_names.h"
#include "records/format.h"
#include "records/number_words.h"
#include "text/folding.h"
#include "text/text.h"

namespace calendar::lecteur {

namespace {

class Grammaire {
public:
    Grammaire(const Texte& t, std::span<const Element> elements, Portee* portee)
        : t_(t), e_(elements), portee_(portee) {
        fin_ = static_cast<int>(e_.size());
        const auto erreur = std::find_if(e_.begin(), e_.end(),
                                         [](const Element& e) { return e.role == Role::Erreur; });
        if (erreur != e_.end())
            fin_ = static_cast<int>(erreur - e_.begin());
    }

    std::variant<Lecture, Echec> Lire() {
        Lecture l;
        if (portee_)
            return LireDebut(l);
        if (!Tout(l) || !Gloses(l))
            return Echouer();
        if (k_ < fin_) {
            Manque(k_, t_.Cite(e_[k_]) + " est de trop après la date");
            return Echouer();
        }
        if (fin_ < static_cast<int>(e_.size()))
            return Echouer();
        return l;
    }

private:
    // The longest date from the first part, and where it ends: at the gloss that disagrees
    // with it, when one does.
    std::variant<Lecture, Echec> LireDebut(Lecture& l) {
        const bool lue = Tout(l);
        const bool glosee = lue && Gloses(l);
        const int n = static_cast<int>(e_.size());
        // no fault cut the parts short but at the last token, which the tokens after it might
        // have made another word of
        portee_->bord = fin_ == n || e_[fin_].defaut == Defaut::TropLong ||
                        e_[fin_].dernier + 1 >= static_cast<int>(t_.jetons.size());
        if (!lue)
            return Echouer();
        portee_->dernier = Dernier(glosee ? k_ : glose_);
        const Jeton& dernier = t_.jetons[static_cast<std::size_t>(portee_->dernier)];
        portee_->point = dernier.point && dernier.plie == mots_des_dates::kRep;
        if (faute_) // the first in the text's order
            return std::move(*faute_);
        if (!glosee)
            return Echouer();
        return l;
    }

    // The last token of the parts before part k, with the formula after them.
    int Dernier(int k) const {
        int dernier = -1;
        for (int i = 0; i < k; ++i)
            dernier = std::max({dernier, e_[i].dernier, e_[i].formule});
        return dernier;
    }

    // What may follow a date without being a second one: the Republic's year after a Gregorian
    // day, "l'an deuxième de la République", and the words that say the date's calendar.
    bool Gloses(const Lecture& l) {
        const DateLue& d = l.date;
        const bool jour = !l.fin && d.jour && d.mois;
        // "1 Mai 1793 - 2 de la république": the year's number alone before the Republic; in
        // running text, "an" and its number only with the Republic's name after them too
        const bool seul = Est(Role::Nombre) && RepubliqueApres(t_.jetons, e_[k_].dernier + 1);
        const bool ditAn =
            Est(Role::An) && EstA(k_ + 1, Role::Nombre) && (!portee_ || e_[k_ + 1].formule >= 0);
        if (jour && d.calendrier == Calendrier::Gregorien && (seul || ditAn)) {
            const int n = seul ? k_ : k_ + 1;
            glose_ = n + 1;
            const int an = e_[n].valeur;
            if (!AnDeLaRepublique(DateGreg{*d.jour, *d.mois, d.an}, an))
                return Manque(k_, "l'an " + nombres::EcrireRomain(an) +
                                      " de la République ne va pas avec " + Ecrite(d));
            k_ = n + 1;
        }
        if (Est(Role::Style)) {
            glose_ = k_ + 1;
            const Element& style = e_[k_];
            const bool rep = d.calendrier == Calendrier::Republicain;
            if (style.calendrier != d.calendrier)
                return Manque(k_, t_.Cite(style) + " ne va pas avec une date " +
                                      (rep ? "républicaine" : "grégorienne"));
            ++k_;
        }
        return true;
    }

    // The first fault in the text's order: a word before the first Erreur part, or else that
    // part's own reason.
    Echec Echouer() {
        if (fin_ < static_cast<int>(e_.size()) && (!echec_ || echecA_ >= fin_)) {
            const Element& e = e_[fin_];
            return {e.premier, Raison(e.defaut, t_, e)};
        }
        return std::move(*echec_);
    }

    // Records why reading stopped at part k (fin_ for the end of the text).
    bool Manque(int k, std::string raison) {
        echecA_ = k;
        const int jeton = k < fin_ ? e_[k].premier : static_cast<int>(t_.jetons.size());
        echec_ = Echec{jeton, std::move(raison)};
        return false;
    }

    bool Est(Role r) const { return k_ < fin_ && e_[k_].role == r; }
    bool EstA(int k, Role r) const { return k < fin_ && e_[k].role == r; }
    bool FinDeDate() const { return k_ == fin_ || Est(Role::And) || Est(Role::To); }

    bool Tout(Lecture& l) {
        if (k_ == fin_)
            return Manque(k_, fin_ < static_cast<int>(e_.size()) || !t_.jetons.empty()
                                  ? "le texte ne nomme aucune date"
                                  : "le texte est vide");
        if (Est(Role::Qualif)) {
            l.qualificatif = static_cast<Qualificatif>(e_[k_].valeur);
            const Element& q = e_[k_++];
            if (Est(Role::Bet) || Est(Role::From))
                return Manque(k_, t_.Cite(e_[k_]) + " ne peut pas suivre " + t_.Cite(q));
            if (k_ == fin_)
                return Manque(k_, "il manque la date après " + t_.Cite(q));
            if (!Date(l.date))
                return false;
            // GEDCOM has no qualified span of days, which a month or a year alone answers.
            if (!l.date.jour)
                return Manque(k_, t_.Cite(q) + " ne se lit que devant un jour entier");
            return true;
        }
        if (Est(Role::And) || Est(Role::To))
            return Manque(k_, t_.Cite(e_[k_]) + " sans « " +
                                  std::string(Est(Role::And) ? gedcom::kEntre : gedcom::kDe) +
                                  " » n'est pas lu");
        if (!Est(Role::Bet) && !Est(Role::From))
            return Date(l.date);

        const bool entre = Est(Role::Bet);
        l.bornes = entre ? Bornes::Entre : Bornes::Periode;
        ++k_;
        if (!Date(l.date))
            return false;
        if (!Est(entre ? Role::And : Role::To))
            return Manque(k_, k_ == fin_ ? entre ? "il manque « AND » et la seconde date"
                                                 : "il manque « TO » et la fin de la période"
                                         : t_.Cite(e_[k_]) + " est de trop après la date");
        ++k_;
        DateLue fin;
        if (!Date(fin))
            return false;
        if (fin.calendrier != l.date.calendrier)
            return Manque(k_, "les deux dates ne sont pas du même calendrier");
        l.fin = fin;
        return true;
    }

    bool Date(DateLue& d) {
        std::optional<Calendrier> calendrier;
        if (Est(Role::Calendrier)) {
            calendrier = e_[k_++].calendrier;
            if (Est(Role::Calendrier))
                return Manque(k_, t_.Cite(e_[k_]) + " est de trop");
        }
        const Element* nom = nullptr;
        if (Est(Role::Semaine) || Est(Role::Decade))
            nom = &e_[k_++];
        if (FinDeDate())
            return Manque(k_, nom ? "il manque le jour après " + t_.Cite(*nom)
                                  : "il manque la date après " + t_.Cite(e_[k_ - 1]));
        if (!Corps(d, calendrier, nom))
            return false;
        return nom ? NomDuJour(d, *nom) : true;
    }

    bool Corps(DateLue& d, std::optional<Calendrier> calendrier, const Element* nom) {
        const Element& e = e_[k_];
        if (e.role == Role::Chiffres) {
            if (calendrier == Calendrier::Republicain)
                return Manque(k_, t_.Cite(e) + " n'est pas une date républicaine");
            ++k_;
            d = {Calendrier::Gregorien, e.jour, e.mois, e.an};
            return true;
        }
        if (e.role == Role::Fete) {
            if (calendrier == Calendrier::Gregorien)
                return Manque(k_, t_.Cite(e) + " n'est pas un jour grégorien");
            ++k_;
            d = {Calendrier::Republicain, e.valeur, kComplementaire, 0};
            return Annee(d, e);
        }
        if (e.role == Role::Nombre && EstA(k_ + 1, Role::Mois)) {
            if (e.forme == Ecriture::Romain || e.valeur > 99)
                return Manque(k_, t_.Cite(e) + " n'est pas un jour");
            ++k_;
            if (!Mois(d, calendrier))
                return false;
            d.jour = e.valeur;
            if (!Annee(d, e_[k_ - 1]))
                return false;
            return e.dernierJour ? DernierJour(d, e) : true;
        }
        if (e.role == Role::Mois) {
            if (!Mois(d, calendrier))
                return false;
            return Annee(d, e);
        }
        if ((e.role == Role::Nombre || e.role == Role::An) && !nom)
            return AnneeSeule(d, calendrier) && (e.role != Role::An || AnneeDAbord(d));
        if (e.role == Role::Nombre)
            return Manque(k_ + 1, "il manque le mois après " + t_.Cite(e));
        return Manque(k_, t_.Cite(e) + " n'est pas à sa place");
    }

    // "l'an deux de la République française, le vingt-six messidor": the year a register gives
    // first, then the day and the month, of the year's calendar.
    bool AnneeDAbord(DateLue& d) {
        if (!Est(Role::Nombre) || !EstA(k_ + 1, Role::Mois))
            return true;
        const Element& jour = e_[k_];
        if (jour.forme == Ecriture::Romain || jour.valeur > 99)
            return Manque(k_, t_.Cite(jour) + " n'est pas un jour");
        ++k_;
        const int an = d.an;
        if (!Mois(d, d.calendrier))
            return false;
        d.jour = jour.valeur;
        d.an = an;
        return jour.dernierJour ? DernierJour(d, jour) : true;
    }

    // "le dernier jour complémentaire an X": the fifth or the sixth, as the year had.
    bool DernierJour(DateLue& d, const Element& dernier) {
        if (d.calendrier != Calendrier::Republicain || d.mois != kComplementaire)
            return Manque(k_, t_.Cite(dernier) + " ne se dit que des jours complémentaires");
        const bool connue = Existe(DateRep{1, kComplementaire, d.an});
        d.jour = connue ? JoursComplementaires(d.an) : 5;
        return true;
    }

    bool Mois(DateLue& d, std::optional<Calendrier> calendrier) {
        const Element& m = e_[k_];
        if (calendrier && *calendrier != m.calendrier)
            return Manque(
                k_, t_.Cite(m) + " n'est pas un mois " +
                        (*calendrier == Calendrier::Republicain ? "républicain" : "grégorien"));
        ++k_;
        d = {m.calendrier, std::nullopt, m.valeur, 0};
        if (Est(Role::Glose)) { // another month's: running text reads on, to refuse it whole
            std::string raison = Raison(Defaut::Place, t_, e_[k_]);
            if (!portee_)
                return Manque(k_, std::move(raison));
            if (!faute_)
                faute_ = Echec{e_[k_].premier, std::move(raison)};
            ++k_;
        }
        return true;
    }

    // The year after a month or a festival, in its calendar.
    bool Annee(DateLue& d, const Element& avant) {
        const Element* an = Est(Role::An) ? &e_[k_++] : nullptr;
        if (!Est(Role::Nombre)) {
            if (an)
                return Manque(k_, "il manque l'année après " + t_.Cite(*an));
            if (FinDeDate())
                return Manque(k_, "il manque l'année");
            return Manque(k_, t_.Cite(e_[k_]) + " n'est pas une année après " + t_.Cite(avant));
        }
        const Element& n = e_[k_];
        if (portee_ && !AnneeCourante(t_, avant, an, n, d.calendrier))
            return Manque(k_, "il manque l'année");
        if (portee_)
            portee_->annee = true;
        // "21 Xbre, 1e année de la République": the Republic's year gives the Gregorian one
        const auto republique = an && d.calendrier == Calendrier::Gregorien && d.jour
                                    ? AnneeDansLAnDeLaRepublique(*d.jour, *d.mois, n.valeur)
                                    : std::nullopt;
        if (!republique && d.calendrier == Calendrier::Gregorien && n.forme == Ecriture::Romain)
            return Manque(k_, t_.Cite(n) + " n'est pas une année grégorienne");
        ++k_;
        d.an = republique.value_or(n.valeur);
        return true;
    }

    // A year alone: "an II", "XIV", "1794", "mil huit cent cinq". Without a calendar's name
    // or "an", a number is a year only when it has four figures or is a thousand or more.
    bool AnneeSeule(DateLue& d, std::optional<Calendrier> calendrier) {
        const Element* an = Est(Role::An) ? &e_[k_++] : nullptr;
        if (!Est(Role::Nombre))
            return Manque(k_, "il manque l'année après " + t_.Cite(*an));
        const Element& n = e_[k_];
        const bool grand = n.forme == Ecriture::Chiffres ? n.chiffres == 4 : n.valeur >= 1000;
        Calendrier c;
        if (calendrier)
            c = *calendrier;
        else if (n.forme == Ecriture::Romain)
            c = Calendrier::Republicain;
        else if (an)
            c = n.valeur >= 1000 ? Calendrier::Gregorien : Calendrier::Republicain;
        else if (grand)
            c = Calendrier::Gregorien;
        else
            return Manque(k_ + 1, "il manque le mois après " + t_.Cite(n));
        if (c == Calendrier::Gregorien && n.forme == Ecriture::Romain)
            return Manque(k_, t_.Cite(n) + " n'est pas une année grégorienne");
        ++k_;
        d = {c, std::nullopt, std::nullopt, n.valeur};
        return true;
    }

    // A décade day must fall on a Republican day, a weekday on a Gregorian one, and either
    // must be the day's own.
    bool NomDuJour(const DateLue& d, const Element& nom) {
        auto faux = NomDuJourFaux(t_, d, nom);
        return faux ? Manque(k_, std::move(*faux)) : true;
    }

    const Texte& t_;
    std::span<const Element> e_;
    int fin_;
    int k_ = 0;
    std::optional<Echec> echec_;
    int echecA_ = 0;
    Portee* portee_;
    int glose_ = 0;              // past the gloss being read
    std::optional<Echec> faute_; // a fault read past, which refuses the date read whole
};

} // namespace

std::variant<Lecture, Echec> Analyser(const Texte& texte, std::span<const Element> parties,
                                      Portee* portee) {
    return Grammaire(texte, parties, portee).Lire();
}

} // namespace calendar::lecteur
