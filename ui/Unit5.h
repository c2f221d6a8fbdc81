#pragma once

#include "platform/form.h"
#include "ui_Unit5.h"

class TForm5 : public TForm, private Ui::TForm5 {
    Q_OBJECT

public:
    explicit TForm5(QWidget* parent = nullptr);
};

extern TForm5* Form5;
