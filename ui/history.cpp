#include "history.h"

HistoryForm::HistoryForm(QWidget* parent) : TForm(parent) {
    setupUi(this);
    FinishForm();
}
