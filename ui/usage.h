#pragma once

#include "platform/form.h"
#include "ui_usage.h"

// "Utilisation": how to use the converter, in fixed text.
class UsageForm : public TForm, private Ui::UsageForm {
    Q_OBJECT

public:
    explicit UsageForm(QWidget* parent = nullptr);
};
