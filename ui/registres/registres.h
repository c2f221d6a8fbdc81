#pragma once

#include <QFutureWatcher>
#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>

#include "document.h"
#include "table.h"
#include "ui_registres.h"

class QLabel;
class QProgressBar;
class QPushButton;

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
    bool EnLecture() const { return lecture_.isRunning(); }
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
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    using Resultat = std::shared_ptr<Ouverture>;

    void Relier();
    void RemplirTris();
    void Lire(std::string octets, const QString& nom, const QString& chemin);
    void Fini();
    void Afficher(Document&& document);
    void Signaler(const QString& nom, const QString& raison);
    void MontrerAvancement();
    void Suivre();
    void Intituler();
    void CompterDates();
    void MontrerDate(const QModelIndex& rangee);
    void ChoisirDansTexte();
    void Aller(int pas, bool problemes);
    int TrouvailleA(int position) const;
    void Copier();
    void OuvrirDialogue();
    void EnregistrerDialogue();
    void ExporterDialogue();
    bool Rendre(const QString& chemin, const std::optional<QString>& raison, const QString& ecrit);
    QString Destination(const QString& titre, const QString& suffixe, const QString& filtre);
    void AjouterRecent(const QString& chemin);
    void RemplirRecents();
    void RetenirDossier(const QString& chemin);

    std::unique_ptr<Document> document_;
    std::vector<int> parPosition_; // the findings by where they start in the text
    ModeleTrouvailles modele_;
    VueTrouvailles vue_;
    QFutureWatcher<Resultat> lecture_;
    std::shared_ptr<Avancement> avancement_;
    QString nomLu_;                 // the document being read
    std::function<void()> ensuite_; // a read asked for while another was ending
    QTimer attente_;                // until the progress bar shows
    QTimer suivi_;                  // the progress bar's refresh
    QLabel* compte_ = nullptr;
    QProgressBar* barre_ = nullptr;
    QPushButton* annuler_ = nullptr;
    bool choixEnCours_ = false; // a row and the text are being matched, not chosen by the user
};
