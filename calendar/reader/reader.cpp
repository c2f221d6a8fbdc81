#include "reader/reader.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "date/tables.h"
#include "records/day_names.h"
#include "records/number_words.h"
#include "text/text.h"

namespace calendar {

namespace {

// The longest date, a span of two dates in register words, has fewer than forty tokens.
constexpr std::size_t kMaxJetons = 64;
constexpr std::size_t kMaxMot = 40;     // folded bytes; the longest word read has 15
constexpr int kMaxChiffres = 999999999; // a number in figures; more is too big to be anything
// Words of two meanings ("sept"): a span of two dates in words has six at most.
constexpr std::size_t kMaxAmbigus = 8;

enum class Defaut : unsigned char {
    Utf8,
    Controle,
    Caractere,
    TropLong,
    MotInconnu,
    TropGrand,
    Forme,
    NombreInvalide,
    CalendrierNonLu,
    Interprete,
    Place,
};

struct Jeton {
    enum Sorte : unsigned char { Mot, Nombre, Arobase, Barre, Tiret, Invalide };
    Sorte sorte;
    Defaut defaut = Defaut::MotInconnu; // Invalide only
    bool colle = false;                 // nothing separates it from the token before
    bool pause = false;                 // a comma stands before it
    bool point = false;                 // a full stop follows it directly
    std::string_view plie = {};         // Mot and Arobase folded; Nombre: its letters ("er")
    std::string_view brut = {};         // as written, UTF-8
    int valeur = 0;                     // Nombre
    int chiffres = 0;                   // Nombre: digits written
    char32_t caractere = 0;             // Invalide, Controle and Caractere
};

bool EstEspace(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == 0xA0 ||
           c == 0x2007 || c == 0x2009 || c == 0x202F;
}

bool EstApostrophe(char32_t c) {
    return c == '\'' || c == '`' || c == 0xB4 || c == 0x2018 || c == 0x2019 || c == 0x02BC;
}

// A quoted date reads as the date.
bool EstGuillemet(char32_t c) {
    return c == '"' || c == 0xAB || c == 0xBB || c == 0x201C || c == 0x201D;
}

bool EstTrait(char32_t c) {
    return c == '-' || c == 0x2010 || c == 0x2011;
}

// A combining accent after a letter: "e" U+0301 is "é".
bool EstAccent(char32_t c) {
    return c >= 0x300 && c <= 0x36F;
}

bool EstControle(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// U+00C0..U+00FF without case or accent; empty for the signs among them (×, ÷) and the
// letters no French word holds (ð, þ, ß).
constexpr std::array<std::string_view, 32> kLatin1 = {
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    "",  "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "",  "",
};

// A letter in lower-case ASCII without its accent, "oe" for œ; empty for anything else.
std::string_view Plier(char32_t c) {
    static constexpr std::string_view kLettres = "abcdefghijklmnopqrstuvwxyz";
    if (c >= 'a' && c <= 'z')
        return kLettres.substr(c - 'a', 1);
    if (c >= 'A' && c <= 'Z')
        return kLettres.substr(c - 'A', 1);
    if (c >= 0xC0 && c <= 0xFF)
        return c == 0xFF ? "y" : kLatin1[(c - 0xC0) % 32]; // capitals lie 32 below
    switch (c) {
    case '_': // of GEDCOM's FRENCH_R
        return "_";
    case 0x152: // Œ
    case 0x153:
        return "oe";
    case 0x178: // Ÿ
        return "y";
    case 0x1D49: // ᵉ of 1ᵉʳ
        return "e";
    case 0x2B3: // ʳ
        return "r";
    default:
        return {};
    }
}

// NextUtf8, with a shorter road for ASCII, which most of a date is.
std::optional<char32_t> Suivant(std::string_view t, std::size_t& pos) {
    const auto c = static_cast<unsigned char>(t[pos]);
    if (c < 0x80) {
        ++pos;
        return c;
    }
    return NextUtf8(t, pos);
}

// Cuts a text into tokens, at most kMaxJetons of them, the last of which may be an Invalide
// that ends the text: nothing after the first fault is read.
class Lexeur {
public:
    explicit Lexeur(std::string_view texte) : t_(texte) {
        while (pos_ < t_.size() && Avancer()) {
        }
    }

    std::span<const Jeton> Jetons() const { return std::span(jetons_).first(n_); }

private:
    // Reads what starts at pos_; false once a fault ends the text.
    bool Avancer() {
        const std::size_t debut = pos_;
        const auto c = Suivant(t_, pos_);
        if (!c)
            return Faute(Defaut::Utf8, debut, 0);
        if (EstEspace(*c) || EstApostrophe(*c) || EstGuillemet(*c) || *c == '.' || *c == ',') {
            pause_ = pause_ || *c == ',';
            separe_ = true;
            return true;
        }
        if (n_ >= kMaxJetons)
            return Faute(Defaut::TropLong, debut, 0);
        if (EstTrait(*c)) {
            const bool entreChiffres = !separe_ && n_ > 0 &&
                                       jetons_[n_ - 1].sorte == Jeton::Nombre && pos_ < t_.size() &&
                                       t_[pos_] >= '0' && t_[pos_] <= '9';
            if (entreChiffres)
                return Pousser(Jeton{.sorte = Jeton::Tiret}, debut);
            separe_ = true;
            return true;
        }
        if (*c >= '0' && *c <= '9')
            return LireNombre(debut);
        if (!Plier(*c).empty())
            return LireMot(debut);
        if (*c == '@')
            return LireArobase(debut);
        if (*c == '/')
            return Pousser(Jeton{.sorte = Jeton::Barre}, debut);
        return Faute(EstControle(*c) ? Defaut::Controle : Defaut::Caractere, debut, *c);
    }

    bool Faute(Defaut defaut, std::size_t debut, char32_t c) {
        Jeton j{.sorte = Jeton::Invalide, .defaut = defaut, .caractere = c};
        Pousser(j, debut);
        return false;
    }

    bool Pousser(Jeton j, std::size_t debut) {
        j.colle = !separe_;
        j.pause = pause_;
        j.brut = t_.substr(debut, pos_ - debut);
        jetons_[n_++] = j;
        separe_ = pause_ = false;
        return true;
    }

    // Appends the letters from pos_ on to the folded text, up to kMaxMot of them; false when
    // there were more.
    bool PlierLettres(std::size_t& longueur) {
        bool tient = true;
        while (pos_ < t_.size()) {
            std::size_t suite = pos_;
            const auto c = Suivant(t_, suite);
            const std::string_view p = c ? Plier(*c) : std::string_view{};
            if (c && EstAccent(*c)) {
                pos_ = suite;
                continue;
            }
            if (p.empty())
                break;
            pos_ = suite;
            if (longueur + p.size() > kMaxMot) {
                tient = false;
                continue;
            }
            p.copy(plie_.data() + np_ + longueur, p.size());
            longueur += p.size();
        }
        return tient;
    }

    // After a word or a number: the apostrophe of "l'" joins the word, a full stop marks it.
    void Marquer(Jeton& j, std::size_t& longueur) {
        std::size_t suite = pos_;
        const auto c = pos_ < t_.size() ? Suivant(t_, suite) : std::nullopt;
        if (c && EstApostrophe(*c) && j.sorte == Jeton::Mot) {
            pos_ = suite;
            plie_[np_ + longueur++] = '\'';
        } else if (c && *c == '.') {
            j.point = true;
        }
    }

    bool LireMot(std::size_t debut) {
        pos_ = debut;
        std::size_t longueur = 0;
        if (!PlierLettres(longueur))
            return Pousser(Jeton{.sorte = Jeton::Invalide, .defaut = Defaut::MotInconnu}, debut);
        Jeton j{.sorte = Jeton::Mot};
        Marquer(j, longueur);
        j.plie = std::string_view(plie_.data() + np_, longueur);
        np_ += longueur;
        return Pousser(j, debut);
    }

    bool LireNombre(std::size_t debut) {
        pos_ = debut;
        Jeton j{.sorte = Jeton::Nombre};
        bool tropGrand = false;
        for (; pos_ < t_.size() && t_[pos_] >= '0' && t_[pos_] <= '9'; ++pos_, ++j.chiffres) {
            const int chiffre = t_[pos_] - '0';
            tropGrand = tropGrand || j.valeur > (kMaxChiffres - chiffre) / 10;
            if (!tropGrand)
                j.valeur = j.valeur * 10 + chiffre;
        }
        std::size_t longueur = 0;
        if (!PlierLettres(longueur) || tropGrand)
            return Pousser(Jeton{.sorte = Jeton::Invalide,
                                 .defaut = tropGrand ? Defaut::TropGrand : Defaut::MotInconnu},
                           debut);
        Marquer(j, longueur);
        j.plie = std::string_view(plie_.data() + np_, longueur);
        np_ += longueur;
        return Pousser(j, debut);
    }

    // "@#DFRENCH R@": the folded letters between the two signs, one space between words, as
    // PlierTexte folds them.
    bool LireArobase(std::size_t debut) {
        const std::size_t fin = t_.find('@', pos_);
        if (fin == std::string_view::npos || fin - pos_ > kMaxMot)
            return Faute(Defaut::Caractere, debut, '@');
        std::size_t longueur = 0;
        while (pos_ < fin) {
            const auto c = Suivant(t_, pos_);
            if (!c)
                return Faute(Defaut::Utf8, debut, 0);
            if (*c == '#')
                continue;
            const std::string_view p = EstEspace(*c) ? " " : Plier(*c);
            if (p.empty())
                return Faute(Defaut::Caractere, debut, '@');
            if (p == " " && (longueur == 0 || plie_[np_ + longueur - 1] == ' '))
                continue;
            p.copy(plie_.data() + np_ + longueur, p.size());
            longueur += p.size();
        }
        ++pos_;
        Jeton j{.sorte = Jeton::Arobase};
        j.plie = std::string_view(plie_.data() + np_, longueur);
        np_ += longueur;
        return Pousser(j, debut);
    }

    std::string_view t_;
    std::size_t pos_ = 0;
    bool separe_ = true;
    bool pause_ = false;
    std::array<Jeton, kMaxJetons + 1> jetons_;
    std::size_t n_ = 0;
    std::array<char, (kMaxJetons + 1) * (kMaxMot + 1)> plie_;
    std::size_t np_ = 0;
};

enum class Classe : unsigned char {
    Mois,
    Fete,
    Semaine,
    Decade,
    An,
    Calendrier,
    AutreCalendrier,
    Qualif,
    Bet,
    And,
    From,
    To,
    Int,
    Article,
    Jour, // "jour", "fête": before a festival or "complémentaire", or after a day
    MotMois,
    Sans,
    Culottide,
    Republique,
    Francaise,
    Indivisible,
};

struct Sens {
    Classe classe;
    int valeur = 0; // Mois: item index; Fete: 1..6; Semaine: 0 for Sunday; Decade: 0..9
    Calendrier calendrier = Calendrier::Republicain;
};

struct Entree {
    std::string mot;
    Sens sens;
};

std::string PlierTexte(std::string_view utf8) {
    std::string out;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto c = NextUtf8(utf8, pos);
        if (c)
            out += EstEspace(*c) ? " " : Plier(*c);
    }
    return out;
}

std::string PlierItem(std::string_view cp1252) {
    return PlierTexte(Cp1252ToUtf8(cp1252));
}

struct MotSimple {
    const char* mot;
    Classe classe;
};

// The words that only say what they are.
constexpr MotSimple kMotsSimples[] = {
    {"an", Classe::An},
    {"from", Classe::From},
    {"to", Classe::To},
    {"int", Classe::Int},
    {"jour", Classe::Jour},
    {"jours", Classe::Jour},
    {"fete", Classe::Jour},
    {"fetes", Classe::Jour},
    {"mois", Classe::MotMois},
    {"sans", Classe::Sans},
    {"culottide", Classe::Culottide},
    {"culottides", Classe::Culottide},
    {"republique", Classe::Republique},
    {"francaise", Classe::Francaise},
    {"indivisible", Classe::Indivisible},
    {"julian", Classe::AutreCalendrier}, // GEDCOM 7's other calendars
    {"hebrew", Classe::AutreCalendrier},
    {"djulian", Classe::AutreCalendrier}, // 5.5.1's, as "@#DJULIAN@" is read
    {"dhebrew", Classe::AutreCalendrier},
    {"droman", Classe::AutreCalendrier},
    {"dunknown", Classe::AutreCalendrier},
    {"le", Classe::Article},
    {"la", Classe::Article},
    {"les", Classe::Article},
    {"ce", Classe::Article},
    {"du", Classe::Article},
    {"de", Classe::Article},
    {"des", Classe::Article},
    {"l'", Classe::Article},
    {"d'", Classe::Article},
    {"l", Classe::Article}, // "l'" whose apostrophe was lost
};

struct MotMois {
    const char* mot;
    int mois;
};

// Abbreviations beside the first four letters of each Republican month.
constexpr MotMois kAbregesRep[] = {
    {"niv", 3},
    {"prair", 8},
    {"therm", 10},
    {"fruct", 11},
    {"complementaires", 12},
    {"sansculottide", 12},
    {"sansculottides", 12},
};
// French abbreviations, and the old "Xbre" for décembre.
constexpr MotMois kAbregesGreg[] = {
    {"janv", 0}, {"fevr", 1}, {"fev", 1},  {"avr", 3},  {"juil", 6},
    {"sept", 8}, {"oct", 9},  {"nov", 10}, {"dec", 11}, {"xbre", 11},
};

void MotsDesMois(std::vector<Entree>& mots) {
    using C = Calendrier;
    for (int i = 0; i < 13; ++i) {
        const std::string nom = PlierItem(items::MoisRep[i]);
        mots.push_back({nom, {Classe::Mois, i, C::Republicain}});
        mots.push_back({nom.substr(0, 4), {Classe::Mois, i, C::Republicain}});
        mots.push_back({PlierItem(gedcom::kMoisRep[static_cast<std::size_t>(i)]),
                        {Classe::Mois, i, C::Republicain}});
    }
    for (const auto& [mot, i] : kAbregesRep)
        mots.push_back({mot, {Classe::Mois, i, C::Republicain}});
    for (int i = 0; i < 12; ++i) {
        mots.push_back({PlierItem(items::MoisGreg[i]), {Classe::Mois, i, C::Gregorien}});
        mots.push_back({PlierItem(gedcom::kMoisGreg[static_cast<std::size_t>(i)]),
                        {Classe::Mois, i, C::Gregorien}});
    }
    for (const auto& [mot, i] : kAbregesGreg)
        mots.push_back({mot, {Classe::Mois, i, C::Gregorien}});
}

void MotsDesJours(std::vector<Entree>& mots) {
    for (int i = 0; i < 10; ++i)
        mots.push_back(
            {PlierItem(noms::kDecade[static_cast<std::size_t>(i)]), {Classe::Decade, i}});
    for (int i = 0; i < 7; ++i)
        mots.push_back(
            {PlierItem(noms::kSemaine[static_cast<std::size_t>(i)]), {Classe::Semaine, i}});
    for (int i = 0; i < 6; ++i)
        mots.push_back({PlierItem(noms::FeteDu({i, 12, 0}).nom), {Classe::Fete, i + 1}});
    mots.push_back({"vertus", {Classe::Fete, 1}}); // as some registers write them
    mots.push_back({"recompense", {Classe::Fete, 5}});
}

void MotsGedcom(std::vector<Entree>& mots) {
    using C = Calendrier;
    for (int q = 1; q < 6; ++q) {
        const gedcom::Mot& m = gedcom::kQualificatifs[static_cast<std::size_t>(q)];
        mots.push_back({PlierItem(m.gedcom), {Classe::Qualif, q}});
        mots.push_back({PlierItem(m.francais), {Classe::Qualif, q}});
    }
    mots.push_back({PlierItem(gedcom::kEntre), {Classe::Bet}});
    mots.push_back({PlierItem(gedcom::kEt), {Classe::And}});
    mots.push_back({PlierItem(gedcom::kFrench7), {Classe::Calendrier, 0, C::Republicain}});
    mots.push_back({"gregorian", {Classe::Calendrier, 0, C::Gregorien}});
    mots.push_back({PlierItem(gedcom::kFrench), {Classe::Calendrier}}); // "dfrench r"
    mots.push_back({"dgregorian", {Classe::Calendrier, 0, C::Gregorien}});
}

std::vector<Entree> Mots() {
    std::vector<Entree> mots;
    MotsDesMois(mots);
    MotsDesJours(mots);
    MotsGedcom(mots);
    for (const auto& [mot, classe] : kMotsSimples)
        mots.push_back({mot, {classe}});
    std::ranges::stable_sort(mots, {}, &Entree::mot);
    // "oct" is both French and GEDCOM: one meaning kept for each word and class.
    const auto doublons = std::ranges::unique(mots, [](const Entree& a, const Entree& b) {
        return a.mot == b.mot && a.sens.classe == b.sens.classe && a.sens.valeur == b.sens.valeur;
    });
    mots.erase(doublons.begin(), doublons.end());
    return mots;
}

// What a word may be: a word of the lexicon, a number word, or both ("sept").
struct Fiche {
    const Sens* sens = nullptr;
    std::optional<nombres::Mot> chiffre;
};

class Lexique {
public:
    Lexique() : mots_(Mots()) {
        for (const Entree& e : mots_)
            fiches_[e.mot].sens = &e.sens;
        for (const nombres::MotEcrit& m : nombres::Mots())
            fiches_[m.mot].chiffre = m.sens;
    }

    Fiche Chercher(std::string_view plie) const {
        const auto it = fiches_.find(plie);
        return it == fiches_.end() ? Fiche{} : it->second;
    }

private:
    const std::vector<Entree> mots_; // the words the keys below point into
    std::unordered_map<std::string_view, Fiche> fiches_;
};

Fiche FicheDe(std::string_view plie) {
    static const Lexique lexique;
    return lexique.Chercher(plie);
}

// What each token may be, looked up once for all the readings of a text.
struct Possible {
    const Sens* sens = nullptr;          // in the lexicon
    std::optional<nombres::Mot> chiffre; // a number word
    int romain = 0;
    bool ambigu = false; // "sept": a month or a number
};

enum class Role : unsigned char {
    Nombre,
    Mois,
    Fete,
    Semaine,
    Decade,
    An,
    Calendrier,
    Qualif,
    Bet,
    And,
    From,
    To,
    Chiffres, // 14/07/1794, 1794-07-14
    Erreur,
};

enum class Forme : unsigned char { Chiffres, Mots, Romain };

struct Element {
    Role role;
    int premier, dernier; // its tokens
    int valeur = 0;       // as Sens::valeur; Nombre: the number; Qualif: a Qualificatif
    Forme forme = Forme::Chiffres;
    int chiffres = 0; // Nombre in figures
    Calendrier calendrier = Calendrier::Republicain;
    int jour = 0, mois = 0, an = 0;     // Chiffres: as written, from 1
    Defaut defaut = Defaut::MotInconnu; // Erreur
};

struct Texte {
    std::string_view texte;
    std::span<const Jeton> jetons;

    // The words from token a to token b as written, quoted as Citation quotes them.
    std::string Cite(int a, int b) const {
        const char* debut = jetons[a].brut.data();
        const char* fin = jetons[b].brut.data() + jetons[b].brut.size();
        return "« " + Citation(std::string_view(debut, static_cast<std::size_t>(fin - debut))) +
               " »";
    }
    std::string Cite(const Element& e) const { return Cite(e.premier, e.dernier); }
};

std::string CodePoint(char32_t c) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "U+";
    for (int shift = c > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4)
        out += kHex[(c >> shift) & 0xF];
    return out;
}

std::string Raison(Defaut defaut, const Texte& t, const Element& e) {
    const Jeton& j = t.jetons[e.premier];
    switch (defaut) {
    case Defaut::Utf8:
        return "le texte n'est pas en UTF-8";
    case Defaut::Controle:
        return "le texte contient un caractère de contrôle (" + CodePoint(j.caractere) + ")";
    case Defaut::Caractere:
        return "le caractère " + t.Cite(e.premier, e.premier) + " n'a pas sa place dans une date";
    case Defaut::TropLong:
        return "le texte est trop long pour une date";
    case Defaut::MotInconnu:
        return t.Cite(e) + " n'est ni un jour, ni un mois, ni une année";
    case Defaut::TropGrand:
        return t.Cite(e) + " est un nombre trop grand";
    case Defaut::Forme:
        return t.Cite(e) + " : une date en chiffres s'écrit 14/07/1794 ou 1794-07-14";
    case Defaut::NombreInvalide:
        return t.Cite(e) + " n'est pas un nombre";
    case Defaut::CalendrierNonLu:
        return t.Cite(e) + " : seuls les calendriers républicain et grégorien sont lus";
    case Defaut::Interprete:
        return t.Cite(e) + " : une date interprétée n'est pas lue";
    case Defaut::Place:
        return t.Cite(e) + " n'est pas à sa place";
    }
    return {};
}

// Turns tokens into the parts of a date, skipping articles and the Republic's formulas.
// `mois` lists the ambiguous tokens read as months in this reading.
class Decoupage {
public:
    Decoupage(std::span<const Jeton> jetons, std::span<const Possible> possibles,
              std::span<const int> mois)
        : j_(jetons), p_(possibles), mois_(mois) {
        for (int i = 0; i < static_cast<int>(j_.size()) && Suivant(i);) {
        }
    }

    std::span<const Element> Elements() const { return std::span(e_).first(n_); }

private:
    // Reads the part that starts at token i, moving i past it; false after an Erreur.
    bool Suivant(int& i) {
        const Jeton& j = j_[i];
        switch (j.sorte) {
        case Jeton::Invalide:
            return Erreur(j.defaut, i, i);
        case Jeton::Arobase:
        case Jeton::Mot:
            return Mot(i);
        case Jeton::Nombre:
            return Nombre(i);
        case Jeton::Barre:
        case Jeton::Tiret:
            return Erreur(Defaut::Caractere, i, i);
        }
        return false;
    }

    bool Pousser(Element e, int& i) {
        e_[n_++] = e;
        i = e.dernier + 1;
        return e.role != Role::Erreur;
    }
    bool Erreur(Defaut d, int premier, int dernier) {
        int i = 0;
        return Pousser({.role = Role::Erreur, .premier = premier, .dernier = dernier, .defaut = d},
                       i);
    }

    bool LuCommeMois(int i) const { return std::ranges::find(mois_, i) != mois_.end(); }

    const Sens* SensDe(int i) const {
        if (i >= static_cast<int>(j_.size()) || j_[i].sorte == Jeton::Nombre)
            return nullptr;
        return p_[i].sens;
    }
    Classe ClasseDe(int i, Classe sinon) const {
        const Sens* s = SensDe(i);
        return s ? s->classe : sinon;
    }
    // The first token from i on that is no article.
    int SansArticle(int i) const {
        while (i < static_cast<int>(j_.size()) && ClasseDe(i, Classe::Mois) == Classe::Article &&
               j_[i].sorte == Jeton::Mot)
            ++i;
        return i;
    }
    bool EstMot(int i, std::string_view plie) const {
        return i < static_cast<int>(j_.size()) && j_[i].sorte == Jeton::Mot && j_[i].plie == plie;
    }

    bool EstChiffre(int i) const {
        return i < static_cast<int>(j_.size()) && p_[i].chiffre && !LuCommeMois(i) &&
               j_[i].sorte == Jeton::Mot;
    }

    bool Mot(int& i) {
        if (EstMot(i, "une") && EstMot(i + 1, "et") && EstMot(i + 2, "indivisible")) {
            i += 3;
            return true;
        }
        if (EstChiffre(i))
            return MotsDeNombre(i);
        const Sens* s = p_[i].sens;
        if (!s) {
            if (p_[i].romain)
                return Pousser({.role = Role::Nombre,
                                .premier = i,
                                .dernier = i,
                                .valeur = p_[i].romain,
                                .forme = Forme::Romain},
                               i);
            return Erreur(Defaut::MotInconnu, i, i);
        }
        Element e{.role = Role::Mois, .premier = i, .dernier = i, .valeur = s->valeur};
        e.calendrier = s->calendrier;
        switch (s->classe) {
        case Classe::Mois:
            return Pousser(e, i);
        case Classe::Fete:
            e.role = Role::Fete;
            return Pousser(e, i);
        case Classe::Semaine:
            e.role = Role::Semaine;
            return Pousser(e, i);
        case Classe::Decade:
            e.role = Role::Decade;
            return Pousser(e, i);
        case Classe::An:
            e.role = Role::An;
            return Pousser(e, i);
        case Classe::Calendrier:
            e.role = Role::Calendrier;
            return Pousser(e, i);
        case Classe::Qualif:
            e.role = Role::Qualif;
            return Pousser(e, i);
        case Classe::Bet:
            e.role = Role::Bet;
            return Pousser(e, i);
        case Classe::And:
            e.role = Role::And;
            return Pousser(e, i);
        case Classe::From:
            e.role = Role::From;
            return Pousser(e, i);
        case Classe::To:
            e.role = Role::To;
            return Pousser(e, i);
        case Classe::AutreCalendrier:
            return Erreur(Defaut::CalendrierNonLu, i, i);
        case Classe::Int:
            return Erreur(Defaut::Interprete, i, i);
        case Classe::Article:
            ++i;
            return true;
        case Classe::Jour:
            return Jour(i);
        case Classe::MotMois: {
            const Sens* apres = SensDe(SansArticle(i + 1));
            if (!apres || apres->classe != Classe::Mois)
                return Erreur(Defaut::Place, i, i);
            ++i;
            return true;
        }
        case Classe::Sans:
            if (ClasseDe(i + 1, Classe::Article) != Classe::Culottide)
                return Erreur(Defaut::MotInconnu, i, i);
            e.dernier = i + 1;
            e.valeur = 12;
            return Pousser(e, i);
        case Classe::Republique:
            i += EstMot(i + 1, "francaise") ? 2 : 1;
            return true;
        case Classe::Culottide:
        case Classe::Francaise:
        case Classe::Indivisible:
            return Erreur(Defaut::Place, i, i);
        }
        return false;
    }

    // "jour" and "fête" say nothing by themselves: "jour de la Vertu", "1er jour
    // complémentaire", "le vingt-sixième jour de messidor".
    bool Jour(int& i) {
        const int apres = SansArticle(i + 1);
        const Sens* s = SensDe(apres);
        const bool devant =
            s && (s->classe == Classe::Fete || (s->classe == Classe::Mois && s->valeur == 12 &&
                                                s->calendrier == Calendrier::Republicain));
        const bool derriereUnJour = n_ > 0 && e_[n_ - 1].role == Role::Nombre;
        if (!devant && !derriereUnJour)
            return Erreur(Defaut::Place, i, i);
        ++i;
        return true;
    }

    // A run of number words: "vingt-six", "mil sept cent quatre-vingt-quatorze". "et" belongs
    // to it only inside "vingt et un"; a comma ends it.
    bool MotsDeNombre(int& i) {
        std::array<nombres::Mot, kMaxJetons> mots;
        std::size_t n = 0;
        int k = i;
        for (; EstChiffre(k) && (k == i || !j_[k].pause); ++k) {
            if (EstMot(k, "une") && EstMot(k + 1, "et") && EstMot(k + 2, "indivisible"))
                break;
            const nombres::Mot m = *p_[k].chiffre;
            if (m.role == nombres::Role::Et &&
                (n == 0 || mots[n - 1].role != nombres::Role::Dizaine || !EstChiffre(k + 1)))
                break;
            mots[n++] = m;
        }
        if (n == 0)
            return Erreur(Defaut::MotInconnu, i, i);
        const auto v = nombres::Lire(std::span(mots).first(n));
        if (!v)
            return Erreur(Defaut::NombreInvalide, i, k - 1);
        return Pousser({.role = Role::Nombre,
                        .premier = i,
                        .dernier = k - 1,
                        .valeur = v->valeur,
                        .forme = Forme::Mots},
                       i);
    }

    bool Nombre(int& i) {
        const Jeton& j = j_[i];
        if (i + 1 < static_cast<int>(j_.size()) && j_[i + 1].colle &&
            (j_[i + 1].sorte == Jeton::Barre || j_[i + 1].sorte == Jeton::Tiret))
            return EnChiffres(i);
        Element e{.role = Role::Nombre,
                  .premier = i,
                  .dernier = i,
                  .valeur = j.valeur,
                  .chiffres = j.chiffres};
        const std::string_view s = j.plie;
        if (s.empty())
            return Pousser(e, i);
        if (((s == "er" || s == "re") && j.valeur == 1) || s == "e" || s == "eme" || s == "ieme")
            return Pousser(e, i);
        if (s == "bre" && j.valeur >= 7 && j.valeur <= 10) // 7bre: septembre
            return Pousser({.role = Role::Mois,
                            .premier = i,
                            .dernier = i,
                            .valeur = j.valeur + 1,
                            .calendrier = Calendrier::Gregorien},
                           i);
        return Erreur(Defaut::MotInconnu, i, i);
    }

    // Figures joined by "/" or "-": day/month/year or year-month-day.
    bool EnChiffres(int& i) {
        int k = i;
        while (k + 2 < static_cast<int>(j_.size()) && j_[k + 1].colle && j_[k + 2].colle &&
               (j_[k + 1].sorte == Jeton::Barre || j_[k + 1].sorte == Jeton::Tiret) &&
               j_[k + 2].sorte == Jeton::Nombre)
            k += 2;
        const bool trois = k == i + 4;
        auto nombre = [&](int m, int maxChiffres) {
            return j_[m].plie.empty() && j_[m].chiffres <= maxChiffres;
        };
        Element e{.role = Role::Chiffres, .premier = i, .dernier = k};
        e.calendrier = Calendrier::Gregorien;
        if (trois && j_[i + 1].sorte == Jeton::Barre && j_[i + 3].sorte == Jeton::Barre &&
            nombre(i, 2) && nombre(i + 2, 2) && nombre(i + 4, 9)) {
            e.jour = j_[i].valeur, e.mois = j_[i + 2].valeur, e.an = j_[i + 4].valeur;
            return Pousser(e, i);
        }
        if (trois && j_[i + 1].sorte == Jeton::Tiret && j_[i + 3].sorte == Jeton::Tiret &&
            j_[i].chiffres == 4 && nombre(i, 4) && nombre(i + 2, 2) && nombre(i + 4, 2)) {
            e.an = j_[i].valeur, e.mois = j_[i + 2].valeur, e.jour = j_[i + 4].valeur;
            return Pousser(e, i);
        }
        return Erreur(Defaut::Forme, i, std::max(k, i + 1));
    }

    std::span<const Jeton> j_;
    std::span<const Possible> p_;
    std::span<const int> mois_;
    std::array<Element, kMaxJetons + 1> e_;
    std::size_t n_ = 0;
};

struct Echec {
    int jeton; // where reading stopped, to tell which of two readings went further
    std::string raison;
};

// The year item of An `an` or of the Gregorian year `an`, outside the list for one it lacks.
int IndexAn(Calendrier c, int an) {
    return c == Calendrier::Republicain ? an - 1 : an - 1792;
}

std::string NomMois(const DateLue& d) {
    const ItemList items =
        d.calendrier == Calendrier::Republicain ? items::MoisRep : items::MoisGreg;
    std::string nom = Cp1252ToUtf8(items[*d.mois]);
    if (!nom.empty())
        nom[0] = static_cast<char>(nom[0] - 'A' + 'a');
    return nom;
}

// "le 26 messidor an II", "le 1er janvier 1800": a day whose month exists.
std::string Ecrite(const DateLue& d) {
    const int jour = *d.jour + 1;
    std::string s =
        "le " + (jour == 1 ? std::string("1er") : std::to_string(jour)) + ' ' + NomMois(d);
    if (d.calendrier == Calendrier::Gregorien)
        return s + ' ' + std::to_string(d.an + 1792);
    const std::string romain = nombres::EcrireRomain(d.an + 1);
    return s + " an " + (romain.empty() ? std::to_string(d.an + 1) : romain);
}

class Analyse {
public:
    Analyse(const Texte& t, std::span<const Element> elements) : t_(t), e_(elements) {
        fin_ = static_cast<int>(e_.size());
        const auto erreur = std::ranges::find(e_, Role::Erreur, &Element::role);
        if (erreur != e_.end())
            fin_ = static_cast<int>(erreur - e_.begin());
    }

    std::variant<Lecture, Echec> Lire() {
        Lecture l;
        if (!Tout(l))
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
                                  std::string(Est(Role::And) ? "BET" : "FROM") + " » n'est pas lu");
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
            d = {Calendrier::Gregorien, e.jour - 1, e.mois - 1, e.an - 1792};
            return true;
        }
        if (e.role == Role::Fete) {
            if (calendrier == Calendrier::Gregorien)
                return Manque(k_, t_.Cite(e) + " n'est pas un jour grégorien");
            ++k_;
            d = {Calendrier::Republicain, e.valeur - 1, 12, 0};
            return Annee(d, e);
        }
        if (e.role == Role::Nombre && EstA(k_ + 1, Role::Mois)) {
            if (e.forme == Forme::Romain || e.valeur > 99)
                return Manque(k_, t_.Cite(e) + " n'est pas un jour");
            ++k_;
            if (!Mois(d, calendrier))
                return false;
            d.jour = e.valeur - 1;
            return Annee(d, e_[k_ - 1]);
        }
        if (e.role == Role::Mois) {
            if (!Mois(d, calendrier))
                return false;
            return Annee(d, e);
        }
        if ((e.role == Role::Nombre || e.role == Role::An) && !nom)
            return AnneeSeule(d, calendrier);
        if (e.role == Role::Nombre)
            return Manque(k_ + 1, "il manque le mois après " + t_.Cite(e));
        return Manque(k_, t_.Cite(e) + " n'est pas à sa place");
    }

    bool Mois(DateLue& d, std::optional<Calendrier> calendrier) {
        const Element& m = e_[k_];
        if (calendrier && *calendrier != m.calendrier)
            return Manque(
                k_, t_.Cite(m) + " n'est pas un mois " +
                        (*calendrier == Calendrier::Republicain ? "républicain" : "grégorien"));
        ++k_;
        d = {m.calendrier, std::nullopt, m.valeur, 0};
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
        if (d.calendrier == Calendrier::Gregorien && n.forme == Forme::Romain)
            return Manque(k_, t_.Cite(n) + " n'est pas une année grégorienne");
        ++k_;
        d.an = IndexAn(d.calendrier, n.valeur);
        return true;
    }

    // A year alone: "an II", "XIV", "1794", "mil huit cent cinq". Without a calendar's name
    // or "an", a number is a year only when it has four figures or is a thousand or more.
    bool AnneeSeule(DateLue& d, std::optional<Calendrier> calendrier) {
        const Element* an = Est(Role::An) ? &e_[k_++] : nullptr;
        if (!Est(Role::Nombre))
            return Manque(k_, "il manque l'année après " + t_.Cite(*an));
        const Element& n = e_[k_];
        const bool grand = n.forme == Forme::Chiffres ? n.chiffres == 4 : n.valeur >= 1000;
        Calendrier c;
        if (calendrier)
            c = *calendrier;
        else if (n.forme == Forme::Romain)
            c = Calendrier::Republicain;
        else if (an)
            c = n.valeur >= 1000 ? Calendrier::Gregorien : Calendrier::Republicain;
        else if (grand)
            c = Calendrier::Gregorien;
        else
            return Manque(k_ + 1, "il manque le mois après " + t_.Cite(n));
        if (c == Calendrier::Gregorien && n.forme == Forme::Romain)
            return Manque(k_, t_.Cite(n) + " n'est pas une année grégorienne");
        ++k_;
        d = {c, std::nullopt, std::nullopt, IndexAn(c, n.valeur)};
        return true;
    }

    // A décade day must fall on a Republican day, a weekday on a Gregorian one, and either
    // must be the day's own.
    bool NomDuJour(const DateLue& d, const Element& nom) {
        const bool decade = nom.role == Role::Decade;
        if (decade != (d.calendrier == Calendrier::Republicain))
            return Manque(k_, t_.Cite(nom) + " ne va pas avec une date " +
                                  (decade ? "grégorienne" : "républicaine"));
        if (!d.jour || !d.mois)
            return Manque(k_, "il manque le jour après " + t_.Cite(nom));
        if (decade && *d.mois == 12)
            return Manque(k_, "les jours complémentaires n'ont pas de nom de décade");
        const auto vrai = decade ? Decade(d) : Semaine(d);
        if (!vrai || *vrai == nom.valeur)
            return true;
        using Noms = std::span<const std::string_view>;
        const Noms noms = decade ? Noms(noms::kDecade) : Noms(noms::kSemaine);
        return Manque(k_, Ecrite(d) + " est un " + Cp1252ToUtf8(noms[*vrai]) + ", pas un " +
                              Cp1252ToUtf8(noms[nom.valeur]));
    }

    // None for a day that does not exist, which the command refuses later.
    static std::optional<int> Decade(const DateLue& d) {
        if (*d.jour < 0 || *d.jour > 29 || *d.mois < 0 || *d.mois > 11)
            return std::nullopt;
        return *d.jour % 10;
    }
    static std::optional<int> Semaine(const DateLue& d) {
        using namespace std::chrono;
        const int an = d.an + 1792;
        if (an < 1 || an > 9999 || *d.jour < 0 || *d.mois < 0)
            return std::nullopt;
        const year_month_day ymd{year(an), month(static_cast<unsigned>(*d.mois + 1)),
                                 day(static_cast<unsigned>(*d.jour + 1))};
        if (!ymd.ok())
            return std::nullopt;
        return static_cast<int>(weekday(sys_days(ymd)).c_encoding());
    }

    const Texte& t_;
    std::span<const Element> e_;
    int fin_;
    int k_ = 0;
    std::optional<Echec> echec_;
    int echecA_ = 0;
};

bool ChaqueDateASonMois(const Lecture& l) {
    return l.date.mois && (!l.fin || l.fin->mois);
}

Possible PossibleDe(const Jeton& j) {
    Possible p;
    if (j.sorte != Jeton::Mot && j.sorte != Jeton::Arobase)
        return p;
    const Fiche f = FicheDe(j.plie);
    p.sens = f.sens;
    if (j.sorte == Jeton::Arobase)
        return p;
    p.chiffre = f.chiffre;
    if (!p.sens && !p.chiffre)
        p.romain = nombres::Romain(j.plie);
    // "sept." can only be the month
    p.ambigu = p.sens && p.chiffre && p.sens->classe == Classe::Mois && !j.point;
    if (p.sens && p.chiffre && !p.ambigu)
        p.chiffre.reset();
    return p;
}

struct Lecteur {
    Texte texte;
    std::span<const Possible> possibles;

    std::variant<Lecture, Echec> Essayer(std::span<const int> mois) const {
        const Decoupage d(texte.jetons, possibles, mois);
        return Analyse(texte, d.Elements()).Lire();
    }
};

} // namespace

Lu Lire(std::string_view texte) {
    const Lexeur lexeur(texte);
    const std::span<const Jeton> jetons = lexeur.Jetons();
    std::array<Possible, kMaxJetons + 1> possibles;
    std::array<int, kMaxJetons + 1> ambigus;
    std::size_t nAmbigus = 0;
    for (std::size_t i = 0; i < jetons.size(); ++i) {
        possibles[i] = PossibleDe(jetons[i]);
        if (possibles[i].ambigu)
            ambigus[nAmbigus++] = static_cast<int>(i);
    }
    const Lecteur lecteur{{texte, jetons}, std::span(possibles).first(jetons.size())};
    if (nAmbigus > kMaxAmbigus)
        return ErreurLecture{"le texte a trop de mots comme " +
                             lecteur.texte.Cite(ambigus[0], ambigus[0]) + " pour une date"};

    // Each ambiguous word is a number, or one or two of them (two dates of a span) are months.
    auto premiere = lecteur.Essayer({});
    if (auto* l = std::get_if<Lecture>(&premiere); l && (nAmbigus == 0 || ChaqueDateASonMois(*l)))
        return *l;
    std::vector<std::pair<std::array<int, 2>, Lecture>> lues;
    std::optional<Echec> loin;
    auto garder = [&](std::variant<Lecture, Echec> r, std::array<int, 2> mois) {
        if (auto* l = std::get_if<Lecture>(&r)) {
            if (std::ranges::none_of(lues, [&](const auto& x) { return x.second == *l; }))
                lues.push_back({mois, *l});
        } else if (auto& e = std::get<Echec>(r); !loin || e.jeton > loin->jeton) {
            loin = std::move(e);
        }
    };
    garder(std::move(premiere), {-1, -1});
    for (std::size_t a = 0; a < nAmbigus; ++a) {
        const int un[] = {ambigus[a]};
        garder(lecteur.Essayer(un), {ambigus[a], -1});
        for (std::size_t b = a + 1; b < nAmbigus; ++b) {
            const int deux[] = {ambigus[a], ambigus[b]};
            garder(lecteur.Essayer(deux), {ambigus[a], ambigus[b]});
        }
    }
    if (lues.size() == 1)
        return lues.front().second;
    if (lues.empty())
        return ErreurLecture{std::move(loin->raison)};
    // Name the first word the two readings take differently.
    const auto& [ma, _] = lues[0];
    const auto& [mb, __] = lues[1];
    int mot = -1;
    for (int i : std::span(ambigus).first(nAmbigus))
        if ((std::ranges::find(ma, i) != ma.end()) != (std::ranges::find(mb, i) != mb.end())) {
            mot = i;
            break;
        }
    const Sens& mois = *possibles[static_cast<std::size_t>(mot)].sens;
    const DateLue d{mois.calendrier, std::nullopt, mois.valeur, 0};
    return ErreurLecture{lecteur.texte.Cite(mot, mot) + " peut être le mois de " + NomMois(d) +
                         " ou un nombre"};
}

std::optional<DateLue> JourEntier(std::string_view texte) {
    const Lu lu = Lire(texte);
    const Lecture* l = std::get_if<Lecture>(&lu);
    if (!l || l->fin || l->qualificatif != Qualificatif::Aucun || !l->date.jour || !l->date.mois)
        return std::nullopt;
    const DateLue& d = l->date;
    const bool rep = d.calendrier == Calendrier::Republicain;
    const std::array<ItemList, 3> listes =
        rep ? std::array{items::JourRep, items::MoisRep, items::AnRep}
            : std::array{items::JourGreg, items::MoisGreg, items::AnGreg};
    const std::array<int, 3> valeurs = {*d.jour, *d.mois, d.an};
    for (std::size_t i = 0; i < 3; ++i)
        if (valeurs[i] < 0 || valeurs[i] >= listes[i].Count())
            return std::nullopt;
    return d;
}

} // namespace calendar
