#include "vue_texte.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <tuple>

#include "vue_texte_accessible.h"

using namespace calendar;

namespace {

constexpr int kLongue = 8000;         // characters: a longer line is not wrapped
constexpr int kMorceau = 2000;        // characters of a long line laid out, from the first shown
constexpr int kDispositionsMax = 512; // paragraphs laid out and kept

} // namespace

QTextCharFormat Marque(Issue issue) {
    QTextCharFormat f;
    switch (issue) {
    case Issue::Convertie:
        f.setUnderlineStyle(QTextCharFormat::SingleUnderline);
        f.setUnderlineColor(QColor(0x1f, 0x5f, 0xbf));
        f.setBackground(QColor(0xe3, 0xee, 0xfb));
        break;
    case Issue::Refusee:
    case Issue::Illisible:
        f.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        f.setUnderlineColor(QColor(0xc0, 0x1c, 0x28));
        f.setBackground(QColor(0xfb, 0xe3, 0xe4));
        f.setFontWeight(QFont::Bold);
        break;
    case Issue::Avertissement:
        f.setUnderlineStyle(QTextCharFormat::DotLine);
        f.setUnderlineColor(QColor(0xa3, 0x5d, 0x00));
        f.setBackground(QColor(0xfc, 0xf0, 0xd6));
        f.setFontItalic(true);
        break;
    }
    return f;
}

VueTexte::VueTexte(QWidget* parent) : QAbstractScrollArea(parent) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    viewport()->setCursor(Qt::IBeamCursor);
    VueTexteAccessible::Installer();
    connect(this, &VueTexte::cursorPositionChanged, this,
            [this] { VueTexteAccessible::Annoncer(this); });
    Retoucher();
}

std::vector<int> VueTexte::Paragraphes(const QString& texte, const std::atomic<bool>& annule) {
    std::vector<int> debuts{0};
    const QStringView vue(texte);
    for (qsizetype i = vue.indexOf('\n'); i >= 0; i = vue.indexOf('\n', i + 1)) {
        if (debuts.size() % 65536 == 0 && annule)
            return {};
        debuts.push_back(int(i + 1));
    }
    return debuts;
}

void VueTexte::Montrer(const QString* texte, const std::vector<int>* paragraphes,
                       const std::vector<Repere>* reperes) {
    texte_ = texte;
    paragraphes_ = paragraphes;
    reperes_ = reperes;
    dispositions_.clear();
    haut_ = ligneHaut_ = curseur_ = ancre_ = colonne_ = longueMax_ = 0;
    for (int p = 0; p < Nombre(); ++p)
        if (Longue(p))
            longueMax_ = std::max(longueMax_, Fin(p) - Debut(p));
    Retoucher();
    viewport()->update();
}

void VueTexte::setPlaceholderText(const QString& invite) {
    invite_ = invite;
    viewport()->update();
}

int VueTexte::Nombre() const {
    return texte_ && paragraphes_ ? int(paragraphes_->size()) : 0;
}

int VueTexte::Debut(int p) const {
    return (*paragraphes_)[std::size_t(p)];
}

int VueTexte::Fin(int p) const {
    const int fin = p + 1 < Nombre() ? Debut(p + 1) : int(texte_->size());
    return fin > Debut(p) && (*texte_)[fin - 1] == '\n' ? fin - 1 : fin;
}

bool VueTexte::Longue(int p) const {
    return Fin(p) - Debut(p) > kLongue;
}

int VueTexte::Origine(int p) const {
    if (!Longue(p))
        return Debut(p);
    const int o = Debut(p) + std::min(colonne_, Fin(p) - Debut(p));
    return o > Debut(p) && o < Fin(p) && (*texte_)[o].isLowSurrogate() ? o - 1 : o;
}

int VueTexte::Bout(int p) const {
    if (!Longue(p))
        return Fin(p);
    const int b = std::min(Fin(p), Origine(p) + kMorceau);
    return b < Fin(p) && (*texte_)[b - 1].isHighSurrogate() ? b + 1 : b;
}

void VueTexte::Decaler(int colonne) {
    colonne = std::clamp(colonne, 0, std::max(0, longueMax_));
    if (colonne == colonne_)
        return;
    colonne_ = colonne;
    for (auto it = dispositions_.begin(); it != dispositions_.end();)
        it = Longue(it.key()) ? dispositions_.erase(it) : std::next(it);
    Retoucher();
    viewport()->update();
}

int VueTexte::ParagrapheDe(int position) const {
    const auto apres = std::upper_bound(paragraphes_->begin(), paragraphes_->end(), position);
    return std::max(0, int(apres - paragraphes_->begin()) - 1);
}

QTextLayout& VueTexte::Disposition(int p) const {
    if (const auto it = dispositions_.constFind(p); it != dispositions_.constEnd())
        return **it;
    if (dispositions_.size() >= kDispositionsMax)
        dispositions_.clear();
    const int debut = Origine(p), fin = Bout(p);
    auto d = std::make_shared<QTextLayout>(texte_->mid(debut, fin - debut), font());
    QTextOption option;
    option.setWrapMode(Longue(p) ? QTextOption::NoWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
    d->setTextOption(option);
    if (reperes_) {
        QList<QTextLayout::FormatRange> marques;
        auto r = std::partition_point(reperes_->begin(), reperes_->end(), [&](const Repere& x) {
            return x.debut + x.longueur <= debut;
        });
        for (; r != reperes_->end() && r->debut < fin; ++r) {
            const int de = std::max(r->debut, debut), a = std::min(r->debut + r->longueur, fin);
            marques.append({de - debut, a - de, Marque(r->issue)});
        }
        d->setFormats(marques);
    }
    const qreal largeur = std::max(viewport()->width() - 2 * kMarge, 40);
    qreal y = 0;
    d->beginLayout();
    for (QTextLine ligne = d->createLine(); ligne.isValid(); ligne = d->createLine()) {
        ligne.setLineWidth(largeur);
        ligne.setPosition(QPointF(0, y));
        y += ligne.height();
    }
    d->endLayout();
    return *dispositions_.insert(p, std::move(d)).value();
}

int VueTexte::LigneDe(int p, int position) const {
    if (Longue(p))
        return 0;
    const QTextLayout& d = Disposition(p);
    const QTextLine ligne = d.lineForTextPosition(position - Debut(p));
    return ligne.isValid() ? ligne.lineNumber() : std::max(0, d.lineCount() - 1);
}

void VueTexte::Defiler(int lignes) {
    for (; lignes > 0; --lignes) {
        if (ligneHaut_ + 1 < Disposition(haut_).lineCount())
            ++ligneHaut_;
        else if (haut_ + 1 < Nombre())
            ++haut_, ligneHaut_ = 0;
        else
            break;
    }
    for (; lignes < 0; ++lignes) {
        if (ligneHaut_ > 0)
            --ligneHaut_;
        else if (haut_ > 0)
            --haut_, ligneHaut_ = std::max(0, Disposition(haut_).lineCount() - 1);
        else
            break;
    }
    Retoucher();
    viewport()->update();
}

std::pair<int, int> VueTexte::HautMax() const {
    qreal reste = viewport()->height() - kMarge;
    for (int p = Nombre() - 1; p >= 0; --p) {
        const QTextLayout& d = Disposition(p);
        for (int l = d.lineCount() - 1; l >= 0; --l) {
            reste -= d.lineAt(l).height();
            if (reste < 0)
                return l + 1 < d.lineCount() ? std::pair(p, l + 1)
                       : p + 1 < Nombre()    ? std::pair(p + 1, 0)
                                             : std::pair(p, l);
        }
    }
    return {0, 0};
}

void VueTexte::Retoucher() {
    const auto max = Nombre() > 0 ? HautMax() : std::pair(0, 0);
    if (std::pair(haut_, ligneHaut_) > max)
        std::tie(haut_, ligneHaut_) = max;
    ajuste_ = true;
    verticalScrollBar()->setRange(0, max.first);
    verticalScrollBar()->setPageStep(std::max(1, viewport()->height() / fontMetrics().height()));
    verticalScrollBar()->setValue(haut_);
    const int colonnes = std::max(1, viewport()->width() / fontMetrics().averageCharWidth());
    horizontalScrollBar()->setRange(0, std::max(0, longueMax_ - colonnes / 2));
    horizontalScrollBar()->setPageStep(colonnes);
    horizontalScrollBar()->setSingleStep(4);
    horizontalScrollBar()->setValue(colonne_);
    ajuste_ = false;
}

void VueTexte::scrollContentsBy(int dx, int) {
    if (ajuste_)
        return;
    if (dx != 0)
        return Decaler(horizontalScrollBar()->value());
    haut_ = verticalScrollBar()->value();
    ligneHaut_ = 0;
    Retoucher();
    viewport()->update();
}

void VueTexte::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    dispositions_.clear();
    if (Nombre() > 0)
        ligneHaut_ = std::min(ligneHaut_, Disposition(haut_).lineCount() - 1);
    Retoucher();
}

void VueTexte::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        dispositions_.clear();
    QAbstractScrollArea::changeEvent(event);
}

void VueTexte::paintEvent(QPaintEvent*) {
    QPainter peintre(viewport());
    if (!texte_) { // no document yet: what to do; an empty one is shown as it is, empty
        peintre.setPen(palette().color(QPalette::PlaceholderText));
        peintre.drawText(viewport()->rect().adjusted(kMarge, kMarge, -kMarge, 0),
                         Qt::TextWordWrap | Qt::AlignTop | Qt::AlignLeft, invite_);
        return;
    }
    if (texte_->isEmpty())
        return;
    QTextCharFormat choix;
    choix.setBackground(palette().brush(QPalette::Highlight));
    choix.setForeground(palette().brush(QPalette::HighlightedText));
    const int de = std::min(curseur_, ancre_), a = std::max(curseur_, ancre_);
    qreal y = kMarge - Disposition(haut_).lineAt(ligneHaut_).y();
    for (int p = haut_; p < Nombre() && y < viewport()->height(); ++p) {
        const QTextLayout& d = Disposition(p);
        const int debut = Origine(p), fin = Bout(p);
        QList<QTextLayout::FormatRange> choisi;
        if (a > debut && de < fin + 1)
            choisi.append({std::max(de - debut, 0), std::min(a, fin) - std::max(de, debut), choix});
        d.draw(&peintre, QPointF(kMarge, y), choisi);
        if (hasFocus() && curseur_ >= debut && curseur_ <= fin && ParagrapheDe(curseur_) == p)
            d.drawCursor(&peintre, QPointF(kMarge, y), curseur_ - debut);
        y += d.boundingRect().height();
    }
}

void VueTexte::focusInEvent(QFocusEvent* event) {
    viewport()->update();
    QAbstractScrollArea::focusInEvent(event);
}

void VueTexte::focusOutEvent(QFocusEvent* event) {
    viewport()->update();
    QAbstractScrollArea::focusOutEvent(event);
}

QTextCharFormat VueTexte::FormatA(int position) const {
    if (Nombre() == 0 || !reperes_ || position >= Fin(ParagrapheDe(position)))
        return {};
    const auto r = std::partition_point(reperes_->begin(), reperes_->end(), [&](const Repere& x) {
        return x.debut + x.longueur <= position;
    });
    return r != reperes_->end() && r->debut <= position ? Marque(r->issue) : QTextCharFormat();
}

QString VueTexte::Choisi() const {
    if (!texte_)
        return {};
    const int de = std::min(curseur_, ancre_), a = std::max(curseur_, ancre_);
    return texte_->mid(de, a - de).replace('\n', QChar::ParagraphSeparator);
}

void VueTexte::copy() const {
    if (curseur_ != ancre_)
        QGuiApplication::clipboard()->setText(Choisi().replace(QChar::ParagraphSeparator, '\n'));
}
