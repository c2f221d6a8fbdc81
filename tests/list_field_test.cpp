#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "command/list_field.h"
#include "date/tables.h"
#include "field_cases.h"
#include "typing_cases.h"

using namespace calendar;

namespace {

TEST(ChampListe, AnswersTheFieldTable) {
    RunFieldCases([] { return std::make_unique<ChampListe>(items::MoisRep); });
    ExpectItemReads(ChampListe(items::MoisRep));
}

// The two fields of the typing table, typed into as at the keyboard.
struct ListTypist {
    ChampListe jour{items::JourRep};
    ChampListe mois{items::MoisRep};
    int jourSelects = 0;
    int moisSelects = 0;

    ListTypist() {
        jour.OnSelect = [this] { ++jourSelects; };
        mois.OnSelect = [this] { ++moisSelects; };
    }
    ChampListe& Field(bool m) { return m ? mois : jour; }
    void Taper(bool m, std::string_view keys) {
        for (char c : keys)
            c == '\b' ? Field(m).RetourArriere() : Field(m).Taper(c);
    }
    ChampVu Vu(bool m) { return VuDe(Field(m)); }
    std::string Highlighted(bool m) {
        return Cp1252ToUtf8(Field(m).Text().substr(Field(m).Saisie().size()));
    }
    int Selects(bool m) const { return m ? moisSelects : jourSelects; }
};

TEST(ChampListe, AnswersTheTypingTable) {
    RunTypingCases([] { return std::make_unique<ListTypist>(); });
}

struct Typing : ::testing::Test {
    ChampListe jour{items::JourRep};
    ChampListe mois{items::MoisRep};
    int selects = 0;

    void SetUp() override {
        jour.OnSelect = [this] { ++selects; };
        mois.OnSelect = [this] { ++selects; };
    }
};

TEST_F(Typing, CaseOfTheItemIsShown) {
    mois.Taper(W("VENDÉ"));
    EXPECT_EQ(VuDe(mois), (ChampVu{0, W("Vendémiaire")}));
    EXPECT_EQ(selects, 1);
}

TEST_F(Typing, TheLongestItemCompletesToItsLastCharacter) {
    mois.Taper(W("Complémentaire"));
    EXPECT_EQ(VuDe(mois), (ChampVu{12, W("Complémentaire")}));
    mois.Taper('s');
    EXPECT_EQ(VuDe(mois), (ChampVu{-1, W("Complémentaires")}));
    mois.RetourArriere();
    mois.RetourArriere();
    mois.Taper('e');
    EXPECT_EQ(VuDe(mois), (ChampVu{12, W("Complémentaire")}));
    jour.Taper("30");
    EXPECT_EQ(VuDe(jour), (ChampVu{29, "30"}));
    jour.Taper('0');
    EXPECT_EQ(VuDe(jour), (ChampVu{-1, "300"}));
}

TEST_F(Typing, AMegabyteWordIsKeptWhole) {
    const std::string word = "1" + std::string(1 << 20, 'x');
    jour.Taper(word);
    EXPECT_EQ(VuDe(jour), (ChampVu{-1, word}));
    EXPECT_EQ(jour.Saisie(), word);
    EXPECT_EQ(selects, 1); // "1"
    jour.RetourArriere();
    EXPECT_EQ(jour.Text(), word.substr(0, word.size() - 1));
}

TEST_F(Typing, WritingTheTextEndsTheCompletion) {
    const std::function<void(ChampListe&)> writes[] = {
        [](ChampListe& f) { f.ChangerTexte(W("Vendémiaire")); },
        [](ChampListe& f) { Choisir(f, 0); },
    };
    for (const auto& write : writes) {
        ChampListe f(items::MoisRep);
        f.Taper('V');
        write(f);
        EXPECT_EQ(f.Saisie(), W("Vendémiaire"));
        f.Taper('x');
        EXPECT_EQ(VuDe(f), (ChampVu{-1, W("Vendémiairex")}));
    }
}

TEST_F(Typing, AccentsOptionalOnRequest) {
    mois.Taper("nivose", Pliage::CasseEtAccents);
    EXPECT_EQ(VuDe(mois), (ChampVu{3, W("Nivôse")}));
    ChampListe strict(items::MoisRep);
    strict.Taper("nivose");
    EXPECT_EQ(VuDe(strict), (ChampVu{-1, "Nivose"})); // the case completion showed
}

} // namespace
