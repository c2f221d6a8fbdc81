#pragma once

#include "platform/form.h"
#include "ui_Unit3.h"

class TForm3 : public TForm, private Ui::TForm3 {
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);
};

extern TForm3* Form3;
