#pragma once

#include <QComboBox>

#include "field.h"

// An editable drop-down date field. Typing completes from the items with the calendar's own rule;
// the selection follows the text, and only the user's picks and completions raise OnSelect.
class TComboBox : public QComboBox, public DateField {
    Q_OBJECT

public:
    explicit TComboBox(QWidget* parent = nullptr);

    // Fills the list; the field stays empty with no selection.
    void SetItems(ItemList items);

    std::string Text() const override;
    bool Empty() const override { return currentText().isEmpty(); }
    void SetText(std::string_view text) override;
    int ItemIndex() const override { return currentIndex(); }
    void SetItemIndex(int i) override;
    ItemList Items() const override { return items_; }

    // The typed characters, each completed as at the keyboard.
    void TypeText(const QString& text);

signals:
    void OnSelect();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    void TypeChar(QChar c);
    void Unselect(); // keeps the text
    void FollowText();
    void Step(int delta);
    void Picked(int index);

    ItemList items_;
};
