#include "command/list_field.h"

namespace calendar {

namespace {

// Select passes the item itself, which needs no comparing.
bool Lit(std::string_view texte, std::string_view item) {
    return (texte.data() == item.data() && texte.size() == item.size()) || texte == item;
}

} // namespace

void ChampListe::ChangerTexte(std::string_view texte) {
    saisis_ = texte.size();
    // With a selection the text is its item's: the item again changes nothing, and any other
    // text drops the selection.
    if (index_ != -1 && Lit(texte, items_[index_]))
        return;
    index_ = -1;
    texte_ = texte;
}

void ChampListe::Selectionner(int i) {
    if (i == index_)
        return;
    if (!items_.Contient(i)) {
        index_ = -1;
        if (i == -1)
            ChangerTexte({});
        return;
    }
    index_ = i;
    texte_ = items_[i];
    saisis_ = texte_.size();
}

void ChampListe::Taper(char c, Pliage pliage) {
    // The character replaces the highlighted completion. Past the longest item nothing can be
    // completed, so typing costs the same however long the text already is.
    texte_.resize(saisis_);
    texte_.push_back(c);
    saisis_ = texte_.size();
    const int trouve = saisis_ <= items_.PlusLong() ? Completer(items_, texte_, pliage) : -1;
    const bool change = trouve != index_;
    index_ = trouve;
    if (trouve == -1)
        return;
    texte_ = items_[trouve];
    if (change && OnSelect)
        OnSelect();
}

void ChampListe::Taper(std::string_view texte, Pliage pliage) {
    for (char c : texte)
        Taper(c, pliage);
}

void ChampListe::RetourArriere() {
    if (saisis_ < texte_.size())
        texte_.resize(saisis_); // the highlighted completion
    else if (!texte_.empty())
        texte_.pop_back();
    saisis_ = texte_.size();
    index_ = -1;
}

} // namespace calendar
