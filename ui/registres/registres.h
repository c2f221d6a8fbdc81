#pragma once

#include <QMainWindow>
#include <memory>

#include "document.h"
#include "lecture.h"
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
    // Both write a file whole, never over the document shown; false after saying why.
    bool EnregistrerCopie(const QString& chemin);
    bool ExporterListe(const QString& chemin);

    const Document* Montre() const { return document_.get(); }
    bool EnLecture() const { return lecture_->EnCours(); }
    // The list as shown, sorted and filtered: one row per finding.
    QAbstractItemModel* Vue() { return &vue_; }
    int TrouvailleDe(const QModelIndex& rangee) const; // the finding a row of the list shows

signals:
    // A read has ended: the document is shown, or it is not and the window is as it was.
    void Lu(bool montre);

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

    std::unique_ptr<Document> document_;
    ModeleTrouvailles modele_;
    VueTrouvailles vue_;
    Lecture* lecture_ = nullptr;
    Reperes* reperes_ = nullptr;
    QLabel* compte_ = nullptr;
    bool choixEnCours_ = false; // a row and the text are being matched, not chosen by the user
};
