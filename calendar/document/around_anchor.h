#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "date/days.h"
#include "document/context_year.h"
#include "document/date_reading.h"
#include "document/month_anchors.h"
#include "reader/tokens.h"
#include "records/format.h"
#include "records/number_words.h"
#include "text/folding.h"
#include "text/letters.h"
#include "text/text.h"

// What the finder of dates makes of the tokens around a word where a date may be: the day and
// month before it, where the date starts, a year that a register gives first and the equivalent
// in the other calendar. Where the date ends, its year and the words after it, the reader's
// grammar says (LireDepuis).

namespace calendar::recherche {

using lecteur::Jeton;
using lecteur::Lexeur;

inline bool Parmi(std::string_view mot, std::span<const std::string_view> mots) {
    return std::find(mots.begin(), mots.end(), mot) != mots.end();
}

// Whether a folded word names a day of the week or of the décade ("quintidi", "lundi").
bool NomDeJour(std::string_view plie);

// What the finder makes of the tokens around a month's name.
// A day listed before a date, of its month and year ("le 13 et le 23 fructidor an VI"), or
// the first day of a span ("du 3 au 5 nivôse an III").
struct Element {
    std::size_t debut, fin; // bytes, in the searched text
    Morceaux jour;          // the day with the date's month and year, to read
    bool annee;             // `jour` holds its year; else the first day of a span or a
                            // list, whose year is its end's or the year before
    std::optional<Lu> lue = std::nullopt; // read already: its month is written in pieces
    std::string coquille = {};            // `lue`'s month as written, read through an OCR slip
};

struct Trouve {
    std::size_t debut, fin; // bytes, in the searched text
    DateDite date;
    bool avecEquivalent = false;
    std::optional<contexte::SansAn> sansAn = std::nullopt; // `date` waits for its year
    std::vector<Element> liste = {}; // the days listed before it, in the text's order
    bool plage = false;              // `liste` holds the first day of a span ending at `date`
};

// `date` made a warning of the OCR slip `ecrit`, quoted first among its warnings.
void Avertir(DateDite& date, std::string_view ecrit);

// Whether the days `jours` lie in `mois`.
bool Dedans(const Plage& jours, const Plage& mois);

class Alentours {
public:
    // `avant`, `apres`: whether the window cuts the text before its first token, after its
    // last one.
    Alentours(std::string_view t, std::span<const Jeton> j, Format format, bool avant, bool apres)
        : t_(t), j_(j), n_(static_cast<int>(j.size())), format_(format), coupeAvant_(avant),
          coupeApres_(apres) {}

    // Whether the date may have needed tokens that lie outside the window.
    bool ABesoinDePlus() const { return bord_; }

    // The date whose month's name, "mois" or figures are token a, with its equivalent.
    std::optional<Trouve> Autour(int a);

    // `trouve`, a whole date, made the span it starts when words and a whole date after it say
    // so.
    void Jusque(Trouve& trouve);

private:
    struct Ancrage {
        Calendrier calendrier;
        int premier;           // the first token of the month: "premier" of "premier mois"
        bool figures = false;  // 14/07/1794
        bool memeMois = false; // "dudit mois": the month of the date before
    };

    bool Dans(int k) const {
        bord_ = bord_ || (k < 0 && coupeAvant_) || (k >= n_ && coupeApres_);
        return k >= 0 && k < n_;
    }
    bool Mot(int k, std::string_view m) const {
        return Dans(k) && j_[k].sorte == Jeton::Mot && j_[k].plie == m;
    }
    bool Signe(int k, std::string_view s) const {
        return Dans(k) && j_[k].sorte == Jeton::Signe && j_[k].plie == s;
    }
    bool Apostrophe(int k) const {
        return Dans(k) && j_[k].sorte == Jeton::Signe && EstApostrophe(j_[k].caractere);
    }
    bool Colle(int k) const { return Dans(k) && !j_[k].espace; }
    // The point at k after the month at m abbreviates it ("germ."); after a whole name
    // ("thermidor.") it ends the sentence, and the figures after it are not its year.
    bool PointAbrege(int m, int k) const {
        return Signe(k, ".") && Colle(k) && !LesMois().Entier(j_[m].plie);
    }

    std::optional<nombres::Mot> Nombre(int k) const {
        if (!Dans(k) || j_[k].sorte != Jeton::Mot)
            return std::nullopt;
        return nombres::MotDeNombre(j_[k].plie);
    }
    bool Ordinal(int k) const {
        const auto m = Nombre(k);
        if (m)
            return m->ordinal || m->emploi == nombres::Emploi::Seul;
        return Dans(k) && j_[k].sorte == Jeton::Nombre && j_[k].valeur >= 1 && j_[k].valeur <= 12 &&
               Parmi(j_[k].plie, kSuffixesOrdinaux);
    }
    bool Romain(int k) const {
        return Dans(k) && j_[k].sorte == Jeton::Mot && nombres::Romain(j_[k].plie) > 0;
    }

    static constexpr std::string_view kSuffixesOrdinaux[] = {"er", "re", "e",   "eme", "ieme",
                                                             "me", "em", "ere", "d",   "nd"};
    static constexpr std::string_view kSuffixesDuJour[] = {"",     "er", "re", "e",  "eme",
                                                           "ieme", "me", "em", "ere"};

    // Figures glued to the letters before them ("a1" that OCR made of "21") are no day.
    bool JourEnChiffres(int k) const {
        return Dans(k) && j_[k].sorte == Jeton::Nombre && j_[k].chiffres <= 2 &&
               j_[k].valeur >= 1 && Parmi(j_[k].plie, kSuffixesDuJour) &&
               !(Colle(k) && Dans(k - 1) && j_[k - 1].sorte == Jeton::Mot);
    }

    // The first token of the run of number words that ends at k: "vingt-six", "vingt et un".
    int DebutDesNombres(int k) const {
        while (Nombre(k - 1) || ((Signe(k - 1, "-") || Mot(k - 1, "et")) && Nombre(k - 2)))
            k -= Nombre(k - 1) ? 1 : 2;
        return k;
    }

    std::optional<Ancrage> Ancre(int a) const;
    std::optional<Ancrage> Chiffres(int a) const;
    std::optional<Ancrage> Fete(int a) const;
    int NomDuJourDevant(int k) const;
    bool Lien(int k) const;
    int Gauche(int m) const;
    LuDepuis Depuis(int debut, int mois, Morceaux avant = {}) const;
    std::optional<Trouve> Trouvee(int debut, int premier, int fin, std::optional<DateDite> lue,
                                  const Lu* lu = nullptr) const;

    std::optional<Trouve> AnneeDevant(int debut, int mois);
    std::optional<Trouve> SansAnnee(int debut, int mois, std::string_view lu = {}) const;
    bool ActePasse(int debut) const;
    std::optional<Trouve> Coquille(int debut, int mois) const;
    std::optional<Trouve> JoursColles(int mois) const;
    std::optional<Trouve> JourRomain(int mois) const;
    std::optional<Trouve> RangLu(int mois) const;
    std::optional<Trouve> MoisMalEcrit(int a) const;
    std::optional<Trouve> MoisEnO(int mois) const;
    std::optional<Trouve> AnColle(int debut, int mois) const;
    int EquivalentIllisible(int q, std::string_view ferme, Plage& mois) const;
    std::optional<Trouve> AvecEquivalentIllisible(int debut, int fin, int q, std::string_view ferme,
                                                  const Lu* lu) const;
    int RangDeDecade(int k, int& fin, bool& coquille) const;
    std::optional<Trouve> Decade(int mois) const;
    std::optional<Trouve> JourDeDecade(int a) const;
    std::optional<Trouve> JourIllisible(int mois) const;
    int JetonA(std::size_t octet) const;
    int FinDuMoisCoupe(int a, bool& espace) const;
    std::optional<Trouve> MoisCoupe(int a) const;
    void ListerAvant(Trouve& trouve, int debut, const Lu& lue,
                     std::string_view coquille = {}) const;

    void Lister(Trouve& trouve, int debut, int premier, int fin,
                const Morceaux* lu = nullptr) const;
    bool DebutDeLigne(int k) const;
    bool AutreMois(Trouve& trouve, int debut) const;

    int AutrementDit(int k) const;
    int SecondeMoitie(int q) const;
    std::optional<Trouve> Equivalent(int debut, int fin, const Lu* lu = nullptr) const;
    std::optional<Trouve> AnCourt(int debut, int fin, int q, std::string_view ferme,
                                  const Lu* lu) const;

    std::span<const Jeton> Jetons(int a, int b) const {
        return j_.subspan(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a + 1));
    }
    Morceaux Morceau(int a, int b) const { return {t_, {Jetons(a, b)}}; }
    std::string_view Texte(int a, int b) const {
        return t_.substr(j_[a].debut, j_[b].fin - j_[a].debut);
    }

    std::string_view t_;
    std::span<const Jeton> j_;
    int n_;
    Format format_;
    bool coupeAvant_, coupeApres_;
    mutable bool bord_ = false;
};

} // namespace calendar::recherche
