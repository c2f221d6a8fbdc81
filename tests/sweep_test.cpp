// Runs the command over every state the input fields can report, including indexes outside their
// lists, under AddressSanitizer and UndefinedBehaviorSanitizer.

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "command/list_field.h"
#include "command/valider.h"
#include "list_form.h"
#include "message_texts.h"
#include "reader/answer.h"
#include "support.h"

using namespace calendar;

namespace {

// A field that starts in any state it is given, even one no real field reaches; writes behave
// as in every field.
class RawField : public ChampDate {
public:
    RawField(Liste items, int index, std::string text)
        : items_(items), index_(index), text_(std::move(text)) {}

    std::string Text() const override { return text_; }
    bool Vide() const override { return text_.empty(); }
    void ChangerTexte(std::string_view text) override {
        text_ = text;
        if (text_ != items_[index_])
            index_ = -1;
    }
    int ItemIndex() const override { return index_; }
    void Selectionner(int i) override {
        if (i == index_)
            return;
        const bool valid = i >= 0 && i < items_.Nombre();
        index_ = valid ? i : -1;
        if (valid || i == -1)
            text_ = items_[i];
    }
    Liste Items() const override { return items_; }

private:
    Liste items_;
    int index_;
    std::string text_;
};

bool ShowsAnItemOrNothing(const ChampDate& f) {
    const int i = f.ItemIndex();
    if (i == -1)
        return f.Text().empty() || f.Text() == "x";
    return i >= 0 && i < f.Items().Nombre() && f.Text() == f.Items()[i];
}

// `first` selects which calendar the raw fields stand for: 0 Republican, 3 Gregorian.
void Sweep(int first) {
    const std::array<Liste, 6> lists = {items::JourRep,  items::MoisRep,  items::AnRep,
                                        items::JourGreg, items::MoisGreg, items::AnGreg};
    const Liste a = lists[first], b = lists[first + 1], c = lists[first + 2];
    long runs = 0;
    for (int ia = -1; ia <= a.Nombre(); ++ia)
        for (int ib = -1; ib <= b.Nombre(); ++ib)
            for (int ic = -1; ic <= c.Nombre(); ++ic)
                for (unsigned texts = 0; texts < 8; ++texts) {
                    // A non-empty text is the item's, or "x" where there is none.
                    auto text = [&](Liste l, int i, unsigned bit) {
                        return (texts & bit) == 0 ? std::string()
                               : l[i].empty()     ? "x"
                                                  : std::string(l[i]);
                    };
                    RawField ra(a, ia, text(a, ia, 1)), rb(b, ib, text(b, ib, 2)),
                        rc(c, ic, text(c, ic, 4));
                    FormulaireListe other;
                    const Formulaire fields =
                        first == 0
                            ? Formulaire{ra, rb, rc, other.JourGreg, other.MoisGreg, other.AnGreg}
                            : Formulaire{other.JourRep, other.MoisRep, other.AnRep, ra, rb, rc};
                    Journal journal;
                    Valider(fields, journal.Noter());
                    ++runs;
                    ASSERT_LE(journal.refus.size(), 1u);
                    for (const ChampDate* out : {&other.JourRep, &other.MoisRep, &other.AnRep,
                                                 &other.JourGreg, &other.MoisGreg, &other.AnGreg})
                        ASSERT_TRUE(ShowsAnItemOrNothing(*out))
                            << ia << ' ' << ib << ' ' << ic << ' ' << texts;
                }
    EXPECT_EQ(runs, (a.Nombre() + 2L) * (b.Nombre() + 2) * (c.Nombre() + 2) * 8);
}

TEST(Sweep, RepublicanFieldStates) {
    Sweep(0);
}

TEST(Sweep, GregorianFieldStates) {
    Sweep(3);
}

// A field that kept its selection under an emptied text: the Gregorian side then reaches its
// check of the texts.
TEST(Sweep, SelectedButEmptiedGregorianField) {
    FormulaireListe rep;
    RawField jour(items::JourGreg, 13, "14"), mois(items::MoisGreg, 6, ""),
        an(items::AnGreg, 2, "1794");
    Journal journal;
    Valider({rep.JourRep, rep.MoisRep, rep.AnRep, jour, mois, an}, journal.Noter());
    ASSERT_EQ(journal.refus.size(), 1u);
    EXPECT_EQ(journal.refus[0], (Refus{std::string(texte::kErreur), std::string(texte::kRemplir)}));
}

// Texts no register holds, read under the sanitizers: each gets one line, of valid UTF-8, and
// the refusals name the fault.
TEST(Sweep, HostileTexts) {
    const std::string hundredDigits = "1" + std::string(99, '0');
    const std::string formulas = [] {
        std::string s;
        for (int i = 0; i < 5; ++i)
            s += "de la République française, une et indivisible ";
        return s;
    }();
    const std::string megabyte(1 << 20, 'x');
    // Words of 40 letters joined by "_", each with its apostrophe: as many as a date may hold.
    std::string elided;
    for (int i = 0; i < 63; ++i)
        elided += std::string(19, 'a') + '_' + std::string(20, 'a') + "' ";
    std::string words;
    while (words.size() < (1u << 20))
        words += "vingt-sept sept ";
    struct Case {
        std::string texte;
        std::string_view debut; // what the line begins with
    };
    for (const auto& [texte, debut] : std::initializer_list<Case>{
             {"", "Lecture: le texte est vide"},
             {std::string(1 << 20, ' '), "Lecture: le texte est vide"},
             {megabyte, "Lecture: « xxxxxxxx"},
             {words, "Lecture: le texte a trop de mots comme « sept » pour une date"},
             {"26 messidor" + std::string(1, '\0') + " an II",
              "Lecture: le texte contient un caractère de contrôle (U+0000)"},
             {std::string(3, '\0'), "Lecture: le texte contient un caractère de contrôle (U+0000)"},
             {formulas, "Lecture: le texte ne nomme aucune date"},
             {formulas + formulas, "Lecture: le texte est trop long pour une date"},
             {elided, "Lecture: « aaaaaaaaaaaaaaaaaaa_aaaaaaaaaaaaaaaaaaaa » n'est ni un jour"},
             {hundredDigits + " messidor an II", "Lecture: « 1000000000"},
             {"an " + hundredDigits, "Lecture: « 1000000000"},
             {"14/07/" + hundredDigits, "Lecture: « 14/07 »"},
             {"26 mess\xff an II", "Lecture: le texte n'est pas en UTF-8"},
             {"26 mess\xc3", "Lecture: le texte n'est pas en UTF-8"},
             {"@#DFRENCH R" + megabyte, "Lecture: le caractère « @ »"},
             {std::string(1000, '@'), "Lecture: « @@ »"},
             {"an 999999999", texte::kErreurSaisie},
             {"32 juillet 999999999", texte::kErreurSaisie},
         }) {
        std::string out;
        RepondreLecture(texte, Format::Court, out);
        EXPECT_TRUE(out.starts_with(debut)) << out.substr(0, 200);
        EXPECT_EQ(out.find('\n'), std::string::npos);
        for (std::size_t pos = 0; pos < out.size();)
            ASSERT_TRUE(NextUtf8(out, pos)) << out;
        EXPECT_LT(out.size(), 400u);
    }
}

} // namespace
