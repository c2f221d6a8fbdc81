#pragma once

#include <QAccessibleWidget>

class VueTexte;

// The text view as a screen reader reads it: a read-only text, with its cursor and its
// selection, read a character, a word or a line at a time. Each answer is read from the view's
// own text, a line or a few thousand characters around the offset asked for.
class VueTexteAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit VueTexteAccessible(VueTexte* vue);

    // Has Qt make one of these for each VueTexte; called once or more, before the first is read.
    static void Installer();
    // Tells a screen reader where the cursor and the selection of `vue` now are.
    static void Annoncer(VueTexte* vue);

    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    void selection(int index, int* debut, int* fin) const override;
    int selectionCount() const override;
    void addSelection(int debut, int fin) override;
    void removeSelection(int index) override;
    void setSelection(int index, int debut, int fin) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int debut, int fin) const override;
    QString textBeforeOffset(int position, QAccessible::TextBoundaryType type, int* debut,
                             int* fin) const override;
    QString textAfterOffset(int position, QAccessible::TextBoundaryType type, int* debut,
                            int* fin) const override;
    QString textAtOffset(int position, QAccessible::TextBoundaryType type, int* debut,
                         int* fin) const override;
    int characterCount() const override;
    QRect characterRect(int position) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int debut, int fin) override;
    QString attributes(int position, int* debut, int* fin) const override;

private:
    VueTexte* Vue() const;
    // -1: the unit before the one at `position`, 0: that one, 1: the one after.
    QString Unite(int sens, int position, QAccessible::TextBoundaryType type, int* debut,
                  int* fin) const;
    QString Ligne(int sens, int position, int* debut, int* fin) const;
};
