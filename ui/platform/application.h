#pragma once

#include <QApplication>
#include <optional>

// The application object both programs share: Qt's own texts in French, the classic style the
// windows were laid out for, the faces they were drawn in, and the program's icon.
class TApplication {
public:
    // The program takes no command line: only the executable's name is kept.
    explicit TApplication(char* executable);
    ~TApplication();

    void Initialize();

private:
    int argc_ = 1;
    char* argv_[2];
    std::optional<QApplication> qt_;
};

extern TApplication* Application;
