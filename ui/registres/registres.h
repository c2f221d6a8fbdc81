#pragma once

#include <QMainWindow>
#include <memory>

#include "document.h"
#include "lecture.h"
#include "sauvegarde.h"
#include "table.h"
#include "ui_registres.h"

class QLabel;
class Reperes;

// The document window: a text or a GEDCOM file with every date in it marked, beside the list of
// those dates, checked and converted.
class Registres : public QMainWindow, private Ui::Registres {
    Q_OBJECT

public:
    explicit Registres(QWidget* parent = nullptr);
    ~Registres() override;

    // Reads a file, or a pasted text, off the window's thread. Once read it is shown; a file
    // that cannot be shown gets one message box, and the window keeps what it showed.
    void Ouvrir(const QString& chemin);
    void OuvrirTexte(const QString& texte);
    // Both write a file whole off the window's thread, never over the document shown, one file
    // at a time; Enregistre tells the end, after saying why the file could not be written.
    void EnregistrerCopie(const QString& chemin);
    void ExporterListe(const QString& chemin);

    const Document* Montre() const { return document_.get(); }
    bool EnLecture() const { return lecture_->EnCours(); }
    bool EnEnregistrement() const { return sauvegarde_->EnCours(); }
    // The list as shown, sorted and filtered: one row per finding.
    QAbstractItemModel* Vue() { return &vue_; }
    int TrouvailleDe(const QModelIndex& rangee) const; // the finding a row of the list shows

signals:
    // A read has ended: the document is shown, or it is not and the window is as it was.
    void Lu(bool montre);
    // A file has been written whole, or has not and none is left behind.
    void Enregistre(bool ecrit);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void Relier();
    void Fini(const Lecture::Resultat& resultat);
    void Afficher(Document&& document);
    void Signaler(const QString& nom, const QString& raison);
    void Intituler();
    void CompterDates();
    void MontrerDate(const QModelIndex& rangee);
    void ChoisirDansTexte();
    void Aller(int pas, bool problemes);
    void Copier();
    bool Ouvert(); // says so in the status bar when no document is
    void OuvrirDialogue();
    void EnregistrerDialogue();
    void ExporterDialogue();
    void RemplirRecents();
    void Enregistrer(const QString& chemin, Sauvegarde::Travail travail, const QString& ecrit);
    void FiniEnregistrement(const QString& chemin, const std::optional<QString>& raison,
                            bool annulee);

    std::shared_ptr<const Document> document_; // shared with a file being written
    ModeleTrouvailles modele_;
    VueTrouvailles vue_;
    Lecture* lecture_ = nullptr;
    Sauvegarde* sauvegarde_ = nullptr;
    QString ecrit_;       // what the status bar says once the file being written is
    bool fermer_ = false; // the window closes once the file being written is
    Reperes* reperes_ = nullptr;
    QLabel* compte_ = nullptr;
    bool choixEnCours_ = false; // a row and the text are being matched, not chosen by the user
};
