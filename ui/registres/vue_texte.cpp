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

constexpr int kParagrapheMax = 8000;  // characters: a longer line is cut, at a blank if it can be
constexpr int kDispositionsMax = 512; // paragraphs laid out and kept

bool Blanc(QChar c) {
    return c == ' ' || c == '\t';
}

// Where to cut a long line that starts at `debut`: after its last blank in reach, or else
// between two whole characters.
qsizetype Coupure(const QString& texte, qsizetype debut) {
    const qsizetype max = debut + kParagrapheMax;
    for (qsizetype i = max; i > debut + kParagrapheMax / 2; --i)
        if (Blanc(texte[i - 1]))
            return i;
    return texte[max - 1].isHighSurrogate() ? max - 1 : max;
}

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
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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
    qsizetype debut = 0;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        if (i % (1 << 20) == 0 && annule)
            return {};
        if (texte[i] == '\n') {
            debut = i + 1;
            debuts.push_back(int(debut));
        } else if (i - debut >= kParagrapheMax) {
            debut = Coupure(texte, debut);
            debuts.push_back(int(debut));
        }
    }
    return debuts;
}

void VueTexte::Montrer(const QString* texte, const std::vector<int>* paragraphes,
                       const std::vector<Repere>* reperes) {
    texte_ = texte;
    paragraphes_ = paragraphes;
    reperes_ = reperes;
    dispositions_.clear();
    haut_ = ligneHaut_ = curseur_ = ancre_ = 0;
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

int VueTexte::ParagrapheDe(int position) const {
    const auto apres = std::upper_bound(paragraphes_->begin(), paragraphes_->end(), position);
    return std::max(0, int(apres - paragraphes_->begin()) - 1);
}

QTextLayout& VueTexte::Disposition(int p) const {
    if (const auto it = dispositions_.constFind(p); it != dispositions_.constEnd())
        return **it;
    if (dispositions_.size() >= kDispositionsMax)
        dispositions_.clear();
    const int debut = Debut(p), fin = Fin(p);
    auto d = std::make_shared<QTextLayout>(texte_->mid(debut, fin - debut), font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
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
    ajuste_ = false;
}

void VueTexte::scrollContentsBy(int, int) {
    if (ajuste_)
        return;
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
    if (!texte_ || texte_->isEmpty()) {
        peintre.setPen(palette().color(QPalette::PlaceholderText));
        peintre.drawText(viewport()->rect().adjusted(kMarge, kMarge, -kMarge, 0),
                         Qt::TextWordWrap | Qt::AlignTop | Qt::AlignLeft, invite_);
        return;
    }
    QTextCharFormat choix;
    choix.setBackground(palette().brush(QPalette::Highlight));
    choix.setForeground(palette().brush(QPalette::HighlightedText));
    const int de = std::min(curseur_, ancre_), a = std::max(curseur_, ancre_);
    qreal y = kMarge - Disposition(haut_).lineAt(ligneHaut_).y();
    for (int p = haut_; p < Nombre() && y < viewport()->height(); ++p) {
        const QTextLayout& d = Disposition(p);
        const int debut = Debut(p);
        QList<QTextLayout::FormatRange> choisi;
        if (a > debut && de < Fin(p) + 1)
            choisi.append(
                {std::max(de - debut, 0), std::min(a, Fin(p)) - std::max(de, debut), choix});
        d.draw(&peintre, QPointF(kMarge, y), choisi);
        if (hasFocus() && curseur_ >= debut && curseur_ <= Fin(p) && ParagrapheDe(curseur_) == p)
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
    if (Nombre() == 0)
        return {};
    const int p = ParagrapheDe(position), i = position - Debut(p);
    for (const QTextLayout::FormatRange& f : Disposition(p).formats())
        if (i >= f.start && i < f.start + f.length)
            return f.format;
    return {};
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
