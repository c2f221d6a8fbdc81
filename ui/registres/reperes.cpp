#include "reperes.h"

#include <QHelpEvent>
#include <QToolTip>
#include <algorithm>
#include <numeric>

#include "bulle.h"
#include "vue_texte.h"

Reperes::Reperes(VueTexte* texte) : QObject(texte), texte_(texte) {
    texte_->viewport()->installEventFilter(this);
}

void Reperes::Indexer(const Document* document) {
    document_ = document;
    parPosition_.resize(document_->positions.size());
    std::iota(parPosition_.begin(), parPosition_.end(), 0);
    const auto avant = [this](int a, int b) {
        return document_->positions[a] < document_->positions[b];
    };
    if (!std::is_sorted(parPosition_.begin(), parPosition_.end(), avant)) // most often they are
        std::stable_sort(parPosition_.begin(), parPosition_.end(), avant);
}

int Reperes::TrouvailleA(int position) const {
    if (!document_)
        return -1;
    const auto& debuts = document_->positions;
    auto apres = std::upper_bound(parPosition_.begin(), parPosition_.end(), position,
                                  [&](int p, int i) { return p < debuts[i]; });
    if (apres == parPosition_.begin())
        return -1;
    const int i = *std::prev(apres);
    return position < debuts[i] + document_->longueurs[i] ? i : -1;
}

void Reperes::Choisir(int trouvaille) {
    const auto i = std::size_t(trouvaille);
    texte_->Choisir(document_->positions[i], document_->positions[i] + document_->longueurs[i]);
}

bool Reperes::eventFilter(QObject* objet, QEvent* event) {
    if (objet != texte_->viewport() || event->type() != QEvent::ToolTip)
        return QObject::eventFilter(objet, event);
    const auto* aide = static_cast<QHelpEvent*>(event);
    const int caractere = texte_->CaractereA(aide->pos());
    const int i = caractere < 0 ? -1 : TrouvailleA(caractere);
    if (i >= 0)
        QToolTip::showText(aide->globalPos(), Bulle(document_->trouvailles[std::size_t(i)]),
                           texte_);
    else
        QToolTip::hideText();
    return true;
}
