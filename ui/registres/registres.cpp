#include "registres.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <algorithm>

#include "aide.h"
#include "enregistrement.h"
#include "menus.h"
#include "reglages.h"
#include "reperes.h"

using namespace calendar;

namespace {

// Pixels, by column: each fits its content up to its width here, and a longer text or message
// is read whole in its tooltip. A span's answer fits; the state's messages are long.
constexpr int kLargeursMax[ModeleTrouvailles::kColonnes] = {80, 220, 270, 160, 400};

QString Pluriel(qsizetype n, const QString& un, const QString& plusieurs, const QString& aucun) {
    if (n == 0)
        return aucun;
    return QLocale(QLocale::French).toString(n) + " " + (n == 1 ? un : plusieurs);
}

std::string EnOctets(const QString& texte) {
    const QByteArray utf8 = texte.toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

} // namespace

Registres::Registres(QWidget* parent) : QMainWindow(parent) {
    setupUi(this);
    vue_.setSourceModel(&modele_);
    Liste->setModel(&vue_);
    Liste->sortByColumn(ModeleTrouvailles::kLigne, Qt::AscendingOrder);
    Liste->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    Liste->horizontalHeader()->setHighlightSections(false);
    Liste->verticalHeader()->setDefaultSectionSize(Liste->fontMetrics().height() + 6);
    // Drops go to the window, whatever they land on.
    Texte->viewport()->setAcceptDrops(false);
    Liste->viewport()->setAcceptDrops(false);
    reperes_ = new Reperes(Texte);
    // Qt's own buttons in the menu bar and the list's corner, named for a screen reader too.
    for (auto* bouton : menuBar()->findChildren<QAbstractButton*>())
        bouton->setAccessibleName("Autres menus");
    for (auto* bouton : Liste->findChildren<QAbstractButton*>())
        bouton->setAccessibleName("Choisir toutes les dates");

    compte_ = new QLabel(this);
    compte_->setObjectName("Compte");
    compte_->setAccessibleName("Compte des dates");
    auto* legende = new QLabel(
        "Souligné : converti · ondulé, gras : refusé · pointillé, italique : avertissement", this);
    legende->setAccessibleName("Légende des marques");
    Etat->addWidget(compte_, 1);
    Etat->addPermanentWidget(legende);
    lecture_ = new Lecture(Etat);
    sauvegarde_ = new Sauvegarde(Etat);

    addAction(actionAnnuler); // Esc, while the menus are closed
    RemplirTris(menuTrier, Liste);
    Relier();

    QSettings reglages = Reglages();
    if (!restoreGeometry(reglages.value("fenetre/taille").toByteArray()))
        resize(1200, 640);
    if (!Separateur->restoreState(reglages.value("fenetre/separation").toByteArray()))
        Separateur->setSizes({520, 680});
    RemplirRecents();
    Intituler();
    CompterDates();
}

Registres::~Registres() {
    lecture_->Attendre();
    Texte->Montrer(nullptr, nullptr, nullptr); // the view outlives document_, which holds its text
}

void Registres::Relier() {
    connect(actionOuvrir, &QAction::triggered, this, &Registres::OuvrirDialogue);
    connect(actionEnregistrer, &QAction::triggered, this, &Registres::EnregistrerDialogue);
    connect(actionExporter, &QAction::triggered, this, &Registres::ExporterDialogue);
    connect(actionQuitter, &QAction::triggered, this, &QWidget::close);
    connect(actionColler, &QAction::triggered, this,
            [this] { OuvrirTexte(QGuiApplication::clipboard()->text()); });
    connect(actionCopier, &QAction::triggered, this, &Registres::Copier);
    connect(actionUtilisation, &QAction::triggered, this, &Registres::MontrerAide);
    connect(actionAPropos, &QAction::triggered, this,
            [this] { QMessageBox::about(this, "À propos d'Ovantel Registres", AProposEnTexte()); });
    connect(actionSuivante, &QAction::triggered, this, [this] { Aller(1, false); });
    connect(actionPrecedente, &QAction::triggered, this, [this] { Aller(-1, false); });
    connect(actionProbleme, &QAction::triggered, this, [this] { Aller(1, true); });
    connect(actionProblemes, &QAction::toggled, this, [this](bool oui) {
        vue_.ProblemesSeulement(oui);
        CompterDates();
    });
    connect(actionAnnuler, &QAction::triggered, lecture_, &Lecture::Annuler);
    connect(actionAnnuler, &QAction::triggered, sauvegarde_, &Sauvegarde::Annuler);
    connect(sauvegarde_, &Sauvegarde::Finie, this, &Registres::FiniEnregistrement);
    connect(menuRecents, &QMenu::aboutToShow, this, &Registres::RemplirRecents);
    connect(lecture_, &Lecture::Avance, this, [this](int pourcent) {
        setWindowTitle(
            QString("Lecture de %1… %2 % — %3").arg(lecture_->Nom()).arg(pourcent).arg(kProgramme));
    });
    connect(lecture_, &Lecture::Arretee, this, &Registres::Intituler);
    connect(lecture_, &Lecture::Finie, this, &Registres::Fini);
    connect(Liste->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& rangee) { MontrerDate(rangee); });
    connect(Texte, &VueTexte::cursorPositionChanged, this, &Registres::ChoisirDansTexte);
}

void Registres::Ouvrir(const QString& chemin) {
    RetenirDossier(chemin);
    lecture_->Lancer({}, QFileInfo(chemin).fileName(), QFileInfo(chemin).absoluteFilePath());
}

void Registres::OuvrirTexte(const QString& texte) {
    if (texte.isEmpty()) {
        Signaler("Texte collé", "le presse-papiers ne contient aucun texte");
        emit Lu(false);
        return;
    }
    lecture_->Lancer(EnOctets(texte), "Texte collé", {});
}

void Registres::Fini(const Lecture::Resultat& resultat) {
    if (auto* document = std::get_if<Document>(resultat.get())) {
        if (!document->chemin.isEmpty()) {
            AjouterRecent(document->chemin);
            RemplirRecents();
        }
        Afficher(std::move(*document));
        emit Lu(true);
        return;
    }
    if (const auto* raison = std::get_if<QString>(resultat.get()))
        Signaler(lecture_->Nom(), *raison);
    else
        Etat->showMessage(QString("Lecture de « %1 » annulée").arg(lecture_->Nom()), 5000);
    emit Lu(false);
}

void Registres::Afficher(Document&& document) {
    auto montre = std::make_shared<const Document>(std::move(document));
    Texte->Montrer(&montre->texte, &montre->paragraphes, &montre->reperes);
    modele_.Montrer(&montre->trouvailles, montre->genre == Genre::Gedcom, &montre->propres);
    std::swap(document_, montre); // the old text goes once the new one is shown
    reperes_->Indexer(document_.get());
    Liste->resizeColumnsToContents();
    for (int c = 0; c < modele_.columnCount(); ++c)
        Liste->setColumnWidth(c, std::min(Liste->columnWidth(c), kLargeursMax[c]));
    Intituler();
    CompterDates();
}

void Registres::Signaler(const QString& nom, const QString& raison) {
    QMessageBox::warning(this, kProgramme,
                         QString("« %1 » ne peut être ouvert : %2.").arg(nom, raison));
}

void Registres::Intituler() {
    setWindowTitle(document_ ? document_->nom + " — " + kProgramme : kProgramme);
}

void Registres::CompterDates() {
    for (QAction* action : {actionSuivante, actionPrecedente, actionProbleme})
        action->setEnabled(document_ != nullptr);
    for (QAction* action : {actionEnregistrer, actionExporter})
        action->setEnabled(document_ && !sauvegarde_->EnCours());
    for (QAction* action : {actionBaliser, actionCorriger})
        action->setEnabled(document_ && document_->genre == Genre::Tei);
    if (!document_) {
        compte_->setText("Aucun document");
        return;
    }
    const auto& t = document_->trouvailles;
    qsizetype problemes = 0;
    for (std::size_t i = 0; i < t.size(); ++i)
        problemes += t.IssueDe(i) != Issue::Convertie;
    QString texte =
        Pluriel(qsizetype(t.size()), "date trouvée", "dates trouvées", "Aucune date trouvée") +
        ", " + Pluriel(problemes, "problème", "problèmes", "aucun problème");
    if (actionProblemes->isChecked())
        texte += " (seuls les problèmes sont listés)";
    compte_->setText(texte);
}

int Registres::TrouvailleDe(const QModelIndex& rangee) const {
    return rangee.isValid() ? vue_.mapToSource(rangee).row() : -1;
}

void Registres::MontrerDate(const QModelIndex& rangee) {
    const int i = TrouvailleDe(rangee);
    if (i < 0 || choixEnCours_)
        return;
    choixEnCours_ = true;
    reperes_->Choisir(i);
    choixEnCours_ = false;
}

void Registres::ChoisirDansTexte() {
    if (choixEnCours_)
        return;
    const int i = reperes_->TrouvailleA(std::min(Texte->Curseur(), Texte->Ancre()));
    if (i < 0)
        return;
    const QModelIndex rangee = vue_.mapFromSource(modele_.index(i, 0));
    if (!rangee.isValid())
        return;
    choixEnCours_ = true;
    Liste->setCurrentIndex(rangee);
    Liste->scrollTo(rangee);
    choixEnCours_ = false;
}

void Registres::Aller(int pas, bool problemes) {
    const int n = vue_.rowCount();
    const QModelIndex courante = Liste->currentIndex();
    int rangee = courante.isValid() ? courante.row() + pas : pas > 0 ? 0 : n - 1;
    if (courante.isValid() && !Liste->selectionModel()->isRowSelected(courante.row()))
        rangee -= pas; // a current row no one sees chosen is where to start
    for (; rangee >= 0 && rangee < n; rangee += pas) {
        const int etat = vue_.index(rangee, 0).data(ModeleTrouvailles::kEtatRole).toInt();
        if (!problemes || etat != static_cast<int>(Issue::Convertie))
            break;
    }
    if (rangee < 0 || rangee >= n) {
        Etat->showMessage(problemes ? "Plus aucun problème après celui-ci"
                          : pas > 0 ? "C'est la dernière date"
                                    : "C'est la première date",
                          4000);
        return;
    }
    Liste->selectRow(rangee);
    Liste->setCurrentIndex(vue_.index(rangee, 0));
    Liste->scrollTo(vue_.index(rangee, 0));
}

void Registres::Copier() {
    if (!Liste->hasFocus()) {
        Texte->copy();
        return;
    }
    QStringList lignes;
    for (const QModelIndex& rangee : Liste->selectionModel()->selectedRows()) {
        QStringList champs;
        for (int c = 0; c < vue_.columnCount(); ++c)
            champs << vue_.index(rangee.row(), c).data().toString();
        lignes << champs.join('\t');
    }
    QGuiApplication::clipboard()->setText(lignes.join('\n'));
}

// Beside the window, which stays usable while it is read.
void Registres::MontrerAide() {
    auto* aide = new QMessageBox(QMessageBox::NoIcon, "Utilisation — " + kProgramme, AideEnTexte(),
                                 QMessageBox::Close, this);
    aide->setTextFormat(Qt::RichText);
    aide->setAttribute(Qt::WA_DeleteOnClose);
    aide->setModal(false);
    aide->show();
}

void Registres::RemplirRecents() {
    ::RemplirRecents(menuRecents, [this](const QString& chemin) { Ouvrir(chemin); });
}

void Registres::closeEvent(QCloseEvent* event) {
    if (sauvegarde_->EnCours()) { // a file half-written is never left: the window waits
        fermer_ = true;
        Etat->showMessage(QString("La fenêtre se fermera une fois « %1 » enregistré")
                              .arg(QFileInfo(sauvegarde_->Chemin()).fileName()));
        event->ignore();
        return;
    }
    lecture_->Annuler();
    QSettings reglages = Reglages();
    reglages.setValue("fenetre/taille", saveGeometry());
    reglages.setValue("fenetre/separation", Separateur->saveState());
    event->accept();
}

void Registres::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty() && urls.front().isLocalFile())
        event->acceptProposedAction();
}

void Registres::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.front().isLocalFile())
        return;
    event->acceptProposedAction();
    Ouvrir(urls.front().toLocalFile());
}
