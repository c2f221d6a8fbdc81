#pragma once

#include "platform/form.h"
#include "ui_history.h"

// "Historique": the calendar's history, in fixed text.
class HistoryForm : public TForm, private Ui::HistoryForm {
    Q_OBJECT

public:
    explicit HistoryForm(QWidget* parent = nullptr);
};
