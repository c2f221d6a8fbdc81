#pragma once

#include <array>

#include "command/valider.h"
#include "platform/form.h"
#include "ui_Unit4.h"

// The converter window: six date fields, three buttons and the menu.
class TForm1 : public TForm, private Ui::TForm1 {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    calendar::Formulaire Fields();

public slots:
    void JourRepSelect();
    void MoisRepSelect();
    void AnRepSelect();
    void JourGregSelect();
    void MoisGregSelect();
    void AnGregSelect();
    void ValiderClick();
    void EffacerClick();
    void QuitterClick();
    void Utilisation1Click();
    void Historiquae1Click();
    void N1Click();
    void Apropos1Click();

private:
    void EmptyRepublican();
    void EmptyGregorian();
    std::array<TComboBox*, 6> Combos() const;
    bool AllFilled() const;
    void ShowComplet();
    void HideComplet();
    bool Coller(const QString& texte);
};

extern TForm1* Form1;
