#include "document/finder.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "date/tables.h"
#include "document/date_reading.h"
#include "records/format.h"
#include "records/month_words.h"
#include "records/number_words.h"
#include "text/folding.h"
#include "text/text.h"

namespace calendar {

namespace {

constexpr std::size_t kRecul = 400;  // bytes before a month's name that its date may start at
constexpr std::size_t kAvance = 700; // bytes after it that the date and its equivalent end by
constexpr std::size_t kMarge = 2048; // the last bytes of a block wait for the next one
constexpr std::size_t kMaxJetons = 256;
constexpr std::size_t kMaxPlie = 24; // folded bytes of a word; longer words are no date's

// Words that look at a few tokens around them never look further than this many.
constexpr int kLiens = 5;

// Left uninitialized in bulk: a window's tokens are set as they are read.
struct Jeton {
    enum Sorte : unsigned char { Lettres, Chiffres, Signe };
    Sorte sorte;
    bool espace;           // blanks stand before it
    bool alinea;           // a blank line stands before it
    std::size_t debut;     // in the searched text
    std::size_t fin;       // just past it
    std::string_view plie; // Lettres: folded; Chiffres: the letters after the figures
    int valeur;            // Chiffres
    int chiffres;          // Chiffres: how many
};

// The folded form of the letter at `pos`, moving past it; none for anything but a letter. A
// combining accent folds to nothing.
std::optional<std::string_view> Lettre(std::string_view t, std::size_t& pos) {
    const auto c = static_cast<unsigned char>(t[pos]);
    if (c < 0x80) { // the road most letters take
        const std::string_view l = Plier(c);
        if (l.empty() || c == '_')
            return std::nullopt;
        ++pos;
        return l;
    }
    std::size_t suite = pos;
    const auto cp = NextUtf8(t, suite);
    if (!cp)
        return std::nullopt;
    const std::string_view l = EstAccent(*cp) ? std::string_view("") : Plier(*cp);
    if (l.empty() && !EstAccent(*cp))
        return std::nullopt;
    pos = suite;
    return l;
}

// The bytes of the blank at `pos`: an ASCII one, a no-break or thin space; 0 for none.
std::size_t Blanc(std::string_view t, std::size_t pos) {
    const auto c = static_cast<unsigned char>(t[pos]);
    if (c < 0x80)
        return EstEspace(c) ? 1 : 0;
    std::size_t suite = pos;
    const auto cp = NextUtf8(t, suite);
    return cp && EstEspace(*cp) ? suite - pos : 0;
}

// Cuts the bytes from `debut` to `fin` of `t` into tokens.
class Fenetre {
public:
    Fenetre(std::string_view t, std::size_t debut, std::size_t fin) : t_(t.substr(0, fin)) {
        std::size_t pos = debut;
        bool espace = true;
        int lignes = 0;
        while (pos < t_.size() && n_ < kMaxJetons) {
            if (const std::size_t b = Blanc(t_, pos)) {
                lignes += t_[pos] == '\n';
                espace = true;
                pos += b;
                continue;
            }
            Jeton& j = jetons_[n_++];
            j = Jeton{};
            j.espace = espace;
            j.alinea = lignes >= 2;
            espace = false;
            lignes = 0;
            j.debut = pos;
            Lire(j, pos);
            j.fin = pos;
        }
    }

    // Without the last token when the window cuts the text after it: it may be cut too.
    std::span<const Jeton> Jetons(bool coupee) const {
        return std::span(jetons_).first(coupee && n_ > 0 ? n_ - 1 : n_);
    }

private:
    void Lire(Jeton& j, std::size_t& pos) {
        const char c = t_[pos];
        if (c >= '0' && c <= '9') {
            j.sorte = Jeton::Chiffres;
            for (; pos < t_.size() && t_[pos] >= '0' && t_[pos] <= '9'; ++pos, ++j.chiffres)
                if (j.valeur < 100000)
                    j.valeur = j.valeur * 10 + (t_[pos] - '0');
            j.plie = Plier(pos);
            return;
        }
        std::size_t suite = pos;
        if (Lettre(t_, suite)) {
            j.sorte = Jeton::Lettres;
            j.plie = Plier(pos);
            return;
        }
        j.sorte = Jeton::Signe;
        const std::size_t debut = pos;
        if (static_cast<unsigned char>(c) < 0x80)
            ++pos;
        else if (!NextUtf8(t_, pos))
            pos = debut + 1;
        j.plie = t_.substr(debut, pos - debut);
    }

    // The letters from pos on, folded, moving past them all.
    std::string_view Plier(std::size_t& pos) {
        const std::size_t debut = np_;
        while (pos < t_.size()) {
            const char c = t_[pos];
            if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') { // most letters
                if (np_ - debut < kMaxPlie)
                    plie_[np_++] = static_cast<char>(c | 0x20);
                ++pos;
                continue;
            }
            if (static_cast<unsigned char>(c) < 0x80)
                break;
            const auto l = Lettre(t_, pos);
            if (!l)
                break;
            if (np_ - debut + l->size() <= kMaxPlie) {
                l->copy(plie_.data() + np_, l->size());
                np_ += l->size();
            }
        }
        return std::string_view(plie_.data() + debut, np_ - debut);
    }

    std::string_view t_;
    std::array<Jeton, kMaxJetons> jetons_;
    std::size_t n_ = 0;
    std::array<char, kMaxJetons * kMaxPlie> plie_;
    std::size_t np_ = 0;
};

struct MotDeMois {
    std::string mot;
    Calendrier calendrier;
};

// Every word that names a month, folded, sorted: the calendar's names, their first four
// letters, GEDCOM's, the abbreviations and the spellings records attest.
std::vector<MotDeMois> MotsDesMois() {
    using C = Calendrier;
    std::vector<MotDeMois> mots;
    for (int i = 0; i < 13; ++i) {
        const std::string nom = PlierTexte(Cp1252ToUtf8(items::MoisRep[i]));
        mots.push_back({nom, C::Republicain});
        mots.push_back({nom.substr(0, 4), C::Republicain});
        mots.push_back({PlierTexte(gedcom::kMoisRep[static_cast<std::size_t>(i)]), C::Republicain});
    }
    for (int i = 0; i < 12; ++i) {
        mots.push_back({PlierTexte(Cp1252ToUtf8(items::MoisGreg[i])), C::Gregorien});
        mots.push_back({PlierTexte(gedcom::kMoisGreg[static_cast<std::size_t>(i)]), C::Gregorien});
    }
    for (const auto& m : mots_des_mois::kAbreges)
        mots.push_back({std::string(m.plie), m.calendrier});
    for (const auto& m : mots_des_mois::kGraphies)
        mots.push_back({std::string(m.plie), m.calendrier});
    mots.push_back({"culottide", C::Republicain}); // of "sans-culottide"
    mots.push_back({"culottides", C::Republicain});
    std::ranges::sort(mots, {}, &MotDeMois::mot);
    const auto doublons = std::ranges::unique(mots, {}, &MotDeMois::mot);
    mots.erase(doublons.begin(), doublons.end());
    return mots;
}

class Mois {
public:
    Mois() : mots_(MotsDesMois()) {
        for (const MotDeMois& m : mots_)
            for (std::size_t n = m.mot.size(); n <= 2 * m.mot.size() && n < 32; ++n)
                tailles_[Paire(m.mot[0], m.mot[1])] |= 1u << n;
    }

    // Whether a word of `octets` bytes whose first two letters fold to `a` and `b` may be a
    // month's name.
    bool Peut(char a, char b, std::size_t octets) const {
        return octets < 32 && (tailles_[Paire(a, b)] >> octets & 1u);
    }

    std::optional<Calendrier> De(std::string_view plie) const {
        const auto it = std::ranges::lower_bound(mots_, plie, {}, &MotDeMois::mot);
        if (it == mots_.end() || it->mot != plie)
            return std::nullopt;
        return it->calendrier;
    }

private:
    static std::size_t Paire(char a, char b) {
        return static_cast<std::size_t>((a - 'a') * 26 + (b - 'a'));
    }

    std::vector<MotDeMois> mots_;
    std::array<std::uint32_t, 26 * 26> tailles_{}; // the byte lengths each pair begins
};

const Mois& LesMois() {
    static const Mois mois;
    return mois;
}

constexpr std::string_view kNomsDesJours[] = {
    "lundi",    "mardi",   "mercredi", "jeudi",  "vendredi", "samedi",
    "dimanche", "primidi", "duodi",    "tridi",  "quartidi", "quintidi",
    "sextidi",  "septidi", "octidi",   "nonidi", "decadi",
};

bool Parmi(std::string_view mot, std::span<const std::string_view> mots) {
    return std::ranges::find(mots, mot) != mots.end();
}

// What the finder makes of the tokens around a month's name.
struct Trouve {
    std::size_t debut, fin; // bytes, in the searched text
    DateDite date;
    bool avecEquivalent = false;
};

// A year, a span of tokens; a date read from pieces of the text.
struct Etendue {
    int debut = -1, fin = -1;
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

    std::optional<Trouve> Autour(int a) {
        const auto mois = Ancre(a);
        if (!mois)
            return std::nullopt;
        const int debut = mois->figures ? NomDuJourDevant(a) : Gauche(mois->premier);
        if (debut < 0)
            return std::nullopt;
        Fins fins = mois->figures ? Fins{{a + 4}, 1, true} : Droite(a, mois->calendrier);
        if (!fins.annee)
            return AnneeDevant(debut, a);
        std::optional<DateDite> lue;
        int fin = -1;
        for (int k = 0; k < fins.n && !lue; ++k) {
            fin = fins.fins[static_cast<std::size_t>(k)];
            // Words after the year that say which year or calendar the date is of must agree
            // with it: when they do not, the date is reported with the reason.
            const bool glose = k + 1 < fins.n;
            lue = LireDate(Texte(debut, fin), format_, glose);
        }
        if (!lue)
            return std::nullopt;
        if (lue->illisible)
            return Trouve{j_[debut].debut, j_[fin].fin, std::move(*lue)};
        if (auto paire = Equivalent(debut, fin))
            return paire;
        if (lue->calendrier == Calendrier::Gregorien && lue->etat != Etat::Converti)
            return std::nullopt; // only the period's Gregorian dates are reported
        return Trouve{j_[debut].debut, j_[fin].fin, std::move(*lue)};
    }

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
            if (f < 0 || n == 4 ||
                std::ranges::find(fins.begin(), fins.begin() + n, f) != fins.begin() + n)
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

    // A month's name, "premier mois", or 14/07/1794 at token a.
    std::optional<Ancrage> Ancre(int a) const {
        const Jeton& j = j_[a];
        if (j.sorte == Jeton::Chiffres)
            return Chiffres(a);
        if (j.sorte != Jeton::Lettres)
            return std::nullopt;
        if (j.plie == "mois") {
            int o = Signe(a - 1, ".") && Colle(a - 1) ? a - 2 : a - 1;
            if (!Ordinal(o))
                return std::nullopt;
            return Ancrage{Calendrier::Republicain, Nombre(o) ? DebutDesNombres(o) : o};
        }
        const auto c = LesMois().De(j.plie);
        if (!c)
            return std::nullopt;
        // "le Champ-de-Mars": a name joined to the word before is part of another name
        if (Signe(a - 1, "-") && Colle(a) && Colle(a - 1) && Dans(a - 2) &&
            j_[a - 2].sorte == Jeton::Lettres && !Nombre(a - 2))
            return std::nullopt;
        if ((j.plie == "culottide" || j.plie == "culottides") &&
            !(Signe(a - 1, "-") && Mot(a - 2, "sans")))
            return std::nullopt;
        return Ancrage{*c, (j.plie == "culottide" || j.plie == "culottides") ? a - 2 : a};
    }

    // "7bre", or figures joined by "/" or "-": 14/07/1794, 1794-07-14.
    std::optional<Ancrage> Chiffres(int a) const {
        const Jeton& j = j_[a];
        if (j.plie == "bre" && j.valeur >= 7 && j.valeur <= 10 && j.chiffres <= 2)
            return Ancrage{Calendrier::Gregorien, a};
        if (!j.plie.empty())
            return std::nullopt;
        const std::string_view s = Signe(a + 1, "/") ? "/" : "-";
        for (int k = a + 1; k <= a + 4; ++k)
            if (!Colle(k) || ((k - a) % 2 ? !Signe(k, s)
                                          : j_[k].sorte != Jeton::Chiffres || !j_[k].plie.empty()))
                return std::nullopt;
        if (Colle(a + 5) && (Signe(a + 5, "/") || Signe(a + 5, "-")))
            return std::nullopt;
        if (Colle(a) && (Signe(a - 1, "/") || Signe(a - 1, "-")))
            return std::nullopt;
        return Ancrage{Calendrier::Gregorien, a, true};
    }

    int NomDuJourDevant(int k) const {
        return Dans(k - 1) && j_[k - 1].sorte == Jeton::Lettres &&
                       Parmi(j_[k - 1].plie, kNomsDesJours)
                   ? k - 1
                   : k;
    }

    // What stands between a day and its month: "jour du mois de", "18-Brumaire", "4°.".
    bool Lien(int k) const {
        if (!Dans(k))
            return false;
        const Jeton& j = j_[k];
        if (j.sorte == Jeton::Lettres)
            return Parmi(j.plie,
                         std::array<std::string_view, 6>{"du", "de", "d", "mois", "jour", "la"});
        return Apostrophe(k) || Signe(k, "°") || (Signe(k, "-") && Colle(k) && Colle(k + 1)) ||
               (Signe(k, ".") && Colle(k) && (Signe(k - 1, "°") || Ordinal(k - 1)));
    }

    // The first token of the date whose month starts at token m; -1 when figures that are no
    // day stand before the month, which are then no date's.
    int Gauche(int m) const {
        int k = m - 1;
        for (int liens = 0; liens < kLiens && Lien(k); ++liens)
            --k;
        if (Dans(k) && j_[k].sorte == Jeton::Chiffres && !JourEnChiffres(k) && j_[k].plie != "bre")
            return -1;
        int debut;
        if (JourEnChiffres(k) || Mot(k, "dernier"))
            debut = k;
        else if (Nombre(k))
            debut = DebutDesNombres(k);
        else
            return m;
        debut = NomDuJourDevant(debut);
        for (int i = debut + 1; i <= m; ++i)
            if (j_[i].alinea)
                return m;
        return debut;
    }

    // The year that starts at k, after a month of `calendrier`; -1 for none. `an`: "an" or
    // "l'an" stands before it.
    int Annee(int k, Calendrier calendrier, bool an) const {
        if (!Dans(k) || j_[k].alinea)
            return -1;
        const Jeton& j = j_[k];
        if (j.sorte == Jeton::Chiffres) {
            if (j.chiffres > 4 || !Parmi(j.plie, kSuffixesDeLAn))
                return -1;
            // "2.e année"
            const int fin =
                Signe(k + 1, ".") && Colle(k + 1) && Colle(k + 2) && Mot(k + 2, "e") ? k + 2 : k;
            if (an || Mot(fin + 1, "annee"))
                return fin;
            return calendrier == Calendrier::Gregorien && j.chiffres == 4 && j.plie.empty() ? k
                                                                                            : -1;
        }
        if (Romain(k) && (calendrier == Calendrier::Republicain || an))
            return k;
        if (!Nombre(k))
            return -1;
        const int fin = FinDesNombres(k);
        if (an || Mot(fin + 1, "annee"))
            return fin;
        const bool mil = Mot(k, "mil") || Mot(k, "mille") || Mot(k, "dix");
        return calendrier == Calendrier::Gregorien && mil ? fin : -1;
    }

    // "de la République française, une et indivisible" from k on: its last token, or -1.
    int Formule(int k) const {
        int m = Signe(k, ",") ? k + 1 : k;
        m += Mot(m, "de");
        m += Mot(m, "la");
        if (!Mot(m, "republique"))
            return -1;
        int fin = m++;
        if (Mot(m, "francaise") || Mot(m, "francoise"))
            fin = m++;
        m += Signe(m, ",");
        if (Mot(m, "une") && Mot(m + 1, "et") && Mot(m + 2, "indivisible"))
            fin = m + 2;
        return fin;
    }

    // The words that say which calendar a date is of: "vieux style", "de l'ère vulgaire".
    int Glose(int k) const {
        const int m = Signe(k, ",") ? k + 1 : k;
        if ((Mot(m, "vieux") || Mot(m, "nouveau")) && Mot(m + 1, "style"))
            return m + 1;
        if (Mot(m, "de") && Mot(m + 1, "l") && Apostrophe(m + 2) && Mot(m + 3, "ere") &&
            Mot(m + 4, "vulgaire"))
            return m + 4;
        if (Mot(m, "du") && Mot(m + 1, "calendrier") &&
            (Mot(m + 2, "revolutionnaire") || Mot(m + 2, "republicain") || Mot(m + 2, "gregorien")))
            return m + 2;
        return -1;
    }

    // ", l'an deuxième de la République": the Republic's year after a Gregorian date.
    int AnDeLaRepublique(int k) const {
        int m = Signe(k, ",") ? k + 1 : k;
        if (Mot(m, "l") && Apostrophe(m + 1))
            m += 2;
        if (!Mot(m, "an"))
            return -1;
        const int an = Annee(m + 1, Calendrier::Republicain, true);
        return an < 0 ? -1 : Formule(an + 1);
    }

    // The ends the date whose month ends at token m may have, the longest first.
    Fins Droite(int m, Calendrier calendrier) const {
        int k = m + 1;
        if (Signe(k, "(")) { // "(mois des vendanges)"
            int g = k + 1;
            while (g < k + 6 && Dans(g) && j_[g].sorte == Jeton::Lettres)
                ++g;
            if (Signe(g, ")"))
                k = g + 1;
        }
        const bool virgule = Signe(k, ",");
        k += virgule;
        for (int i = 0; i < 3 && (Mot(k, "de") || Mot(k, "l") || Mot(k, "la") || Apostrophe(k));
             ++i)
            ++k;
        const bool an = Mot(k, "an");
        k += an;
        int fin = Annee(k, calendrier, an);
        Fins fins;
        if (fin < 0 || (virgule && !an && !Mot(fin + 1, "annee"))) {
            fins.Ajouter(m);
            return fins;
        }
        fins.annee = true;
        fin += Mot(fin + 1, "annee");
        fins.Ajouter(fin);
        const int formule = Formule(fin + 1);
        const int avant = std::max(fin, formule);
        fins.Ajouter(formule);
        fins.Ajouter(Glose(avant + 1));
        if (calendrier == Calendrier::Gregorien)
            fins.Ajouter(AnDeLaRepublique(avant + 1));
        return fins;
    }

    // "L'an deux de la République française une et indivisible, le vingt-six messidor": the
    // year that a register gives first, before the day and month from `debut` to `mois`.
    std::optional<Trouve> AnneeDevant(int debut, int mois) {
        int k = debut - 1;
        for (int i = 0;
             i < 6 && (Signe(k, ",") || Apostrophe(k) || Mot(k, "et") || Mot(k, "le") ||
                       Mot(k, "ce") || Mot(k, "hui") || Mot(k, "aujourd") || Mot(k, "jourd"));
             ++i)
            --k;
        const int finOuverture = k;
        static constexpr std::string_view kFormule[] = {
            "indivisible", "et", "une", "francaise", "francoise", "republique", "la", "de"};
        for (int i = 0;
             i < 10 && Dans(k) &&
             (Signe(k, ",") || (j_[k].sorte == Jeton::Lettres && Parmi(j_[k].plie, kFormule)));
             ++i)
            --k;
        if (!Dans(k))
            return std::nullopt;
        int an = k;
        if (Nombre(k))
            an = DebutDesNombres(k);
        else if (!Romain(k) && j_[k].sorte != Jeton::Chiffres)
            return std::nullopt;
        if (!Mot(an - 1, "an"))
            return std::nullopt;
        int ouverture = an - 1;
        if (Apostrophe(ouverture - 1) && Mot(ouverture - 2, "l"))
            ouverture -= 2;
        for (int i = ouverture + 1; i <= mois; ++i)
            if (j_[i].alinea)
                return std::nullopt;
        const std::string texte = Texte(debut, mois) + " " + Texte(ouverture, finOuverture);
        auto lue = LireDate(texte, format_);
        if (!lue || !lue->jour ||
            (lue->calendrier == Calendrier::Gregorien && lue->etat != Etat::Converti))
            return std::nullopt;
        return Trouve{j_[ouverture].debut, j_[mois].fin, std::move(*lue)};
    }

    // The words that say what follows is the same date: "soit", "ou", "c'est-à-dire".
    int AutrementDit(int k) const {
        if (Mot(k, "soit") || Mot(k, "ou"))
            return k + 1;
        if (Mot(k, "c") && Apostrophe(k + 1) && Mot(k + 2, "est") && Signe(k + 3, "-") &&
            Mot(k + 4, "a") && Signe(k + 5, "-") && Mot(k + 6, "dire"))
            return k + 7;
        return -1;
    }

    // The last token of the equivalent that starts at token q, or -1.
    int SecondeMoitie(int q) const {
        if (Dans(q) && j_[q].alinea)
            return -1;
        int an = Mot(q, "l") && Apostrophe(q + 1) ? q + 2 : q;
        if (Mot(an, "an"))
            return Annee(an + 1, Calendrier::Republicain, true);
        if (Dans(q) && j_[q].sorte == Jeton::Chiffres && j_[q].chiffres == 4 &&
            j_[q].plie.empty() && !Colle(q + 1))
            return q;
        for (int m = q; m < q + 8 && Dans(m); ++m) {
            const auto mois = Ancre(m);
            if (!mois)
                continue;
            if (mois->figures)
                return NomDuJourDevant(m) == q ? m + 4 : -1;
            if (Gauche(mois->premier) != q)
                return -1;
            const Fins fins = Droite(m, mois->calendrier);
            return fins.annee ? fins.fins[static_cast<std::size_t>(fins.n - 1)] : -1;
        }
        return -1;
    }

    // The date from `debut` to `fin` and its equivalent after it, as one date.
    std::optional<Trouve> Equivalent(int debut, int fin) const {
        int q = fin + 1;
        std::string_view ferme;
        bool parle = false; // brackets or words say what follows is the same date
        if (Signe(q, "(") || Signe(q, "[")) {
            ferme = Signe(q, "(") ? ")" : "]";
            parle = true;
            ++q;
        } else {
            const bool signe = Signe(q, ",") || Signe(q, "-") || Signe(q, "–") || Signe(q, "—");
            q += signe;
            if (const int apres = AutrementDit(q); apres >= 0) {
                q = apres;
                parle = true;
            } else if (!signe) {
                return std::nullopt;
            }
        }
        if (parle && Mot(q, "le"))
            ++q;
        const int f = SecondeMoitie(q);
        if (f < 0 || (!ferme.empty() && !Signe(f + 1, ferme)))
            return std::nullopt;
        auto paire = LireEquivalents(Texte(debut, fin), Texte(q, f), format_);
        // A list of dates parted by commas is no date and its equivalent, unless they agree.
        if (!paire || (!parle && paire->etat != Etat::Converti))
            return std::nullopt;
        return Trouve{j_[debut].debut, j_[ferme.empty() ? f : f + 1].fin, std::move(*paire), true};
    }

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

// Whether the word at `pos`, of `taille` bytes, may name a month or be "mois".
bool Candidat(std::string_view t, std::size_t pos, std::size_t taille) {
    if (taille < 3)
        return false;
    std::size_t p = pos + 1;
    const auto deuxieme = Lettre(t, p);
    if (!deuxieme || deuxieme->empty())
        return false;
    const char a = static_cast<char>(t[pos] | 0x20);
    if (!LesMois().Peut(a, (*deuxieme)[0], taille) && !(taille == 4 && a == 'm'))
        return false;
    p = pos;
    std::array<char, kMaxPlie> plie;
    std::size_t n = 0;
    while (p < pos + taille) {
        const auto l = Lettre(t, p);
        if (!l || n + l->size() > plie.size())
            return false;
        l->copy(plie.data() + n, l->size());
        n += l->size();
    }
    const std::string_view mot(plie.data(), n);
    return mot == "mois" || LesMois().De(mot).has_value();
}

bool EstLettreAscii(char c) {
    return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
}

// The end of the word that starts at `pos`.
std::size_t FinDuMot(std::string_view t, std::size_t pos) {
    while (pos < t.size()) {
        if (EstLettreAscii(t[pos])) {
            ++pos;
            continue;
        }
        std::size_t suite = pos;
        if (static_cast<unsigned char>(t[pos]) < 0x80 || !Lettre(t, suite))
            break;
        pos = suite;
    }
    return pos;
}

bool EstChiffre(char c) {
    return c >= '0' && c <= '9';
}

// What the bytes around a word that may be a month's name say before any token is cut: "mois"
// after no ordinal, and a name joined to the word before it ("le Champ-de-Mars", "vingt-sept"),
// begin no date.
bool Plausible(std::string_view t, std::size_t debut, std::size_t fin) {
    const auto lettre = [&t](std::size_t k) {
        return EstLettreAscii(t[k]) || static_cast<unsigned char>(t[k]) >= 0x80;
    };
    if (debut >= 2 && t[debut - 1] == '-' && lettre(debut - 2))
        return false;
    // "sept heures", "le vent": as a month, these are followed by a year.
    const std::string_view mot = t.substr(debut, fin - debut);
    if (mot == "sept" || mot == "Sept" || mot == "vent" || mot == "Vent") {
        std::size_t k = fin;
        k += k < t.size() && t[k] == '.';
        while (k < t.size() && t[k] == ' ')
            ++k;
        return k < t.size() && (EstChiffre(t[k]) || t.substr(k, 3) == "an " || t[k] == 'I' ||
                                t[k] == 'V' || t[k] == 'X');
    }
    if (mot.size() != 4 || (mot != "mois" && mot != "Mois" && mot != "MOIS"))
        return true;
    std::size_t k = debut;
    while (k > 0 && (t[k - 1] == ' ' || t[k - 1] == '\n' || t[k - 1] == '\t' || t[k - 1] == '\r'))
        --k;
    k -= k > 0 && t[k - 1] == '.';
    if (k == 0)
        return false;
    if (EstChiffre(t[k - 1]) || (k >= 2 && t.substr(k - 2, 2) == "\xC2\xB0")) // 1°
        return true;
    const std::string_view fin2 = k >= 2 ? t.substr(k - 2, 2) : std::string_view{};
    return fin2 == "er" || fin2 == "me" || fin2 == "nd" || fin2 == "re" ||
           (fin2.size() == 2 && fin2[1] == 'e' && EstChiffre(fin2[0]));
}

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
std::optional<Trouve> Essayer(std::string_view t, std::size_t i, std::size_t libre, Format format) {
    constexpr std::array<std::array<std::size_t, 2>, 2> kFenetres = {
        {{48, 160}, {kRecul, kAvance}}};
    std::optional<Trouve> trouve;
    for (const auto& [recul, avance] : kFenetres) {
        const std::size_t debut = DebutDeFenetre(t, i, libre, recul);
        const std::size_t fin = std::min(t.size(), i + avance);
        const Fenetre fenetre(t, debut, fin);
        const bool coupee = fin < t.size();
        const auto jetons = fenetre.Jetons(coupee);
        const auto a = std::ranges::find(jetons, i, &Jeton::debut);
        if (a == jetons.end())
            return std::nullopt;
        Analyse analyse(t, jetons, format, debut > libre, coupee);
        trouve = analyse.Autour(static_cast<int>(a - jetons.begin()));
        if (!analyse.ABesoinDePlus())
            break;
    }
    return trouve;
}

std::string Replie(std::string_view texte) {
    std::string out;
    bool blanc = false;
    for (std::size_t pos = 0; pos < texte.size();) {
        if (const std::size_t b = Blanc(texte, pos)) {
            blanc = true;
            pos += b;
            continue;
        }
        if (blanc)
            out += ' ';
        blanc = false;
        out += texte[pos++];
    }
    return out;
}

} // namespace

Chercheur::Chercheur(Format format, Rapport rapport)
    : format_(format), rapport_(std::move(rapport)) {}

void Chercheur::Ajouter(std::string_view bloc) {
    texte_.append(bloc);
    if (texte_.size() > 2 * kMarge)
        Chercher(false);
}

void Chercheur::Finir() {
    Chercher(true);
}

void Chercheur::Chercher(bool fin) {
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
            lettre ? Candidat(t, i, finMot - i)
                   : finMot < n && (t[finMot] == '/' || t[finMot] == '-' || t[finMot] == 'b');
        if (ancre && base_ + i >= libre_ && Plausible(t, i, finMot)) {
            if (auto trouve = Essayer(t, i, libre_ - base_, format_)) {
                Trouvaille trouvaille;
                trouvaille.reponse = std::move(trouve->date.reponse);
                trouvaille.etat = trouve->date.etat;
                trouvaille.avecEquivalent = trouve->avecEquivalent;
                Signaler(base_ + trouve->debut, base_ + trouve->fin, std::move(trouvaille));
                libre_ = base_ + trouve->fin;
                i = std::max(trouve->fin, finMot);
                continue;
            }
        }
        i = finMot;
    }
    vu_ = base_ + i;
    const std::size_t garde =
        fin ? base_ + n : std::max(libre_, base_ + (limite > kRecul ? limite - kRecul : 0));
    Compter(garde);
    texte_.erase(0, garde - base_);
    base_ = garde;
}

void Chercheur::Compter(std::size_t jusque) {
    const std::string_view t = std::string_view(texte_).substr(compte_ - base_, jusque - compte_);
    const std::size_t lignes = static_cast<std::size_t>(std::ranges::count(t, '\n'));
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
    t.texte = Replie(std::string_view(texte_).substr(debut - base_, fin - debut));
    rapport_(std::move(t));
}

} // namespace calendar
