#include "vue_texte_accessible.h"

#include <QScrollBar>
#include <algorithm>

#include "vue_texte.h"

namespace {

constexpr int kAutour = 2048; // characters read on either side of an offset for a word or less

// A piece of the text, which Qt's own reading of characters, words and sentences goes over.
class Morceau : public QAccessibleTextInterface {
public:
    explicit Morceau(QString texte) : texte_(std::move(texte)) {}
    void selection(int, int* debut, int* fin) const override { *debut = *fin = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int debut, int fin) const override { return texte_.mid(debut, fin - debut); }
    int characterCount() const override { return int(texte_.size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int*, int*) const override { return {}; }

private:
    QString texte_;
};

QString Souligne(QTextCharFormat::UnderlineStyle style) {
    switch (style) {
    case QTextCharFormat::SingleUnderline:
        return "solid";
    case QTextCharFormat::WaveUnderline:
        return "wave";
    case QTextCharFormat::DotLine:
        return "dotted";
    default:
        return "none";
    }
}

QAccessibleInterface* Fabrique(const QString& classe, QObject* objet) {
    if (classe != "VueTexte" || !objet || !objet->isWidgetType())
        return nullptr;
    return new VueTexteAccessible(static_cast<VueTexte*>(objet));
}

} // namespace

VueTexteAccessible::VueTexteAccessible(VueTexte* vue)
    : QAccessibleWidget(vue, QAccessible::EditableText) {}

void VueTexteAccessible::Installer() {
    static const bool installe = (QAccessible::installFactory(Fabrique), true);
    Q_UNUSED(installe);
}

void VueTexteAccessible::Annoncer(VueTexte* vue) {
    if (!QAccessible::isActive())
        return;
    QAccessibleTextCursorEvent curseur(vue, vue->Curseur());
    QAccessible::updateAccessibility(&curseur);
    QAccessibleTextSelectionEvent choix(vue, std::min(vue->Curseur(), vue->Ancre()),
                                        std::max(vue->Curseur(), vue->Ancre()));
    QAccessible::updateAccessibility(&choix);
}

VueTexte* VueTexteAccessible::Vue() const {
    return static_cast<VueTexte*>(widget());
}

QAccessible::State VueTexteAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.multiLine = true;
    s.selectableText = true;
    return s;
}

void* VueTexteAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

void VueTexteAccessible::selection(int index, int* debut, int* fin) const {
    *debut = *fin = 0;
    if (index != 0 || selectionCount() == 0)
        return;
    *debut = std::min(Vue()->Curseur(), Vue()->Ancre());
    *fin = std::max(Vue()->Curseur(), Vue()->Ancre());
}

int VueTexteAccessible::selectionCount() const {
    return Vue()->Curseur() != Vue()->Ancre() ? 1 : 0;
}

void VueTexteAccessible::addSelection(int debut, int fin) {
    setSelection(0, debut, fin);
}

void VueTexteAccessible::removeSelection(int index) {
    if (index == 0)
        Vue()->Placer(Vue()->Curseur());
}

void VueTexteAccessible::setSelection(int index, int debut, int fin) {
    if (index == 0)
        Vue()->Choisir(std::min(debut, fin), std::max(debut, fin));
}

int VueTexteAccessible::cursorPosition() const {
    return Vue()->Curseur();
}

void VueTexteAccessible::setCursorPosition(int position) {
    Vue()->Placer(position);
}

int VueTexteAccessible::characterCount() const {
    return Vue()->texte_ ? int(Vue()->texte_->size()) : 0;
}

QString VueTexteAccessible::text(int debut, int fin) const {
    if (!Vue()->texte_ || debut < 0 || fin < debut)
        return {};
    return Vue()->texte_->mid(debut, fin - debut);
}

// A line with its line break, as Qt's editors give it.
QString VueTexteAccessible::Ligne(int sens, int position, int* debut, int* fin) const {
    const VueTexte& v = *Vue();
    const int p = v.ParagrapheDe(position) + sens;
    if (p < 0 || p >= v.Nombre())
        return {};
    *debut = v.Debut(p);
    *fin = p + 1 < v.Nombre() ? v.Debut(p + 1) : characterCount();
    return text(*debut, *fin);
}

QString VueTexteAccessible::Unite(int sens, int position, QAccessible::TextBoundaryType type,
                                  int* debut, int* fin) const {
    *debut = *fin = -1;
    const int n = characterCount();
    if (position == -1)
        position = n;
    if (n == 0 || position < 0 || position > n)
        return {};
    if (type == QAccessible::LineBoundary || type == QAccessible::ParagraphBoundary)
        return Ligne(sens, position, debut, fin);
    if (type == QAccessible::NoBoundary) {
        if (sens != 0)
            return {};
        *debut = 0, *fin = n;
        return text(0, n);
    }
    const QString& t = *Vue()->texte_;
    int de = std::max(0, position - kAutour), a = std::min(n, position + kAutour);
    if (de > 0 && t[de].isLowSurrogate())
        --de;
    if (a < n && t[a - 1].isHighSurrogate())
        ++a;
    const Morceau morceau(t.mid(de, a - de));
    const int i = position - de;
    const QString lu = sens < 0   ? morceau.textBeforeOffset(i, type, debut, fin)
                       : sens > 0 ? morceau.textAfterOffset(i, type, debut, fin)
                                  : morceau.textAtOffset(i, type, debut, fin);
    if (*debut >= 0)
        *debut += de, *fin += de;
    return lu;
}

QString VueTexteAccessible::textBeforeOffset(int position, QAccessible::TextBoundaryType type,
                                             int* debut, int* fin) const {
    return Unite(-1, position, type, debut, fin);
}

QString VueTexteAccessible::textAfterOffset(int position, QAccessible::TextBoundaryType type,
                                            int* debut, int* fin) const {
    return Unite(1, position, type, debut, fin);
}

QString VueTexteAccessible::textAtOffset(int position, QAccessible::TextBoundaryType type,
                                         int* debut, int* fin) const {
    return Unite(0, position, type, debut, fin);
}

QRect VueTexteAccessible::characterRect(int position) const {
    const VueTexte& v = *Vue();
    const QRect ici = v.RectDe(position);
    if (ici.isNull())
        return {};
    const QRect apres = v.RectDe(position + 1);
    const int largeur = apres.y() == ici.y() && apres.x() > ici.x()
                            ? apres.x() - ici.x()
                            : v.fontMetrics().averageCharWidth();
    return {v.viewport()->mapToGlobal(ici.topLeft()), QSize(largeur, ici.height())};
}

int VueTexteAccessible::offsetAtPoint(const QPoint& point) const {
    return Vue()->CaractereA(Vue()->viewport()->mapFromGlobal(point));
}

void VueTexteAccessible::scrollToSubstring(int debut, int) {
    if (Vue()->Nombre() > 0)
        Vue()->Amener(std::clamp(debut, 0, characterCount()));
}

// A date's mark, as its underline: "text-underline-style:wave;" over the whole date.
QString VueTexteAccessible::attributes(int position, int* debut, int* fin) const {
    *debut = 0, *fin = characterCount();
    const auto* reperes = Vue()->reperes_;
    if (!reperes)
        return {};
    const auto r = std::partition_point(reperes->begin(), reperes->end(), [&](const auto& x) {
        return x.debut + x.longueur <= position;
    });
    if (r != reperes->begin())
        *debut = std::prev(r)->debut + std::prev(r)->longueur;
    if (r == reperes->end() || r->debut > position) {
        *fin = r == reperes->end() ? *fin : r->debut;
        return {};
    }
    *debut = r->debut, *fin = r->debut + r->longueur;
    return "text-underline-style:" + Souligne(Marque(r->issue).underlineStyle()) + ";";
}
