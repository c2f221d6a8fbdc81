#pragma once

#include <memory>

#include <QObject>

class AboutForm;
class ConverterForm;
class GlossaryForm;
class HistoryForm;
class UsageForm;

// The converter program's windows, hidden until shown. The converter window is created at once;
// the four windows of fixed text its menu opens wait until it has first been drawn, so that
// start-up shows it sooner: they are created then, or as soon as input arrives, which may ask
// for them, or by CreateWaitingWindows, and until then they are null. The windows live as long
// as the program object, which needs the application object initialized first.
class Program {
public:
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    ConverterForm& Converter() const { return *converter_; }
    UsageForm* Usage() const { return usage_.get(); }
    HistoryForm* History() const { return history_.get(); }
    GlossaryForm* Glossary() const { return glossary_.get(); }
    AboutForm* About() const { return about_.get(); }

    // For code that uses the waiting windows before Run has drawn the converter window.
    void CreateWaitingWindows();

    // Shows the converter window and runs the message loop until the program ends.
    int Run();

private:
    void ConnectMenu();

    std::unique_ptr<ConverterForm> converter_;
    std::unique_ptr<UsageForm> usage_;
    std::unique_ptr<HistoryForm> history_;
    std::unique_ptr<AboutForm> about_;
    std::unique_ptr<GlossaryForm> glossary_;
    // While the windows wait, these watch the converter window's first paint and all input.
    QObject* drawn_ = nullptr;
    QObject* input_ = nullptr;
};
