#pragma once

#include "platform/form.h"
#include "ui_glossary.h"

// "Vocabulaire": the calendar's words, in fixed text, in a box that scrolls.
class GlossaryForm : public TForm, private Ui::GlossaryForm {
    Q_OBJECT

public:
    explicit GlossaryForm(QWidget* parent = nullptr);
};
