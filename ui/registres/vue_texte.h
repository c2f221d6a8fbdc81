#pragma once

#include <QAbstractScrollArea>
#include <QHash>
#include <QString>
#include <QTextCharFormat>
#include <QTextLayout>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "document/finding.h"

// How a date found is marked in the text: each state by its own underline, not by colour alone.
QTextCharFormat Marque(calendar::Issue issue);

// A document's text, read-only, as paragraphs: each line of the text, wrapped to the view's
// width, and a long line on one line of its own, scrolled sideways. Only the paragraphs on
// screen are laid out, and of a long line the characters in view, so a text of any size or a
// line of any length shows at once; the dates are drawn from their places in the text.
class VueTexte : public QAbstractScrollArea {
    Q_OBJECT
    Q_PROPERTY(QString placeholderText READ placeholderText WRITE setPlaceholderText)

public:
    struct Repere {
        int debut = 0;    // in the text's characters (UTF-16 units)
        int longueur = 0; // 1..
        calendar::Issue issue = calendar::Issue::Convertie;
    };

    explicit VueTexte(QWidget* parent = nullptr);

    // Where each paragraph of `texte` starts: at 0 and after each line break. Runs on any
    // thread; empty once `annule` is set.
    static std::vector<int> Paragraphes(const QString& texte, const std::atomic<bool>& annule);

    // Shows `texte`, cut at `paragraphes`, with `reperes` (sorted by `debut`) marked; all three
    // outlive their use here. Null for none.
    void Montrer(const QString* texte, const std::vector<int>* paragraphes,
                 const std::vector<Repere>* reperes);

    QString Texte() const { return texte_ ? *texte_ : QString(); }
    QString Choisi() const; // the text selected, line breaks as U+2029 as Qt's editors give them
    int Curseur() const { return curseur_; }
    int Ancre() const { return ancre_; }
    // Selects from `debut` to `fin` and shows it near the middle of the view.
    void Choisir(int debut, int fin);
    void Placer(int position); // the cursor at `position`, nothing selected
    void copy() const;
    void ToutChoisir();

    // The character under `point` of the viewport, or -1; the place of a gap between two
    // characters in the viewport.
    int CaractereA(QPoint point) const;
    QRect RectDe(int position) const;
    QTextCharFormat FormatA(int position) const; // the mark drawn on a character, if any

    QString placeholderText() const { return invite_; }
    void setPlaceholderText(const QString& invite);

signals:
    void cursorPositionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class VueTexteAccessible;

    int Nombre() const; // of paragraphs
    int Debut(int p) const;
    int Fin(int p) const; // its line break left out
    int ParagrapheDe(int position) const;
    bool Longue(int p) const; // shown on one line, scrolled sideways
    // Where its layout starts in the text and ends: a long line's characters in view, or all.
    int Origine(int p) const;
    int Bout(int p) const;
    int Voisin(int p, int position, bool droite) const; // the next place to the right or left
    void Decaler(int colonne);                          // a long line's first character shown
    QTextLayout& Disposition(int p) const;
    int LigneDe(int p, int position) const; // the visual line of `position` in its paragraph
    void Defiler(int lignes);               // the view moves down by `lignes` visual lines
    void Amener(int position);              // scrolls just enough to show it
    void Rapprocher(int position);          // a long line scrolled sideways to show it
    void Aller(int position, bool etendre);
    int Vertical(int position, int lignes) const; // the place `lignes` visual lines below
    int PositionA(QPoint point) const;            // the nearest gap
    // Calls `f` on each visual line on screen, from the top, until it returns true; whether it
    // did.
    bool Parcourir(const std::function<bool(int p, const QTextLine& ligne, qreal y)>& f) const;
    int LignesVisibles() const;
    void Retoucher(); // the view's top kept above the last page, the scroll bar set by it
    std::pair<int, int> HautMax() const; // the top at which the text's end is at the bottom

    static constexpr int kMarge = 4; // pixels around the text

    const QString* texte_ = nullptr;
    const std::vector<int>* paragraphes_ = nullptr;
    const std::vector<Repere>* reperes_ = nullptr;
    QString invite_;
    int haut_ = 0;      // the paragraph at the top of the view
    int ligneHaut_ = 0; // and its first visual line shown
    int colonne_ = 0;   // a long line's first character shown
    int longueMax_ = 0; // the longest long line's characters; 0 for none
    int curseur_ = 0, ancre_ = 0;
    bool ajuste_ = false; // the scroll bar is being set from haut_
    mutable QHash<int, std::shared_ptr<QTextLayout>> dispositions_;
};
