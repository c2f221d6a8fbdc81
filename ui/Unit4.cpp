#include "Unit4.h"

#include "Unit2.h"
#include "Unit3.h"
#include "Unit5.h"
#include "Unit6.h"
#include "application.h"
#include "icons/window.xpm"
#include "tables.h"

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
    FinishForm();
}

DateFields TForm1::Fields() {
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

void TForm1::ValiderClick() {
    ::ValiderClick(Fields(), *Application);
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
