#include "Unit4.h"

#include "Unit2.h"
#include "Unit3.h"
#include "Unit5.h"
#include "Unit6.h"
#include "date/tables.h"
#include "document/text_document.h"
#include "icons/window.xpm"
#include "platform/application.h"
#include "platform/message_box.h"
#include "reader/reader.h"
#include "records/format.h"

using namespace calendar;

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : TForm(parent) {
    setupUi(this);
    JourRep->SetItems(items::JourRep);
    MoisRep->SetItems(items::MoisRep);
    AnRep->SetItems(items::AnRep);
    JourGreg->SetItems(items::JourGreg);
    MoisGreg->SetItems(items::MoisGreg);
    AnGreg->SetItems(items::AnGreg);
    setWindowIcon(QPixmap(window_xpm));
    // Any change of a text, typed, picked or written by a handler, may leave the six fields
    // holding something other than the date a conversion gave them.
    for (TComboBox* field : Combos())
        connect(field, &QComboBox::editTextChanged, this, &TForm1::HideComplet);
    for (TComboBox* field : Combos())
        field->OnPaste = [this](const QString& texte) { return Coller(texte); };
    FinishForm();
}

std::array<TComboBox*, 6> TForm1::Combos() const {
    return {JourRep, MoisRep, AnRep, JourGreg, MoisGreg, AnGreg};
}

Formulaire TForm1::Fields() {
    return {*JourRep, *MoisRep, *AnRep, *JourGreg, *MoisGreg, *AnGreg};
}

void TForm1::EmptyRepublican() {
    JourRep->SetText({});
    MoisRep->SetText({});
    AnRep->SetText({});
}

void TForm1::EmptyGregorian() {
    JourGreg->SetText({});
    MoisGreg->SetText({});
    AnGreg->SetText({});
}

void TForm1::JourRepSelect() {
    EmptyGregorian();
}
void TForm1::MoisRepSelect() {
    EmptyGregorian();
}
void TForm1::AnRepSelect() {
    EmptyGregorian();
}
void TForm1::JourGregSelect() {
    EmptyRepublican();
}
void TForm1::MoisGregSelect() {
    EmptyRepublican();
}
void TForm1::AnGregSelect() {
    EmptyRepublican();
}

bool TForm1::AllFilled() const {
    for (const TComboBox* field : Combos())
        if (field->Text().empty())
            return false;
    return true;
}

// After a conversion, each field's tooltip is the whole date in both calendars.
void TForm1::ShowComplet() {
    for (const TComboBox* field : Combos())
        if (field->ItemIndex() == -1 || field->Text() != field->Items()[field->ItemIndex()])
            return; // the command refused the date
    const ::Jour jour{{JourRep->ItemIndex(), MoisRep->ItemIndex(), AnRep->ItemIndex()},
                      {JourGreg->ItemIndex(), MoisGreg->ItemIndex(), AnGreg->ItemIndex()},
                      Calendrier::Republicain}; // either: the complet line is the same
    const QString complet = QString::fromStdString(Ecrire(jour, Format::Complet));
    for (TComboBox* field : Combos())
        field->setToolTip(complet);
}

void TForm1::HideComplet() {
    for (TComboBox* field : Combos())
        field->setToolTip({});
}

// A whole date pasted into any field, or a line holding one date, fills the three fields of its
// own calendar, as picks would, and empties the other calendar's; any other text is left to the
// field.
bool TForm1::Coller(const QString& texte) {
    const auto date = JourCite(texte.toStdString());
    if (!date)
        return false;
    const bool rep = date->calendrier == Calendrier::Republicain;
    if (rep)
        EmptyGregorian();
    else
        EmptyRepublican();
    Select(rep ? *JourRep : *JourGreg, *date->jour);
    Select(rep ? *MoisRep : *MoisGreg, *date->mois);
    Select(rep ? *AnRep : *AnGreg, date->an);
    return true;
}

void TForm1::ValiderClick() {
    // With all six texts filled the command does nothing, and the tooltips stay as they are.
    const bool nothingToDo = AllFilled();
    calendar::Valider(Fields(), [](const Refus& refus) { ShowErrorBox(refus.texte, refus.titre); });
    if (!nothingToDo)
        ShowComplet();
}

void TForm1::EffacerClick() {
    EmptyRepublican();
    EmptyGregorian();
}

void TForm1::QuitterClick() {
    Application->Terminate();
}

void TForm1::Utilisation1Click() {
    Form2->Show();
}
void TForm1::Historiquae1Click() {
    Form3->Show();
}
void TForm1::N1Click() {
    Form6->Show();
}
void TForm1::Apropos1Click() {
    Form5->Show();
}
