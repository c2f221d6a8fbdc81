// Writes a picture of each window, as built, into the folder given: docs/ for the README.
//   QT_QPA_PLATFORM=offscreen build/ui/ovantel-screenshots docs

#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QTimer>

#include "about.h"
#include "converter.h"
#include "glossary.h"
#include "history.h"
#include "platform/application.h"
#include "platform/combobox.h"
#include "program.h"
#include "usage.h"

namespace {

void Save(QWidget* form, const QString& folder, const char* name) {
    form->show();
    QApplication::processEvents();
    form->grab().save(QDir(folder).filePath(name));
}

// The converter as a user leaves it after converting 14 Juillet 1794.
void Convert(ConverterForm& converter) {
    converter.findChild<TComboBox*>("JourGreg")->TaperTexte("14");
    converter.findChild<TComboBox*>("MoisGreg")->TaperTexte("Juil");
    converter.findChild<TComboBox*>("AnGreg")->TaperTexte("1794");
    converter.Convert();
    for (TComboBox* field : converter.findChildren<TComboBox*>())
        field->lineEdit()->deselect();
}

} // namespace

int main(int argc, char** argv) {
    TApplication application(argv[0]);
    Application->Initialize();
    Program program;
    program.CreateWaitingWindows();
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString(".");
    Convert(program.Converter());
    Save(&program.Converter(), folder, "converter.png");
    Save(program.Usage(), folder, "usage.png");
    Save(program.History(), folder, "history.png");
    Save(program.About(), folder, "about.png");
    Save(program.Glossary(), folder, "glossary.png");
    return 0;
}
