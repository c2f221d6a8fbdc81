#pragma once

#include <QComboBox>
#include <functional>

#include "command/field.h"

// An editable drop-down date field. Typing completes from the items with the calendar's own rule;
// the selection follows the text, and only the user's picks, completions and pastes raise
// OnSelect. A paste or drop that leaves the text exactly an item's selects that item.
class TComboBox : public QComboBox, public calendar::ChampDate {
    Q_OBJECT

public:
    explicit TComboBox(QWidget* parent = nullptr);

    // Fills the list; the field stays empty with no selection.
    void Remplir(calendar::Liste items);

    std::string Text() const override;
    bool Vide() const override { return currentText().isEmpty(); }
    void ChangerTexte(std::string_view text) override;
    int ItemIndex() const override { return currentIndex(); }
    void Selectionner(int i) override;
    calendar::Liste Items() const override { return items_; }

    // The typed characters, each completed as at the keyboard.
    void TaperTexte(const QString& text);

    // Called with the text of each paste or drop before the field takes it; returning true
    // means the window has used it, and the field's text stays as it was.
    std::function<bool(const QString&)> AuCollage;

signals:
    void OnSelect();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    class Edition;

    // A paste with no text is ignored (false); otherwise AuCollage or `insert` takes it (true).
    bool Coller(const QString& text, const std::function<void()>& insert);
    void TaperCaractere(QChar c);
    void Deselectionner(); // keeps the text
    void SuivreTexte();
    void Avancer(int delta);
    void AuChoix(int index);

    calendar::Liste items_;
};
