// Writes a picture of each window, as built, into the folder given: docs/ for the README.
//   QT_QPA_PLATFORM=offscreen build/ui/ovantel-screenshots docs

#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QTimer>

#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "platform/application.h"
#include "platform/combobox.h"
#include "program.h"

namespace {

void Save(QWidget* form, const QString& folder, const char* name) {
    form->show();
    QApplication::processEvents();
    form->grab().save(QDir(folder).filePath(name));
}

// The converter as a user leaves it after converting 14 Juillet 1794.
void Convert() {
    Form1->findChild<TComboBox*>("JourGreg")->TypeText("14");
    Form1->findChild<TComboBox*>("MoisGreg")->TypeText("Juil");
    Form1->findChild<TComboBox*>("AnGreg")->TypeText("1794");
    Form1->ValiderClick();
    for (TComboBox* field : Form1->findChildren<TComboBox*>())
        field->lineEdit()->deselect();
}

} // namespace

int main(int argc, char** argv) {
    TApplication application(argv[0]);
    Application->Initialize();
    CreateForms();
    Application->CreatePendingForms();
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString(".");
    Convert();
    Save(Form1, folder, "converter.png");
    Save(Form2, folder, "usage.png");
    Save(Form3, folder, "history.png");
    Save(Form5, folder, "about.png");
    Save(Form6, folder, "glossary.png");
    return 0;
}
