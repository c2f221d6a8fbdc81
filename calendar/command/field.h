#pragma once

#include <string>
#include <string_view>

#include "date/item_list.h"

namespace calendar {

// One drop-down date field as the conversion sees it. Texts are Windows-1252.
// Program writes never raise an event.
class ChampDate {
public:
    virtual ~ChampDate() = default;

    virtual std::string Text() const = 0;
    // Whether Text() is empty, without copying it: all the conversion asks of a text.
    virtual bool Vide() const = 0;
    virtual void ChangerTexte(std::string_view texte) = 0;

    // -1 when no item is selected.
    virtual int ItemIndex() const = 0;
    // -1 clears the selection and the text; any other index outside the list only clears the
    // selection; the index already held changes nothing.
    virtual void Selectionner(int i) = 0;

    virtual Liste Items() const = 0;
};

// Selects item i and shows its text. The text write matters when the field already held item i
// under another text.
inline void Choisir(ChampDate& champ, int i) {
    champ.Selectionner(i);
    champ.ChangerTexte(champ.Items()[i]);
}

} // namespace calendar
