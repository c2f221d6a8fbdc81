#include "platform/combobox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

#include "platform/qtext.h"
#include "text/text.h"

using namespace calendar;

// The field's line edit: every way of pasting or dropping into it goes through the field's Coller.
class TComboBox::Edition : public QLineEdit {
public:
    explicit Edition(TComboBox* field) : QLineEdit(field), field_(field) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (!event->matches(QKeySequence::Paste)) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        // As Qt's own line edit: Ctrl+Shift+Insert pastes X11's selection.
        const bool selection = event->key() == Qt::Key_Insert &&
                               event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                               QGuiApplication::clipboard()->supportsSelection();
        CollerDe(selection ? QClipboard::Selection : QClipboard::Clipboard);
    }

    // A middle click pastes X11's selection where the press put the cursor.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::MiddleButton &&
            QGuiApplication::clipboard()->supportsSelection())
            CollerDe(QClipboard::Selection);
        else
            QLineEdit::mouseReleaseEvent(event);
    }

    void dropEvent(QDropEvent* event) override {
        const bool taken =
            field_->Coller(event->mimeData()->text(), [&] { QLineEdit::dropEvent(event); });
        if (!taken) {
            event->ignore();
        } else if (!event->isAccepted()) { // AuCollage took it: the source keeps its text
            event->setDropAction(Qt::CopyAction);
            event->accept();
        }
    }

    // Qt's own menu, whose Paste entry pastes as the keys do.
    void contextMenuEvent(QContextMenuEvent* event) override {
        QMenu* menu = createStandardContextMenu();
        for (QAction* action : menu->actions()) {
            if (!action->text().startsWith(QLineEdit::tr("&Paste")))
                continue;
            action->disconnect(this);
            connect(action, &QAction::triggered, this, [this] { CollerDe(QClipboard::Clipboard); });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
    }

private:
    void CollerDe(QClipboard::Mode mode) {
        const QString text = QGuiApplication::clipboard()->text(mode);
        field_->Coller(text, [&] { insert(text); });
    }

    TComboBox* field_;
};

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
    setLineEdit(new Edition(this));
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    // Qt would match the text against the items when editing ends or on Enter, and change the
    // selection behind the field's back: the field completes and selects by itself.
    disconnect(lineEdit(), &QLineEdit::editingFinished, nullptr, nullptr);
    disconnect(lineEdit(), &QLineEdit::returnPressed, nullptr, nullptr);
    connect(lineEdit(), &QLineEdit::textEdited, this, &TComboBox::SuivreTexte);
    connect(this, &QComboBox::activated, this, &TComboBox::AuChoix);
}

void TComboBox::Remplir(Liste items) {
    items_ = items;
    clear();
    for (int i = 0; i < items.Nombre(); ++i)
        addItem(FromCp1252(items[i]));
    setCurrentIndex(-1); // adding the first item selected it
}

std::string TComboBox::Text() const {
    return ToCp1252(lineEdit()->text());
}

void TComboBox::ChangerTexte(std::string_view text) {
    lineEdit()->setText(FromCp1252(text));
    SuivreTexte();
}

void TComboBox::Selectionner(int i) {
    if (i == currentIndex())
        return;
    if (i >= 0 && i < count()) {
        setCurrentIndex(i);
    } else if (i == -1) {
        setCurrentIndex(-1);
        lineEdit()->clear();
    } else {
        Deselectionner();
    }
}

bool TComboBox::Coller(const QString& text, const std::function<void()>& insert) {
    if (text.isEmpty())
        return false;
    if (AuCollage && AuCollage(text))
        return true;
    insert();
    // As a pick from the list, even of the item already selected.
    const int found = findText(lineEdit()->text()); // exactly, case included
    if (found != -1) {
        setCurrentIndex(found);
        emit OnSelect();
    }
    return true;
}

void TComboBox::TaperTexte(const QString& text) {
    for (const QChar c : text)
        TaperCaractere(c);
}

void TComboBox::TaperCaractere(QChar c) {
    QLineEdit* edit = lineEdit();
    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    QString text = edit->text();
    text.replace(start, static_cast<qsizetype>(edit->selectedText().size()), c);
    // Completion applies to what is typed at the end of the text.
    const bool atEnd = start + 1 == text.size();
    const int found = atEnd ? Completer(items_, ToCp1252(text)) : -1;
    if (found == -1) {
        edit->insert(QString(c));
        SuivreTexte();
        return;
    }
    const bool changed = found != currentIndex();
    setCurrentIndex(found);
    const QString item = itemText(found);
    edit->setText(item);
    edit->setSelection(static_cast<int>(text.size()), static_cast<int>(item.size() - text.size()));
    if (changed)
        emit OnSelect();
}

void TComboBox::Deselectionner() {
    QLineEdit* edit = lineEdit();
    const QString text = edit->text();
    const int cursor = edit->cursorPosition();
    setCurrentIndex(-1); // which empties the text
    edit->setText(text);
    edit->setCursorPosition(cursor);
}

void TComboBox::SuivreTexte() {
    if (currentIndex() != -1 && lineEdit()->text() != itemText(currentIndex()))
        Deselectionner();
}

void TComboBox::Avancer(int delta) {
    const int i = currentIndex() == -1 ? 0 : std::clamp(currentIndex() + delta, 0, count() - 1);
    if (i == currentIndex())
        return;
    setCurrentIndex(i);
    lineEdit()->selectAll();
    emit OnSelect();
}

void TComboBox::AuChoix(int) {
    emit OnSelect();
}

void TComboBox::keyPressEvent(QKeyEvent* event) {
    const bool alt = event->modifiers() & Qt::AltModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->ignore(); // no item is ever added; Enter belongs to the window
        return;
    case Qt::Key_Backspace:
        QComboBox::keyPressEvent(event);
        Deselectionner();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (!alt) { // Alt+arrow drops the list
            Avancer(event->key() == Qt::Key_Up ? -1 : 1);
            return;
        }
        break;
    default:
        break;
    }
    const QString text = event->text();
    const bool typing = !text.isEmpty() && !(event->modifiers() & Qt::ControlModifier) && !alt &&
                        std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
    if (typing)
        TaperTexte(text);
    else
        QComboBox::keyPressEvent(event);
}

void TComboBox::inputMethodEvent(QInputMethodEvent* event) {
    // An accented letter may come from an input method rather than as a key press.
    if (event->preeditString().isEmpty() && !event->commitString().isEmpty()) {
        TaperTexte(event->commitString());
        event->accept();
        return;
    }
    QComboBox::inputMethodEvent(event);
}
