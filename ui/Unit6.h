#pragma once

#include "platform/form.h"
#include "ui_Unit6.h"

class TForm6 : public TForm, private Ui::TForm6 {
    Q_OBJECT

public:
    explicit TForm6(QWidget* parent = nullptr);
};

extern TForm6* Form6;
