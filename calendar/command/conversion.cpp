#include "command/conversion.h"

namespace calendar {

namespace {

// Collects the one box the command may show.
class FirstBox : public MessageBoxHost {
public:
    void MessageBox(std::string_view text, std::string_view caption, int) override {
        if (!refus)
            refus = Refus{std::string(caption), std::string(text)};
    }
    std::optional<Refus> refus;
};

bool Selected(const DateField& f) {
    return f.ItemIndex() >= 0 && f.ItemIndex() < f.Items().Count();
}

} // namespace

Resultat Valider(ListForm& f, Calendrier donne) {
    FirstBox box;
    ValiderClick(f.Fields(), box);
    if (box.refus)
        return *box.refus;
    for (const DateField* field :
         {&f.JourRep, &f.MoisRep, &f.AnRep, &f.JourGreg, &f.MoisGreg, &f.AnGreg})
        if (!Selected(*field)) // the command did nothing: there was nothing to convert
            return Refus{std::string(messages::kErreur), std::string(messages::kRemplir)};
    return Jour{{f.JourRep.ItemIndex(), f.MoisRep.ItemIndex(), f.AnRep.ItemIndex()},
                {f.JourGreg.ItemIndex(), f.MoisGreg.ItemIndex(), f.AnGreg.ItemIndex()},
                donne};
}

Resultat Convertir(Calendrier donne, int jour, int mois, int an) {
    ListForm f;
    const bool rep = donne == Calendrier::Republicain;
    Select(rep ? f.JourRep : f.JourGreg, jour);
    Select(rep ? f.MoisRep : f.MoisGreg, mois);
    Select(rep ? f.AnRep : f.AnGreg, an);
    return Valider(f, donne);
}

Resultat Convertir(const DateRep& d) {
    return Convertir(Calendrier::Republicain, d.jour, d.mois, d.an);
}

Resultat Convertir(const DateGreg& d) {
    return Convertir(Calendrier::Gregorien, d.jour, d.mois, d.an);
}

} // namespace calendar
