// The text view's places and moves: the cursor by keys and by the mouse, the view scrolled to it.

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

#include "vue_texte.h"

int VueTexte::LignesVisibles() const {
    return std::max(1, viewport()->height() / std::max(1, fontMetrics().lineSpacing()));
}

bool VueTexte::Parcourir(
    const std::function<bool(int p, const QTextLine& ligne, qreal y)>& f) const {
    if (Nombre() == 0)
        return false;
    qreal y = kMarge - Disposition(haut_).lineAt(ligneHaut_).y();
    for (int p = haut_; p < Nombre() && y < viewport()->height(); ++p) {
        const QTextLayout& d = Disposition(p);
        for (int l = p == haut_ ? ligneHaut_ : 0; l < d.lineCount(); ++l) {
            const QTextLine ligne = d.lineAt(l);
            if (f(p, ligne, y + ligne.y()))
                return true;
        }
        y += d.boundingRect().height();
    }
    return false;
}

int VueTexte::PositionA(QPoint point) const {
    if (Nombre() == 0)
        return 0;
    int trouvee = -1, derniere = 0;
    Parcourir([&](int p, const QTextLine& ligne, qreal y) {
        derniere = Origine(p) + ligne.xToCursor(point.x() - kMarge);
        if (point.y() >= y + ligne.height())
            return false;
        trouvee = derniere;
        return true;
    });
    return trouvee >= 0 ? trouvee : derniere;
}

int VueTexte::CaractereA(QPoint point) const {
    int trouve = -1;
    Parcourir([&](int p, const QTextLine& ligne, qreal y) {
        if (point.y() < y || point.y() >= y + ligne.height())
            return false;
        const qreal x = point.x() - kMarge;
        if (x >= 0 && x < ligne.naturalTextWidth())
            trouve = Origine(p) + ligne.xToCursor(x, QTextLine::CursorOnCharacter);
        return true;
    });
    return trouve;
}

QRect VueTexte::RectDe(int position) const {
    if (Nombre() == 0)
        return {};
    const int p = ParagrapheDe(position), l = LigneDe(p, position);
    if (position < Origine(p) || position > Bout(p))
        return {}; // a long line's character out of view
    QRect rect;
    Parcourir([&](int q, const QTextLine& ligne, qreal y) {
        if (q != p || ligne.lineNumber() != l)
            return false;
        const int x = int(ligne.cursorToX(position - Origine(p)));
        rect = QRect(kMarge + x, int(y), 1, int(ligne.height()));
        return true;
    });
    return rect;
}

void VueTexte::Rapprocher(int position) {
    const int p = ParagrapheDe(position);
    if (!Longue(p))
        return;
    const int o = Origine(p);
    const int vus = Disposition(p).lineAt(0).xToCursor(viewport()->width() - 2 * kMarge);
    if (position < o || position > o + vus)
        Decaler(position - Debut(p) - vus / 2);
}

void VueTexte::Amener(int position) {
    Rapprocher(position);
    const int p = ParagrapheDe(position), l = LigneDe(p, position);
    if (std::pair(p, l) < std::pair(haut_, ligneHaut_)) {
        haut_ = p, ligneHaut_ = l;
    } else {
        const bool vue = Parcourir([&](int q, const QTextLine& ligne, qreal y) {
            return q == p && ligne.lineNumber() == l && y + ligne.height() <= viewport()->height();
        });
        if (!vue) {
            haut_ = p, ligneHaut_ = l;
            Defiler(1 - LignesVisibles());
        }
    }
    Retoucher();
    viewport()->update();
}

void VueTexte::Placer(int position) {
    if (Nombre() == 0)
        return;
    ancre_ = curseur_ = std::clamp(position, 0, int(texte_->size()));
    Amener(curseur_);
    emit cursorPositionChanged();
}

void VueTexte::Choisir(int debut, int fin) {
    if (Nombre() == 0)
        return;
    ancre_ = std::clamp(debut, 0, int(texte_->size()));
    curseur_ = std::clamp(fin, ancre_, int(texte_->size()));
    haut_ = ParagrapheDe(ancre_);
    ligneHaut_ = LigneDe(haut_, ancre_);
    Rapprocher(ancre_);
    Defiler(-LignesVisibles() / 2);
    emit cursorPositionChanged();
}

void VueTexte::Aller(int position, bool etendre) {
    curseur_ = std::clamp(position, 0, int(texte_->size()));
    if (!etendre)
        ancre_ = curseur_;
    Amener(curseur_);
    emit cursorPositionChanged();
}

int VueTexte::Vertical(int position, int lignes) const {
    int p = ParagrapheDe(position), l = LigneDe(p, position);
    const qreal x = Disposition(p).lineAt(l).cursorToX(position - Origine(p));
    for (; lignes > 0; --lignes) {
        if (l + 1 < Disposition(p).lineCount())
            ++l;
        else if (p + 1 < Nombre())
            ++p, l = 0;
        else
            return int(texte_->size());
    }
    for (; lignes < 0; ++lignes) {
        if (l > 0)
            --l;
        else if (p > 0)
            --p, l = Disposition(p).lineCount() - 1;
        else
            return 0;
    }
    return Origine(p) + Disposition(p).lineAt(l).xToCursor(x);
}

// One character, or one grapheme, to the right or the left of `position` in a paragraph; past
// its end or its start, the next paragraph's start or the previous one's end. A long line's
// characters out of view go by code points.
int VueTexte::Voisin(int p, int position, bool droite) const {
    const int o = Origine(p), b = Bout(p);
    if (droite && position >= Fin(p))
        return position + 1;
    if (!droite && position <= Debut(p))
        return position - 1;
    if (droite ? position >= o && position < b : position > o && position <= b) {
        const QTextLayout& d = Disposition(p);
        return o + (droite ? d.nextCursorPosition(position - o)
                           : d.previousCursorPosition(position - o));
    }
    const int pas = droite ? ((*texte_)[position].isHighSurrogate() ? 2 : 1)
                           : ((*texte_)[position - 1].isLowSurrogate() ? -2 : -1);
    return std::clamp(position + pas, Debut(p), Fin(p));
}

void VueTexte::keyPressEvent(QKeyEvent* event) {
    if (Nombre() == 0)
        return QAbstractScrollArea::keyPressEvent(event);
    if (event->matches(QKeySequence::SelectAll))
        return ToutChoisir();
    const bool etendre = event->modifiers() & Qt::ShiftModifier;
    const bool controle = event->modifiers() & Qt::ControlModifier;
    const int p = ParagrapheDe(curseur_);
    const QTextLayout& d = Disposition(p);
    const QTextLine ligne = d.lineAt(LigneDe(p, curseur_));
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        return Aller(Voisin(p, curseur_, event->key() == Qt::Key_Right), etendre);
    case Qt::Key_Up:
    case Qt::Key_Down:
        return Aller(Vertical(curseur_, event->key() == Qt::Key_Up ? -1 : 1), etendre);
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const int n = event->key() == Qt::Key_PageUp ? -LignesVisibles() : LignesVisibles();
        Defiler(n);
        return Aller(Vertical(curseur_, n), etendre);
    }
    case Qt::Key_Home:
        return Aller(controle ? 0 : Debut(p) + (Longue(p) ? 0 : ligne.textStart()), etendre);
    case Qt::Key_End:
        return Aller(controle    ? int(texte_->size())
                     : Longue(p) ? Fin(p)
                                 : Debut(p) + ligne.textStart() + ligne.textLength() -
                                       (ligne.lineNumber() + 1 < d.lineCount() ? 1 : 0),
                     etendre);
    default:
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void VueTexte::wheelEvent(QWheelEvent* event) {
    const int lignes = -event->angleDelta().y() / 40; // three lines a notch
    if (lignes != 0)
        Defiler(lignes);
    if (event->angleDelta().x() != 0) // a long line, by a dozen characters a notch
        Decaler(colonne_ - event->angleDelta().x() / 10);
    event->accept();
}

void VueTexte::mousePressEvent(QMouseEvent* event) {
    if (Nombre() == 0 || event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mousePressEvent(event);
    Aller(PositionA(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void VueTexte::mouseMoveEvent(QMouseEvent* event) {
    if (Nombre() == 0 || !(event->buttons() & Qt::LeftButton))
        return QAbstractScrollArea::mouseMoveEvent(event);
    const QPoint point = event->position().toPoint();
    if (point.y() < 0 || point.y() >= viewport()->height())
        Defiler(point.y() < 0 ? -1 : 1);
    Aller(PositionA(point), true);
}

void VueTexte::mouseDoubleClickEvent(QMouseEvent* event) {
    if (Nombre() == 0 || event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mouseDoubleClickEvent(event);
    const int p = ParagrapheDe(PositionA(event->position().toPoint()));
    const int debut = Debut(p), fin = Fin(p);
    int de = PositionA(event->position().toPoint()), a = de;
    while (de > debut && (*texte_)[de - 1].isLetterOrNumber())
        --de;
    while (a < fin && (*texte_)[a].isLetterOrNumber())
        ++a;
    ancre_ = de;
    Aller(a, true);
}

void VueTexte::ToutChoisir() {
    if (Nombre() == 0)
        return;
    ancre_ = 0;
    Aller(int(texte_->size()), true);
}

// The menu a read-only text offers: copying what is chosen, choosing it all.
void VueTexte::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* copier = menu.addAction("&Copier", this, &VueTexte::copy);
    copier->setShortcut(QKeySequence::Copy);
    copier->setEnabled(curseur_ != ancre_);
    QAction* tout = menu.addAction("Tout &sélectionner", this, &VueTexte::ToutChoisir);
    tout->setShortcut(QKeySequence::SelectAll);
    tout->setEnabled(Nombre() > 0);
    menu.exec(event->globalPos());
}
