#include "program.h"

#include <QApplication>
#include <QEvent>
#include <functional>

#include "about.h"
#include "converter.h"
#include "glossary.h"
#include "history.h"
#include "usage.h"

namespace {

// Once the converter window has been drawn, start-up is over for the user: `then` runs right
// after.
class WhenDrawn : public QObject {
public:
    WhenDrawn(std::function<void()> then, QObject* parent)
        : QObject(parent), then_(std::move(then)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(this, then_, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> then_;
};

// Input may open a waiting window: `then` runs before the input is handled.
class OnInput : public QObject {
public:
    OnInput(std::function<void()> then, QObject* parent)
        : QObject(parent), then_(std::move(then)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            then_();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> then_;
};

} // namespace

Program::Program() : converter_(std::make_unique<ConverterForm>()) {
    ConnectMenu();
    const auto create = [this] { CreateWaitingWindows(); };
    // Installed first, so that it runs after any other watcher of the converter window.
    drawn_ = new WhenDrawn(create, converter_.get());
    converter_->installEventFilter(drawn_);
    input_ = new OnInput(create, converter_.get());
    qApp->installEventFilter(input_);
}

Program::~Program() {
    delete drawn_;
    delete input_;
}

void Program::ConnectMenu() {
    ConverterForm* converter = converter_.get();
    const auto show = [this](auto window) {
        return [this, window] {
            CreateWaitingWindows();
            (this->*window)()->Show();
        };
    };
    QObject::connect(converter, &ConverterForm::UsageAsked, converter, show(&Program::Usage));
    QObject::connect(converter, &ConverterForm::HistoryAsked, converter, show(&Program::History));
    QObject::connect(converter, &ConverterForm::GlossaryAsked, converter, show(&Program::Glossary));
    QObject::connect(converter, &ConverterForm::AboutAsked, converter, show(&Program::About));
}

void Program::CreateWaitingWindows() {
    if (!drawn_)
        return;
    // This may run from a watcher's own event filter: the watchers go once it returns.
    drawn_->deleteLater();
    input_->deleteLater();
    converter_->removeEventFilter(drawn_);
    qApp->removeEventFilter(input_);
    drawn_ = input_ = nullptr;
    usage_ = std::make_unique<UsageForm>();
    history_ = std::make_unique<HistoryForm>();
    about_ = std::make_unique<AboutForm>();
    glossary_ = std::make_unique<GlossaryForm>();
}

int Program::Run() {
    converter_->show();
    return QApplication::exec();
}
