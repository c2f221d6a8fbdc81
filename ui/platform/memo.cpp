#include "platform/memo.h"

#include <QKeyEvent>
#include <QMimeData>

namespace {

// Pixels between a box's edge and its text on every side. Qt's 4 would cut the descenders of
// the second line of a 33-pixel box of 13-pixel text.
constexpr int Margin = 1;

bool HasText(const QMimeData* source) {
    return source && source->hasText() && !source->text().isEmpty();
}

} // namespace

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    document()->setDocumentMargin(Margin);
}

void TMemo::keyPressEvent(QKeyEvent* event) {
    // Qt gives Tab to the text when the box is the only one of its window to take the focus.
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (tab && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        event->ignore();
    else
        QPlainTextEdit::keyPressEvent(event);
}

bool TMemo::canInsertFromMimeData(const QMimeData* source) const {
    return HasText(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void TMemo::insertFromMimeData(const QMimeData* source) {
    // Qt 6.4 reads the first of the source's formats without looking whether there is one: an
    // empty clipboard would crash it.
    if (HasText(source))
        QPlainTextEdit::insertFromMimeData(source);
}
