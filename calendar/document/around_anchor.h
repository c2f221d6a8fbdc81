#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "date/days.h"
#include "document/date_reading.h"
#include "document/tokens_window.h"
#include "records/format.h"
#include "records/number_words.h"
#include "text/folding.h"
#include "text/text.h"

// What the finder of dates makes of the tokens around a word where a date may be: the day and
// month before it, the year after, a year that a register gives first, the equivalent in the
// other calendar and the words that say which calendar.

namespace calendar::recherche {

inline bool Parmi(std::string_view mot, std::span<const std::string_view> mots) {
    return std::find(mots.begin(), mots.end(), mot) != mots.end();
}

// What the finder makes of the tokens around a month's name.
struct Trouve {
    std::size_t debut, fin; // bytes, in the searched text
    DateDite date;
    bool avecEquivalent = false;
};

class Analyse {
public:
    // `avant`, `apres`: whether the window cuts the text before its first token, after its
    // last one.
    Analyse(std::string_view t, std::span<const Jeton> j, Format format, bool avant, bool apres)
        : t_(t), j_(j), n_(static_cast<int>(j.size())), format_(format), coupeAvant_(avant),
          coupeApres_(apres) {}

    // Whether the date may have needed tokens that lie outside the window.
    bool ABesoinDePlus() const { return bord_; }

    // The date whose month's name, "mois" or figures are token a, with its equivalent.
    std::optional<Trouve> Autour(int a);

private:
    struct Ancrage {
        Calendrier calendrier;
        int premier;          // the first token of the month: "premier" of "premier mois"
        bool figures = false; // 14/07/1794
    };

    struct Fins {
        std::array<int, 4> fins{}; // the longest first
        int n = 0;
        bool annee = false;
        // Keeps the ends from the longest, each once.
        void Ajouter(int f) {
            if (f < 0 || n == 4 || std::find(fins.begin(), fins.begin() + n, f) != fins.begin() + n)
                return;
            int i = n++;
            for (; i > 0 && fins[static_cast<std::size_t>(i - 1)] < f; --i)
                fins[static_cast<std::size_t>(i)] = fins[static_cast<std::size_t>(i - 1)];
            fins[static_cast<std::size_t>(i)] = f;
        }
    };

    bool Dans(int k) const {
        bord_ = bord_ || (k < 0 && coupeAvant_) || (k >= n_ && coupeApres_);
        return k >= 0 && k < n_;
    }
    bool Mot(int k, std::string_view m) const {
        return Dans(k) && j_[k].sorte == Jeton::Lettres && j_[k].plie == m;
    }
    bool Signe(int k, std::string_view s) const {
        return Dans(k) && j_[k].sorte == Jeton::Signe && j_[k].plie == s;
    }
    bool Apostrophe(int k) const {
        if (!Dans(k) || j_[k].sorte != Jeton::Signe)
            return false;
        std::size_t pos = 0;
        const auto c = NextUtf8(j_[k].plie, pos);
        return c && EstApostrophe(*c);
    }
    bool Colle(int k) const { return Dans(k) && !j_[k].espace; }

    std::optional<nombres::Mot> Nombre(int k) const {
        if (!Dans(k) || j_[k].sorte != Jeton::Lettres)
            return std::nullopt;
        return nombres::MotDeNombre(j_[k].plie);
    }
    bool Ordinal(int k) const {
        const auto m = Nombre(k);
        if (m)
            return m->ordinal || m->role == nombres::Role::Seul;
        return Dans(k) && j_[k].sorte == Jeton::Chiffres && j_[k].valeur >= 1 &&
               j_[k].valeur <= 12 && Parmi(j_[k].plie, kSuffixesOrdinaux);
    }
    bool Romain(int k) const {
        return Dans(k) && j_[k].sorte == Jeton::Lettres && nombres::Romain(j_[k].plie) > 0;
    }

    static constexpr std::string_view kSuffixesOrdinaux[] = {"er", "re", "e",   "eme", "ieme",
                                                             "me", "em", "ere", "d",   "nd"};
    static constexpr std::string_view kSuffixesDuJour[] = {"",     "er", "re", "e",  "eme",
                                                           "ieme", "me", "em", "ere"};
    static constexpr std::string_view kSuffixesDeLAn[] = {"",   "e",  "eme", "ieme",
                                                          "me", "er", "d",   "nd"};

    bool JourEnChiffres(int k) const {
        return Dans(k) && j_[k].sorte == Jeton::Chiffres && j_[k].chiffres <= 2 &&
               j_[k].valeur >= 1 && Parmi(j_[k].plie, kSuffixesDuJour);
    }

    // The first token of the run of number words that ends at k: "vingt-six", "vingt et un".
    int DebutDesNombres(int k) const {
        while (Nombre(k - 1) || ((Signe(k - 1, "-") || Mot(k - 1, "et")) && Nombre(k - 2)))
            k -= Nombre(k - 1) ? 1 : 2;
        return k;
    }
    // The last token of the run of number words that starts at k.
    int FinDesNombres(int k) const {
        while (Nombre(k + 1) || ((Signe(k + 1, "-") || Mot(k + 1, "et")) && Nombre(k + 2)))
            k += Nombre(k + 1) ? 1 : 2;
        return k;
    }

    std::optional<Ancrage> Ancre(int a) const;
    std::optional<Ancrage> Chiffres(int a) const;
    int NomDuJourDevant(int k) const;
    bool Lien(int k) const;
    int Gauche(int m) const;
    int Annee(int k, Calendrier calendrier, bool an) const;
    int AnneeEcrite(int k, Calendrier calendrier, bool an) const;
    Fins Droite(int m, Calendrier calendrier) const;

    int Formule(int k) const;
    int AnDeLaRepublique(int k) const;
    std::optional<Trouve> AnneeDevant(int debut, int mois);

    int Glose(int k) const;
    int AutrementDit(int k) const;
    int SecondeMoitie(int q) const;
    std::optional<Trouve> Equivalent(int debut, int fin) const;

    std::string Texte(int a, int b) const {
        return std::string(t_.substr(j_[a].debut, j_[b].fin - j_[a].debut));
    }

    std::string_view t_;
    std::span<const Jeton> j_;
    int n_;
    Format format_;
    bool coupeAvant_, coupeApres_;
    mutable bool bord_ = false;
};

} // namespace calendar::recherche
