#pragma once

#include "platform/form.h"
#include "ui_about.h"

// "A propos": the program's name, version and contact.
class AboutForm : public TForm, private Ui::AboutForm {
    Q_OBJECT

public:
    explicit AboutForm(QWidget* parent = nullptr);
};
