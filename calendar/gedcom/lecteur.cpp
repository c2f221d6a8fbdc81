#include "gedcom/lecteur.h"

#include <algorithm>
#include <cstring>

#include "text/text.h"

namespace calendar {

namespace {

constexpr std::size_t kBloc = 1 << 16;

bool Chiffre(char c) {
    return c >= '0' && c <= '9';
}

// Reads the parts of a line's text; false when it is not a GEDCOM line.
bool Analyser(std::string_view t, LigneGedcom& l) {
    std::size_t i = 0;
    while (i < t.size() && EspaceGedcom(t[i]))
        ++i;
    l.marge = i;
    if (i == t.size()) {
        l.vide = true;
        return true;
    }
    const std::size_t debutNiveau = i;
    while (i < t.size() && Chiffre(t[i]) && i - debutNiveau < 3)
        l.niveau = l.niveau * 10 + (t[i++] - '0');
    if (i == debutNiveau || i == t.size() || t[i] != ' ')
        return false;
    while (i < t.size() && t[i] == ' ')
        ++i;
    if (i < t.size() && t[i] == '@') {
        const std::size_t fin = t.find(' ', i);
        if (fin == std::string_view::npos || fin - i < 3 || t[fin - 1] != '@')
            return false;
        l.xref = {i, fin - i};
        i = fin;
        while (i < t.size() && t[i] == ' ')
            ++i;
    }
    const std::size_t fin = std::min(t.find(' ', i), t.size());
    if (fin == i)
        return false;
    l.etiquette = {i, fin - i};
    if (fin < t.size()) {
        l.aValeur = true;
        l.valeur = {fin + 1, t.size() - fin - 1};
    }
    return true;
}

// Whether `texte` has no blank at either end, no tab and no two spaces running.
bool Serre(std::string_view texte) {
    if (!texte.empty() && (EspaceGedcom(texte.front()) || EspaceGedcom(texte.back())))
        return false;
    for (std::size_t i = 0; i < texte.size(); ++i)
        if (texte[i] == '\t' || (texte[i] == ' ' && texte[i + 1] == ' '))
            return false;
    return true;
}

// "https://gedcom.io/terms/v7/month-COMP" names the month COMP of the French calendar.
constexpr std::string_view kTermes = "https://gedcom.io/terms/v7/";

} // namespace

Source SourceDe(std::string_view octets) {
    return [octets, pos = std::size_t{0}](char* tampon, std::size_t taille) mutable {
        const std::size_t n = std::min(taille, octets.size() - pos);
        std::memcpy(tampon, octets.data() + pos, n);
        pos += n;
        return n;
    };
}

std::string Utf8(const Entete& entete, std::string_view texte) {
    return Largeur(entete.codage) == 2 ? std::string(texte) : EnUtf8(texte, entete.codage);
}

std::string Resserrer(std::string&& texte) {
    return Serre(texte) ? std::move(texte) : Resserrer(std::string_view(texte));
}

std::string Resserrer(std::string_view texte) {
    if (Serre(texte))
        return std::string(texte);
    std::string out;
    for (const char c : texte) {
        if (!EspaceGedcom(c))
            out += c;
        else if (!out.empty() && out.back() != ' ')
            out += ' ';
    }
    if (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

bool Decoupeur::Remplir() {
    if (epuise_)
        return false;
    if (pos_ > 0) {
        tampon_.erase(0, pos_);
        pos_ = 0;
    }
    const std::size_t avant = tampon_.size();
    tampon_.resize(avant + kBloc);
    const std::size_t n = source_(tampon_.data() + avant, kBloc);
    tampon_.resize(avant + n);
    epuise_ = n == 0;
    return n > 0;
}

std::string_view Decoupeur::Apercu(std::size_t n) {
    while (tampon_.size() - pos_ < n && Remplir()) {
    }
    return std::string_view(tampon_).substr(pos_, n);
}

void Decoupeur::Sauter(std::size_t n) {
    pos_ += n;
    lus_ += n;
}

void Decoupeur::Unites(std::size_t largeur, bool grosBout) {
    largeur_ = largeur;
    grosBout_ = grosBout;
}

// The first code unit from i on that is CR or LF, or the end of the units read.
std::size_t Decoupeur::ProchaineFin(std::size_t i) const {
    if (largeur_ == 1) {
        const std::string_view reste = std::string_view(tampon_).substr(i);
        const std::size_t lf = reste.find('\n');
        const std::size_t cr = reste.substr(0, lf).find('\r');
        return i + std::min({lf, cr, reste.size()});
    }
    while (i + largeur_ <= tampon_.size() && !EstFin(i))
        i += largeur_;
    return i;
}

// Whether the code unit at i is CR or LF.
bool Decoupeur::EstFin(std::size_t i) const {
    if (largeur_ == 1)
        return tampon_[i] == '\r' || tampon_[i] == '\n';
    const char bas = tampon_[i + (grosBout_ ? 1 : 0)];
    const char haut = tampon_[i + (grosBout_ ? 0 : 1)];
    return haut == '\0' && (bas == '\r' || bas == '\n');
}

bool Decoupeur::Suivante(std::string_view& contenu, std::string_view& fin) {
    std::size_t i = pos_;
    for (;;) {
        i = ProchaineFin(i);
        if (i + largeur_ <= tampon_.size())
            break;
        const std::size_t vu = i - pos_;
        if (!Remplir()) {
            if (tampon_.size() == pos_)
                return false;
            const std::size_t taille = tampon_.size() - pos_;
            contenu = std::string_view(tampon_).substr(pos_, taille);
            fin = {};
            Sauter(taille);
            return true;
        }
        i = pos_ + vu;
    }
    // A CR LF or LF CR pair is one terminator; a second CR or LF begins a blank line.
    std::size_t apres = i + largeur_;
    if (apres + largeur_ > tampon_.size() && !epuise_) {
        const std::size_t debut = i - pos_;
        Remplir();
        i = pos_ + debut;
        apres = i + largeur_;
    }
    if (apres + largeur_ <= tampon_.size() && EstFin(apres) &&
        std::memcmp(&tampon_[apres], &tampon_[i], largeur_) != 0)
        apres += largeur_;
    contenu = std::string_view(tampon_).substr(pos_, i - pos_);
    fin = std::string_view(tampon_).substr(i, apres - i);
    Sauter(apres - pos_);
    return true;
}

void Enregistrement::Vider() {
    brut.clear();
    texte.clear();
    lignes.clear();
}

void Enregistrement::DeplacerDerniere(Enregistrement& vers) {
    const LigneGedcom& l = lignes.back();
    vers.Vider();
    vers.brut = brut.substr(l.brut);
    vers.texte = texte.substr(l.texte);
    LigneGedcom premiere = l;
    premiere.brut = 0;
    premiere.texte = 0;
    vers.lignes.push_back(premiere);
    brut.resize(l.brut);
    texte.resize(l.texte);
    lignes.pop_back();
}

bool LecteurGedcom::Echoue(int ligne, std::string raison) {
    if (!erreur_)
        erreur_ = ErreurGedcom{ligne, std::move(raison)};
    return false;
}

bool LecteurGedcom::Commencer() {
    commence_ = true;
    const Debut debut = LireDebut(decoupeur_.Apercu(4));
    if (debut.codage) {
        entete_.codage = *debut.codage;
        entete_.marque = std::string(decoupeur_.Apercu(debut.marque));
        decoupeur_.Sauter(debut.marque);
        decoupeur_.Unites(Largeur(*debut.codage), *debut.codage == Codage::Utf16Be);
    }
    if (decoupeur_.Apercu(1).empty())
        return Echoue(0, "le fichier est vide");
    return true;
}

bool LecteurGedcom::LireLigne(Enregistrement& e) {
    std::string_view contenu, fin;
    if (!decoupeur_.Suivante(contenu, fin))
        return false;
    LigneGedcom l;
    l.numero = ++numero_;
    l.brut = e.brut.size();
    l.brutTaille = contenu.size() + fin.size();
    l.finTaille = fin.size();
    e.brut.append(contenu).append(fin);
    l.texte = e.texte.size();
    if (Largeur(entete_.codage) == 2)
        e.texte += EnUtf8(contenu, entete_.codage);
    else
        e.texte.append(contenu);
    l.texteTaille = e.texte.size() - l.texte;
    const bool lue = Analyser(e.Texte(l), l);
    if (!Controler(e, l, lue))
        return false;
    e.lignes.push_back(l);
    return true;
}

// A file begins with "0 HEAD"; each line has a level and a tag, its level at most one deeper
// than the line before.
bool LecteurGedcom::Controler(const Enregistrement& e, const LigneGedcom& l, bool lue) {
    if (niveau_ < 0 && !l.vide &&
        (!lue || l.niveau != 0 || e.Partie(l, l.etiquette) != "HEAD" || l.xref.second != 0))
        return Echoue(l.numero, "ce n'est pas un fichier GEDCOM : il ne commence pas par "
                                "« 0 HEAD »");
    if (!lue)
        return Echoue(l.numero, "« " + Citation(e.Texte(l)) + " » n'est pas une ligne GEDCOM");
    if (l.vide)
        return true;
    if (niveau_ >= 0 && l.niveau > niveau_ + 1)
        return Echoue(l.numero, "le niveau " + std::to_string(l.niveau) + " suit un niveau " +
                                    std::to_string(niveau_));
    niveau_ = l.niveau;
    return true;
}

bool LecteurGedcom::LireEntete(const Enregistrement& tete) {
    std::string parent;
    std::pair<std::string, int> jeu; // HEAD.CHAR and its line
    for (const LigneGedcom& l : tete.lignes) {
        if (l.vide)
            continue;
        const std::string_view etiquette = tete.Partie(l, l.etiquette);
        const std::string_view valeur = tete.Partie(l, l.valeur);
        if (l.niveau == 1)
            parent = etiquette;
        if (l.niveau == 1 && etiquette == "CHAR")
            jeu = {std::string(valeur), l.numero};
        if (l.niveau == 2 && parent == "GEDC" && etiquette == "VERS") {
            entete_.version = valeur;
            entete_.version7 = valeur.starts_with("7");
        }
        if (l.niveau == 2 && parent == "SCHMA" && etiquette == "TAG") {
            const std::size_t espace = valeur.find(' ');
            if (espace == std::string_view::npos)
                continue;
            const std::string_view tag = valeur.substr(0, espace);
            const std::string_view uri = valeur.substr(espace + 1);
            if (uri == std::string(kTermes) + "cal-FRENCH_R")
                entete_.calendriersFrancais.emplace_back(tag);
            else if (uri == std::string(kTermes) + "PHRASE")
                entete_.phrases.emplace_back(tag);
            else if (uri.starts_with(std::string(kTermes) + "month-"))
                entete_.moisFrancais.emplace_back(tag, uri.substr(kTermes.size() + 6));
        }
    }
    return Choisir(jeu.first, jeu.second);
}

// The bytes' own mark or pattern comes before what HEAD.CHAR says; "UNICODE" in a file of
// 8-bit units is taken for UTF-8, the only 8-bit form of Unicode.
bool LecteurGedcom::Choisir(std::string_view jeu, int ligne) {
    if (!entete_.marque.empty() || Largeur(entete_.codage) == 2 || jeu.empty())
        return true;
    const std::optional<Codage> nomme = CodageNomme(jeu);
    if (!nomme)
        return Echoue(ligne, "jeu de caractères « " + Citation(jeu) +
                                 " » inconnu (UTF-8, UNICODE, ASCII, ANSEL ou ANSI attendu)");
    entete_.codage = *nomme == Codage::Utf16Le ? Codage::Utf8 : *nomme;
    return true;
}

bool LecteurGedcom::Suivant(Enregistrement& e) {
    e.Vider();
    if (!commence_ && !Commencer())
        return false;
    if (erreur_)
        return false;
    std::swap(e, attente_);
    bool tete = !e.lignes.empty() && !e.lignes.back().vide; // its level-0 line is there
    while (LireLigne(e)) {
        const LigneGedcom& l = e.lignes.back();
        if (l.vide || l.niveau != 0)
            continue;
        if (!tete) {
            tete = true;
            continue;
        }
        e.DeplacerDerniere(attente_); // the next record's first line, for the next call
        break;
    }
    if (erreur_)
        return false;
    if (e.lignes.empty())
        return false;
    if (enTete_) {
        enTete_ = false;
        return LireEntete(e);
    }
    return true;
}

} // namespace calendar
