#include "platform/application.h"

#include <QEvent>
#include <QFont>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <fontconfig/fontconfig.h>
#include <thread>
#include <utility>

#include "icons/application.xpm"
#include "platform/affichage.h"
#include "platform/francais.h"
#include "platform/qtext.h"

using namespace calendar;

TApplication* Application = nullptr;

namespace {

// The classic look the windows were laid out for; it also fits their menus without folding.
class ClassicStyle : public QProxyStyle {
public:
    ClassicStyle() : QProxyStyle(QStyleFactory::create("Windows")) {}

    // A menu bar asks for its overflow arrow as it is built, which costs start-up a search of
    // every image plugin; these menus always fit, so the arrow is never drawn.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon == SP_ToolBarHorizontalExtensionButton)
            return {};
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

// Once the main window has been drawn, start-up is over for the user: the windows waiting for
// it are created right after.
class CreateWhenDrawn : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(
                this, [] { Application->CreatePendingForms(); }, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }
};

// Input that arrives before the main window has been drawn may open a waiting window, so they
// are created before it is handled.
class CreateOnInput : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            Application->CreatePendingForms();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

TApplication::TApplication(char* executable) : argv_{executable, nullptr} {
    Application = this;
}

TApplication::~TApplication() {
    while (!forms_.empty()) // the last created first
        forms_.pop_back();
    Application = nullptr;
}

void TApplication::Initialize() {
    // Reading the font configuration is the longest step of start-up and needs no Qt: it runs
    // on the second core while Qt connects to the display.
    std::thread fonts([] { FcInit(); });
    CreerOuQuitter(argv_[0], [this] { CreerEnFrancais([this] { qt_.emplace(argc_, argv_); }); });
    fonts.join();
    TraduireQt(*qt_);
    QApplication::setQuitOnLastWindowClosed(false); // the main window alone decides
    QApplication::setStyle(new ClassicStyle);
    // The faces the windows were drawn in are not on Linux: Liberation Sans has Arial's
    // metrics and stands in for the sans-serif faces, Liberation Serif for the serif one.
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("MS Serif", "Liberation Serif");
    QApplication::setWindowIcon(QPixmap(application_xpm));
}

void TApplication::WaitForMainForm() {
    waiting_ = true;
    // Installed first, so that it runs after any other watcher of the main window.
    drawn_ = new CreateWhenDrawn(qApp);
    main_->installEventFilter(drawn_);
    input_ = new CreateOnInput(qApp);
    qApp->installEventFilter(input_);
}

void TApplication::CreatePendingForms() {
    if (!waiting_)
        return;
    waiting_ = false;
    main_->removeEventFilter(drawn_);
    qApp->removeEventFilter(input_);
    for (const auto& create : std::exchange(pending_, {}))
        create();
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
