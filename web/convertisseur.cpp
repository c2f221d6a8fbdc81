// The converter window's six fields for the page: the core's own fields, completion and
// "Valider", behind a few C functions. Texts cross in UTF-8; the fields hold Windows-1252.

#include <array>
#include <string>
#include <string_view>

#include "command/list_field.h"
#include "command/valider.h"
#include "date/tables.h"
#include "document/text_document.h"
#include "json.h"
#include "records/format.h"
#include "text/text.h"

using namespace calendar;

namespace {

// The fields, with the window's select handlers: a pick in one calendar empties the other's.
struct Fenetre {
    ChampListe JourRep{items::JourRep};
    ChampListe MoisRep{items::MoisRep};
    ChampListe AnRep{items::AnRep};
    ChampListe JourGreg{items::JourGreg};
    ChampListe MoisGreg{items::MoisGreg};
    ChampListe AnGreg{items::AnGreg};

    Fenetre() {
        for (ChampListe* f : Rep())
            f->OnSelect = [this] { Vider(Greg()); };
        for (ChampListe* f : Greg())
            f->OnSelect = [this] { Vider(Rep()); };
    }
    std::array<ChampListe*, 3> Rep() { return {&JourRep, &MoisRep, &AnRep}; }
    std::array<ChampListe*, 3> Greg() { return {&JourGreg, &MoisGreg, &AnGreg}; }
    std::array<ChampListe*, 6> Tous() {
        return {&JourRep, &MoisRep, &AnRep, &JourGreg, &MoisGreg, &AnGreg};
    }
    Formulaire Champs() { return {JourRep, MoisRep, AnRep, JourGreg, MoisGreg, AnGreg}; }
    static void Vider(const std::array<ChampListe*, 3>& champs) {
        for (ChampListe* f : champs)
            f->ChangerTexte({});
    }
};

Fenetre& LaFenetre() {
    static Fenetre f;
    return f;
}

ChampListe* Champ(int i) { // 0..5, in the window's tab order
    return i >= 0 && i < 6 ? LaFenetre().Tous()[static_cast<std::size_t>(i)] : nullptr;
}

// The six fields as [{"texte","tape","index"}…]; "tape" counts the characters typed, the rest
// of the text being the highlighted completion.
std::string EtatDesChamps() {
    std::string out = "[";
    for (ChampListe* f : LaFenetre().Tous()) {
        if (out.size() > 1)
            out += ',';
        const std::string texte = Cp1252ToUtf8(f->Text());
        const std::string tape = Cp1252ToUtf8(f->Saisie());
        out += "{\"texte\":";
        Json(out, texte);
        out += ",\"tape\":";
        Json(out, tape);
        out += ",\"index\":" + std::to_string(f->ItemIndex()) + "}";
    }
    return out + "]";
}

// The box, with the fields as they stood while it was shown.
std::string Boite(const Refus& refus) {
    std::string json = "{\"message\":";
    Json(json, Cp1252ToUtf8(refus.texte));
    json += ",\"legende\":";
    Json(json, Cp1252ToUtf8(refus.titre));
    return json + ",\"pendant\":" + EtatDesChamps() + "}";
}

// The whole date, as -f complet writes it, when all six fields hold their items.
std::string Complet() {
    for (ChampListe* f : LaFenetre().Tous())
        if (f->ItemIndex() == -1 || f->Text() != f->Items()[f->ItemIndex()])
            return {};
    const Fenetre& w = LaFenetre();
    const Jour jour{RepDe({w.JourRep.ItemIndex(), w.MoisRep.ItemIndex(), w.AnRep.ItemIndex()}),
                    GregDe({w.JourGreg.ItemIndex(), w.MoisGreg.ItemIndex(), w.AnGreg.ItemIndex()}),
                    Calendrier::Republicain};
    return Ecrire(jour, Format::Complet);
}

std::string g_reponse; // what the last call returns, until the next one

const char* Rendre(std::string s) {
    g_reponse = std::move(s);
    return g_reponse.c_str();
}

} // namespace

extern "C" {

// A field's items, one a line.
const char* ovantel_items(int champ) {
    std::string out;
    if (ChampListe* f = Champ(champ))
        for (int i = 0; i < f->Items().Nombre(); ++i)
            out += Cp1252ToUtf8(f->Items()[i]) + '\n';
    return Rendre(std::move(out));
}

const char* ovantel_etat() {
    return Rendre(EtatDesChamps());
}

// Characters typed at the end of a field, each completed as at the keyboard. A character with
// no Windows-1252 form is typed as "?", which begins no item, as the window's list would.
const char* ovantel_taper(int champ, const char* utf8) {
    if (ChampListe* f = Champ(champ))
        f->Taper(Utf8ToCp1252(utf8).value_or("?"));
    return ovantel_etat();
}

const char* ovantel_arriere(int champ) {
    if (ChampListe* f = Champ(champ))
        f->RetourArriere();
    return ovantel_etat();
}

// An item picked from the list: selected, shown, and its select event.
const char* ovantel_choisir(int champ, int index) {
    ChampListe* f = Champ(champ);
    if (f && index >= 0 && index < f->Items().Nombre()) {
        const bool change = f->ItemIndex() != index;
        Choisir(*f, index);
        if (change && f->OnSelect)
            f->OnSelect();
    }
    return ovantel_etat();
}

// Any other edit: the field's new text, which raises no select event.
const char* ovantel_ecrire(int champ, const char* utf8) {
    if (ChampListe* f = Champ(champ))
        f->ChangerTexte(Utf8ToCp1252(utf8).value_or(""));
    return ovantel_etat();
}

// "Valider": {"box": the box or null, "champs": the fields after it, "complet": the whole date
// once the command wrote one}.
const char* ovantel_valider() {
    bool plein = true;
    for (ChampListe* f : LaFenetre().Tous())
        plein = plein && !f->Vide();
    std::string boite = "null";
    Valider(LaFenetre().Champs(), [&boite](const Refus& refus) { boite = Boite(refus); });
    std::string out = "{\"boite\":" + boite + ",\"champs\":" + EtatDesChamps() + ",\"complet\":";
    Json(out, plein ? std::string() : Complet());
    return Rendre(out + "}");
}

// A whole date pasted into any field, or a line holding one date, fills the three fields of its
// own calendar, as picks would, and empties the other calendar's: the fields' new state, or null
// when the text is to be left to the field.
const char* ovantel_coller(const char* utf8) {
    const auto date = JourCite(utf8);
    if (!date)
        return Rendre("null");
    Fenetre& w = LaFenetre();
    const bool rep = date->calendrier == Calendrier::Republicain;
    Fenetre::Vider(rep ? w.Greg() : w.Rep());
    const auto champs = rep ? w.Rep() : w.Greg();
    Choisir(*champs[0], RangDe(*date->jour));
    Choisir(*champs[1], RangDe(*date->mois));
    Choisir(*champs[2], RangAn(date->calendrier, date->an));
    return ovantel_etat();
}

const char* ovantel_effacer() {
    Fenetre& w = LaFenetre();
    Fenetre::Vider(w.Rep());
    Fenetre::Vider(w.Greg());
    return ovantel_etat();
}

} // extern "C"
