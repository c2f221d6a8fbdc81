#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "platform/qtext.h"

void ShowErrorBox(std::string_view text, std::string_view caption) {
    const QPointer<QWidget> active = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, FromCp1252(caption), FromCp1252(text), QMessageBox::Ok,
                    active);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    if (active)
        active->activateWindow();
}
