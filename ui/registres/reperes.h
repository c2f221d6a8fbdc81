#pragma once

#include <QObject>
#include <vector>

#include "document.h"

class VueTexte;

// The dates marked in the text view: which one stands at a place of the text, the one to select,
// and the tooltip of the one hovered.
class Reperes : public QObject {
    Q_OBJECT

public:
    explicit Reperes(VueTexte* texte);      // the view shows the document last indexed
    void Indexer(const Document* document); // outlives its use here
    int TrouvailleA(int position) const;    // the finding at a character of the text, or -1
    void Choisir(int trouvaille);           // selects it in the text, centred

protected:
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    VueTexte* texte_;
    const Document* document_ = nullptr;
    std::vector<int> parPosition_; // the findings by where they start in the text
};
