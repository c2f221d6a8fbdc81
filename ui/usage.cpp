#include "usage.h"

UsageForm::UsageForm(QWidget* parent) : TForm(parent) {
    setupUi(this);
    FinishForm();
}
