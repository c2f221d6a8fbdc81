#include "converter.h"

#include <QApplication>
#include <QCloseEvent>

#include "date/tables.h"
#include "document/text_document.h"
#include "icons/window.xpm"
#include "platform/message_box.h"
#include "reader/reader.h"
#include "records/format.h"

using namespace calendar;

ConverterForm::ConverterForm(QWidget* parent) : TForm(parent) {
    setupUi(this);
    JourRep->Remplir(items::JourRep);
    MoisRep->Remplir(items::MoisRep);
    AnRep->Remplir(items::AnRep);
    JourGreg->Remplir(items::JourGreg);
    MoisGreg->Remplir(items::MoisGreg);
    AnGreg->Remplir(items::AnGreg);
    setWindowIcon(QPixmap(window_xpm));
    // Any change of a text, typed, picked or written by a handler, may leave the six fields
    // holding something other than the date a conversion gave them.
    for (TComboBox* field : Combos())
        connect(field, &QComboBox::editTextChanged, this, &ConverterForm::HideWholeDate);
    for (TComboBox* field : Combos())
        field->AuCollage = [this](const QString& text) { return Paste(text); };
    connect(Utilisation, &QAction::triggered, this, &ConverterForm::UsageAsked);
    connect(Historique, &QAction::triggered, this, &ConverterForm::HistoryAsked);
    connect(Vocabulaire, &QAction::triggered, this, &ConverterForm::GlossaryAsked);
    connect(APropos, &QAction::triggered, this, &ConverterForm::AboutAsked);
    FinishForm();
}

std::array<TComboBox*, 6> ConverterForm::Combos() const {
    return {JourRep, MoisRep, AnRep, JourGreg, MoisGreg, AnGreg};
}

Formulaire ConverterForm::Fields() {
    return {*JourRep, *MoisRep, *AnRep, *JourGreg, *MoisGreg, *AnGreg};
}

void ConverterForm::EmptyRepublican() {
    JourRep->ChangerTexte({});
    MoisRep->ChangerTexte({});
    AnRep->ChangerTexte({});
}

void ConverterForm::EmptyGregorian() {
    JourGreg->ChangerTexte({});
    MoisGreg->ChangerTexte({});
    AnGreg->ChangerTexte({});
}

bool ConverterForm::AllFilled() const {
    for (const TComboBox* field : Combos())
        if (field->Text().empty())
            return false;
    return true;
}

// After a conversion, each field's tooltip is the whole date in both calendars.
void ConverterForm::ShowWholeDate() {
    for (const TComboBox* field : Combos())
        if (field->ItemIndex() == -1 || field->Text() != field->Items()[field->ItemIndex()])
            return; // the command refused the date
    const ::Jour jour{RepDe({JourRep->ItemIndex(), MoisRep->ItemIndex(), AnRep->ItemIndex()}),
                      GregDe({JourGreg->ItemIndex(), MoisGreg->ItemIndex(), AnGreg->ItemIndex()}),
                      Calendrier::Republicain}; // either: the complet line is the same
    const QString complet = QString::fromStdString(Ecrire(jour, Format::Complet));
    for (TComboBox* field : Combos())
        field->setToolTip(complet);
}

void ConverterForm::HideWholeDate() {
    for (TComboBox* field : Combos())
        field->setToolTip({});
}

// A whole date pasted into any field, or a line holding one date, fills the three fields of its
// own calendar, as picks would, and empties the other calendar's; any other text is left to the
// field.
bool ConverterForm::Paste(const QString& text) {
    const auto date = JourCite(text.toStdString());
    if (!date)
        return false;
    const bool rep = date->calendrier == Calendrier::Republicain;
    if (rep)
        EmptyGregorian();
    else
        EmptyRepublican();
    Choisir(rep ? *JourRep : *JourGreg, RangDe(*date->jour));
    Choisir(rep ? *MoisRep : *MoisGreg, RangDe(*date->mois));
    Choisir(rep ? *AnRep : *AnGreg, RangAn(date->calendrier, date->an));
    return true;
}

void ConverterForm::Convert() {
    // With all six texts filled the command does nothing, and the tooltips stay as they are.
    const bool nothingToDo = AllFilled();
    calendar::Valider(Fields(), [](const Refus& refus) { ShowErrorBox(refus.texte, refus.titre); });
    if (!nothingToDo)
        ShowWholeDate();
}

void ConverterForm::Clear() {
    EmptyRepublican();
    EmptyGregorian();
}

void ConverterForm::Quit() {
    QApplication::quit();
}

void ConverterForm::closeEvent(QCloseEvent* event) {
    Quit();
    TForm::closeEvent(event);
}
