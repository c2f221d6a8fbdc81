#include "about.h"

AboutForm::AboutForm(QWidget* parent) : TForm(parent) {
    setupUi(this);
    FinishForm();
}
