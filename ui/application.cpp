#include "application.h"

#include <QFont>
#include <QMessageBox>
#include <QPointer>
#include <QStyleFactory>

#include "icons/application.xpm"
#include "qtext.h"

TApplication* Application = nullptr;

TApplication::TApplication(char* executable) : argv_{executable, nullptr} {
    Application = this;
}

TApplication::~TApplication() {
    while (!forms_.empty()) // the last created first
        forms_.pop_back();
    Application = nullptr;
}

void TApplication::Initialize() {
    qt_.emplace(argc_, argv_);
    QApplication::setQuitOnLastWindowClosed(false); // the main window alone decides
    // The classic look the windows were laid out for; it also fits their menus without folding.
    QApplication::setStyle(QStyleFactory::create("Windows"));
    // The faces the windows are drawn in are not on Linux; these have the same metrics.
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("MS Serif", "Liberation Serif");
    QApplication::setWindowIcon(QPixmap(application_xpm));
}

int TApplication::Run() {
    main_->show();
    return QApplication::exec();
}

void TApplication::Terminate() {
    QApplication::quit();
}

void TApplication::MessageBox(std::string_view text, std::string_view caption, int flags) {
    const QPointer<QWidget> active = QApplication::activeWindow();
    const auto icon = (flags & 0xF0) == MB_ICONERROR ? QMessageBox::Critical : QMessageBox::NoIcon;
    QMessageBox box(icon, FromCp1252(caption), FromCp1252(text), QMessageBox::Ok, active);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    if (active)
        active->activateWindow();
}
