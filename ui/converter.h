#pragma once

#include <array>

#include "command/valider.h"
#include "platform/form.h"
#include "ui_converter.h"

// The converter window: six date fields, three buttons and a menu of the windows of fixed text,
// which it asks for through its signals. Closing it ends the program.
class ConverterForm : public TForm, private Ui::ConverterForm {
    Q_OBJECT

public:
    explicit ConverterForm(QWidget* parent = nullptr);

    calendar::Formulaire Fields();

signals:
    void UsageAsked();
    void HistoryAsked();
    void GlossaryAsked();
    void AboutAsked();

public slots:
    void EmptyRepublican();
    void EmptyGregorian();
    void Convert();
    void Clear();
    void Quit();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::array<TComboBox*, 6> Combos() const;
    bool AllFilled() const;
    void ShowWholeDate();
    void HideWholeDate();
    bool Paste(const QString& text);
};
