#pragma once

#include "platform/form.h"
#include "ui_Unit2.h"

class TForm2 : public TForm, private Ui::TForm2 {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);
};

extern TForm2* Form2;
