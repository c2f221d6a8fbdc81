#pragma once

#include <QPlainTextEdit>

// A multi-line text box of the information windows: Tab and Shift+Tab move the focus, the text
// keeps a list control's narrow margin, and a paste or drop with no text changes nothing.
class TMemo : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TMemo(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};
