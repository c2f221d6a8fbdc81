#pragma once

#include <functional>
#include <string>

#include "command/field.h"
#include "text/text.h"

namespace calendar {

// A date field held in memory. Its selection follows its text: as soon as the text is not exactly
// the selected item's, the field has no selection, so it never converts a value it does not show.
class ChampListe final : public ChampDate {
public:
    explicit ChampListe(Liste items) : items_(items) {}

    std::string Text() const override { return texte_; }
    bool Vide() const override { return texte_.empty(); }
    void ChangerTexte(std::string_view texte) override;
    int ItemIndex() const override { return index_; }
    void Selectionner(int i) override;
    Liste Items() const override { return items_; }

    // One typed character, as at the keyboard: the text typed so far, which replaces the
    // highlighted completion, is completed from the first item it begins. OnSelect fires when
    // the selection change.
    void Taper(char c, Pliage pliage = Pliage::Casse);
    void Taper(std::string_view texte, Pliage pliage = Pliage::Casse);
    // Deletes the highlighted completion, or else the last character; drops the selection.
    void RetourArriere();

    // The characters typed so far; the rest of Text() is the highlighted completion.
    std::string_view Saisie() const { return std::string_view(texte_).substr(0, saisis_); }

    std::function<void()> OnSelect;

private:
    Liste items_;
    std::string texte_;
    std::size_t saisis_ = 0; // 0..texte_.size()
    int index_ = -1;
};

} // namespace calendar
