#include "records/month_words.h"

#include "date/tables.h"
#include "records/format.h"
#include "text/folding.h"
#include "text/text.h"

namespace calendar::mots_des_mois {

namespace {

std::string PlierItem(std::string_view cp1252) {
    return PlierTexte(Cp1252ToUtf8(cp1252));
}

} // namespace

std::vector<MotDuMois> TousLesMots() {
    std::vector<MotDuMois> mots;
    for (int i = 0; i < items::MoisRep.Nombre(); ++i) {
        const std::string nom = PlierItem(items::MoisRep[i]);
        const int mois = ValeurDe(i);
        mots.push_back({nom, mois, R, true});
        mots.push_back({nom.substr(0, 4), mois, R});
        mots.push_back({PlierItem(gedcom::kMoisRep[static_cast<std::size_t>(i)]), mois, R});
    }
    for (int i = 0; i < items::MoisGreg.Nombre(); ++i) {
        const int mois = ValeurDe(i);
        mots.push_back({PlierItem(items::MoisGreg[i]), mois, G, true});
        mots.push_back({PlierItem(gedcom::kMoisGreg[static_cast<std::size_t>(i)]), mois, G});
    }
    for (const Mot& m : kAbreges)
        mots.push_back({std::string(m.plie), m.mois, m.calendrier});
    for (const Mot& m : kGraphies)
        mots.push_back({std::string(m.plie), m.mois, m.calendrier});
    return mots;
}

} // namespace calendar::mots_des_mois
