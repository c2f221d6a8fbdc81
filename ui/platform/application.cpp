#include "platform/application.h"

#include <QFont>
#include <QProxyStyle>
#include <QStyleFactory>
#include <fontconfig/fontconfig.h>
#include <thread>

#include "icons/application.xpm"
#include "platform/affichage.h"
#include "platform/francais.h"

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

} // namespace

TApplication::TApplication(char* executable) : argv_{executable, nullptr} {
    Application = this;
}

TApplication::~TApplication() {
    Application = nullptr;
}

void TApplication::Initialize() {
    CreerOuQuitter(argv_[0], [this] { CreerEnFrancais([this] { qt_.emplace(argc_, argv_); }); });
    // Reading the font configuration is the longest step of start-up and needs no Qt: it runs
    // on the second core while Qt is set up. Not sooner: Qt sets the C locale as it starts,
    // which no other thread may be reading then.
    std::thread fonts([] { FcInit(); });
    TraduireQt(*qt_);
    QApplication::setQuitOnLastWindowClosed(false); // the main window alone decides
    QApplication::setStyle(new ClassicStyle);
    // The faces the windows were drawn in are not on Linux: Liberation Sans has Arial's
    // metrics and stands in for the sans-serif faces, Liberation Serif for the serif one.
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("MS Serif", "Liberation Serif");
    QApplication::setWindowIcon(QPixmap(application_xpm));
    fonts.join();
}
