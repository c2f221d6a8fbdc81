#include "reader/lexicon.h"

#include <algorithm>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "date/tables.h"
#include "records/date_words.h"
#include "records/day_names.h"
#include "records/format.h"
#include "records/month_words.h"
#include "text/folding.h"
#include "text/text.h"

namespace calendar::lecteur {

namespace {

struct Entree {
    std::string mot;
    Sens sens;
};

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
    {"jour", Classe::Jour},
    {"jours", Classe::Jour},
    {"fete", Classe::Jour},
    {"fetes", Classe::Jour},
    {"mois", Classe::MotMois},
    {"annee", Classe::Annee},
    {"dernier", Classe::Dernier},
    {"sans", Classe::Sans},
    {"culottide", Classe::Culottide},
    {"culottides", Classe::Culottide},
    {"culotide", Classe::Culottide},
    {"culotides", Classe::Culottide},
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

void MotsDesMois(std::vector<Entree>& mots) {
    for (auto& [plie, mois, calendrier, entier] : mots_des_mois::TousLesMots())
        mots.push_back({std::move(plie), {Classe::Mois, mois, calendrier, entier}});
}

void MotsDesJours(std::vector<Entree>& mots) {
    for (int i = 0; i < 10; ++i)
        mots.push_back(
            {PlierItem(noms::kDecade[static_cast<std::size_t>(i)]), {Classe::Decade, i}});
    for (const noms::GraphieDeDecade& g : noms::kGraphiesDecade)
        mots.push_back({std::string(g.plie), {Classe::Decade, g.jour}});
    for (int i = 0; i < 7; ++i)
        mots.push_back(
            {PlierItem(noms::kSemaine[static_cast<std::size_t>(i)]), {Classe::Semaine, i}});
    for (int i = 0; i < 6; ++i)
        mots.push_back(
            {PlierItem(noms::FeteDu({i + 1, kComplementaire, 1}).nom), {Classe::Fete, i + 1}});
    mots.push_back({"vertus", {Classe::Fete, 1}}); // as some registers write them
    mots.push_back({"recompense", {Classe::Fete, 5}});
}

void MotsDeLaRepublique(std::vector<Entree>& mots) {
    using namespace mots_des_dates;
    mots.push_back({std::string(kRepublique), {Classe::Republique}});
    mots.push_back({std::string(kRep), {Classe::Republique}});
    for (const std::string_view francaise : kFrancaise)
        mots.push_back({std::string(francaise), {Classe::Francaise}});
    mots.push_back({std::string(kIndivisible), {Classe::Indivisible}});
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
    mots.push_back({PlierItem(gedcom::kDe), {Classe::From}});
    mots.push_back({PlierItem(gedcom::kA), {Classe::To}});
    mots.push_back({PlierItem(gedcom::kInterprete), {Classe::Int}});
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
    MotsDeLaRepublique(mots);
    for (const auto& [mot, classe] : kMotsSimples)
        mots.push_back({mot, {classe}});
    std::stable_sort(mots.begin(), mots.end(),
                     [](const Entree& a, const Entree& b) { return a.mot < b.mot; });
    // "oct" is both French and GEDCOM: one meaning kept for each word and class.
    const auto doublons =
        std::unique(mots.begin(), mots.end(), [](const Entree& a, const Entree& b) {
            return a.mot == b.mot && a.sens.classe == b.sens.classe &&
                   a.sens.valeur == b.sens.valeur;
        });
    mots.erase(doublons, mots.end());
    return mots;
}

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

} // namespace

Fiche FicheDe(std::string_view plie) {
    static const Lexique lexique;
    return lexique.Chercher(plie);
}

bool RepubliqueApres(std::span<const Jeton> jetons, int k) {
    const int n = static_cast<int>(jetons.size());
    for (int j = k; j < n && j <= k + 2; ++j) {
        const std::string_view plie = jetons[static_cast<std::size_t>(j)].plie;
        if (plie == mots_des_dates::kRepublique || plie == mots_des_dates::kRep)
            return true;
        if (plie != "de" && plie != "la")
            return false;
    }
    return false;
}

} // namespace calendar::lecteur
