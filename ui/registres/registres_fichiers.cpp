#include <QFileDialog>
#include <QFileInfo>

#include "enregistrement.h"
#include "registres.h"
#include "reglages.h"

// The document window's files: the one to open, chosen in a dialog, and the ones it writes, off
// its thread.

namespace {

constexpr int kFaite = 900; // of Avancement::kTout: the file's bytes made, then written

} // namespace

// A TEI file's copy takes the options of the menu as they are when it is asked for.
void Registres::EnregistrerCopie(const QString& chemin) {
    const calendar::OptionsTei tei{actionBaliser->isChecked(), actionCorriger->isChecked()};
    Enregistrer(
        chemin,
        [chemin, tei, document = document_](Avancement& avancement) -> std::optional<QString> {
            auto copie = CopieAnnotee(*document, avancement, kFaite, tei);
            if (avancement.annule)
                return std::nullopt;
            if (const auto* raison = std::get_if<QString>(&copie))
                return *raison;
            return Ecrire(chemin, std::get<std::string>(copie), document.get(), avancement, kFaite);
        },
        "Copie annotée enregistrée dans « %1 »");
}

// The rows as shown are taken here; their cells are written off the window's thread.
void Registres::ExporterListe(const QString& chemin) {
    QStringList titres;
    for (int c = 0; c < vue_.columnCount(); ++c)
        titres << vue_.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    std::vector<int> rangees(std::size_t(vue_.rowCount()));
    for (int r = 0; r < vue_.rowCount(); ++r)
        rangees[std::size_t(r)] = TrouvailleDe(vue_.index(r, 0));
    Enregistrer(
        chemin,
        [chemin, titres, rangees = std::move(rangees),
         document = document_](Avancement& avancement) -> std::optional<QString> {
            const std::string csv = Csv(
                titres, int(rangees.size()),
                [&](int r, int c) {
                    return ModeleTrouvailles::Cellule(document->trouvailles, &document->propres,
                                                      std::size_t(rangees[std::size_t(r)]), c);
                },
                [&](std::size_t fait, std::size_t total) {
                    avancement.fait = int(kFaite * (double(fait) / double(total)));
                    return !avancement.annule;
                });
            if (avancement.annule)
                return std::nullopt;
            return Ecrire(chemin, csv, document.get(), avancement, kFaite);
        },
        "Liste enregistrée dans « %1 »");
}

void Registres::Enregistrer(const QString& chemin, Sauvegarde::Travail travail,
                            const QString& ecrit) {
    if (!document_ || sauvegarde_->EnCours())
        return;
    ecrit_ = ecrit;
    sauvegarde_->Lancer(chemin, std::move(travail));
    CompterDates();
}

void Registres::FiniEnregistrement(const QString& chemin, const std::optional<QString>& raison,
                                   bool annulee) {
    CompterDates();
    if (annulee)
        Etat->showMessage(
            QString("Enregistrement de « %1 » annulé").arg(QFileInfo(chemin).fileName()), 5000);
    const bool ecrit = !annulee && Rendre(this, chemin, raison, ecrit_);
    emit Enregistre(ecrit);
    if (fermer_)
        close();
}

bool Registres::Ouvert() {
    if (!document_)
        Etat->showMessage("Aucun document n'est ouvert", 4000);
    return document_ != nullptr;
}

void Registres::OuvrirDialogue() {
    const QString chemin = QFileDialog::getOpenFileName(
        this, "Ouvrir un document", DossierRetenu(),
        "Documents (*.txt *.text *.ged *.gedcom *.xml *.tei *.csv *.tsv);;Textes (*.txt *.text);;"
        "Fichiers GEDCOM (*.ged *.gedcom);;Éditions TEI (*.xml *.tei);;"
        "Tableaux CSV ou TSV (*.csv *.tsv);;Tous les fichiers (*)");
    if (!chemin.isEmpty())
        Ouvrir(chemin);
}

void Registres::EnregistrerDialogue() {
    if (!Ouvert())
        return;
    const QString chemin = ChoisirCopie(this, document_->nom);
    if (!chemin.isEmpty())
        EnregistrerCopie(chemin);
}

void Registres::ExporterDialogue() {
    if (!Ouvert())
        return;
    const QString chemin = ChoisirExport(this, document_->nom);
    if (!chemin.isEmpty())
        ExporterListe(chemin);
}
