#pragma once

#include <QApplication>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The program's application object: it creates the windows and runs the message loop.
class TApplication {
public:
    // The program takes no command line: only the executable's name is kept.
    explicit TApplication(char* executable);
    ~TApplication();

    void Initialize();

    // Creates a hidden window; the first one created is the main window. The others wait until
    // the main window has first been drawn, so that start-up shows it sooner: they are created
    // then, or as soon as input arrives, which may ask for them, or by CreatePendingForms, and
    // until then `form` is null.
    template <typename T> void CreateForm(T*& form) {
        auto create = [this, &form] {
            auto created = std::make_unique<T>();
            form = created.get();
            forms_.push_back(std::move(created));
        };
        if (waiting_) {
            pending_.push_back(create);
            return;
        }
        create();
        if (!main_) {
            main_ = form;
            WaitForMainForm();
        }
    }
    // Creates at once the windows that wait for the main window, for code that uses them before
    // Run has drawn it.
    void CreatePendingForms();

    // Shows the main window and runs the message loop until Terminate. The windows live until
    // the application object goes.
    int Run();
    void Terminate();
    QWidget* MainForm() const { return main_; }

private:
    void WaitForMainForm();

    int argc_ = 1;
    char* argv_[2];
    std::optional<QApplication> qt_;
    std::vector<std::unique_ptr<QWidget>> forms_;
    QWidget* main_ = nullptr;
    bool waiting_ = false;
    std::vector<std::function<void()>> pending_;
    // Until pending_ is done, these watch the main window's first paint and all input.
    QObject* drawn_ = nullptr;
    QObject* input_ = nullptr;
};

extern TApplication* Application;
