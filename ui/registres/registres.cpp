#include "registres.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QToolTip>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <numeric>

using namespace calendar;

namespace {

const QString kProgramme = "Ovantel Registres";
constexpr int kRecentsMax = 8;
constexpr int kAttente = 500;    // ms before a read shows its progress
constexpr int kColonneMax = 180; // pixels: a long text or message is read in its tooltip

QSettings Reglages() {
    return QSettings("Ovantel", "Registres");
}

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
    Texte->viewport()->installEventFilter(this);
    // Qt's own buttons in the menu bar and the list's corner, named for a screen reader too.
    for (auto* bouton : menuBar()->findChildren<QAbstractButton*>())
        bouton->setAccessibleName("Autres menus");
    for (auto* bouton : Liste->findChildren<QAbstractButton*>())
        bouton->setAccessibleName("Choisir toutes les dates");

    compte_ = new QLabel(this);
    compte_->setObjectName("Compte");
    compte_->setAccessibleName("Compte des dates");
    barre_ = new QProgressBar(this);
    barre_->setAccessibleName("Avancement de la lecture");
    barre_->setRange(0, Avancement::kTout);
    barre_->setFormat("%p %");
    barre_->setMaximumWidth(220);
    annuler_ = new QPushButton("Annuler", this);
    annuler_->setAccessibleName("Annuler la lecture");
    auto* legende = new QLabel(
        "Souligné : converti · ondulé, gras : refusé · pointillé, italique : avertissement", this);
    legende->setAccessibleName("Légende des marques");
    Etat->addWidget(compte_, 1);
    Etat->addPermanentWidget(legende);
    Etat->addPermanentWidget(barre_);
    Etat->addPermanentWidget(annuler_);
    barre_->hide();
    annuler_->hide();

    attente_.setSingleShot(true);
    attente_.setInterval(kAttente);
    suivi_.setInterval(100);
    addAction(actionAnnuler); // Esc, while the menus are closed
    RemplirTris();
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
    if (avancement_)
        avancement_->annule = true;
    lecture_.waitForFinished();
    Texte->setDocument(nullptr); // the text view outlives document_, which holds its text
}

void Registres::Relier() {
    connect(actionOuvrir, &QAction::triggered, this, &Registres::OuvrirDialogue);
    connect(actionEnregistrer, &QAction::triggered, this, &Registres::EnregistrerDialogue);
    connect(actionExporter, &QAction::triggered, this, &Registres::ExporterDialogue);
    connect(actionQuitter, &QAction::triggered, this, &QWidget::close);
    connect(actionColler, &QAction::triggered, this,
            [this] { OuvrirTexte(QGuiApplication::clipboard()->text()); });
    connect(actionCopier, &QAction::triggered, this, &Registres::Copier);
    connect(actionSuivante, &QAction::triggered, this, [this] { Aller(1, false); });
    connect(actionPrecedente, &QAction::triggered, this, [this] { Aller(-1, false); });
    connect(actionProbleme, &QAction::triggered, this, [this] { Aller(1, true); });
    connect(actionProblemes, &QAction::toggled, this, [this](bool oui) {
        vue_.ProblemesSeulement(oui);
        CompterDates();
    });
    connect(actionAnnuler, &QAction::triggered, annuler_, &QPushButton::click);
    connect(annuler_, &QPushButton::clicked, this, [this] {
        if (avancement_)
            avancement_->annule = true;
    });
    connect(menuRecents, &QMenu::aboutToShow, this, &Registres::RemplirRecents);
    connect(&lecture_, &QFutureWatcher<Resultat>::finished, this, &Registres::Fini);
    connect(&attente_, &QTimer::timeout, this, &Registres::MontrerAvancement);
    connect(&suivi_, &QTimer::timeout, this, &Registres::Suivre);
    connect(Liste->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& rangee) { MontrerDate(rangee); });
    connect(Texte, &QPlainTextEdit::cursorPositionChanged, this, &Registres::ChoisirDansTexte);
}

// A column's entry sorts by it, and again the other way; "Où" exists for a GEDCOM file only.
void Registres::RemplirTris() {
    for (int c = 0; c < ModeleTrouvailles::kColonnes; ++c) {
        QAction* action = menuTrier->addAction(ModeleTrouvailles::Titre(c));
        action->setShortcut(QKeySequence(QString("Ctrl+Alt+%1").arg(c + 1)));
        connect(action, &QAction::triggered, this, [this, c] {
            QHeaderView* titres = Liste->horizontalHeader();
            const bool deja = titres->sortIndicatorSection() == c &&
                              titres->sortIndicatorOrder() == Qt::AscendingOrder;
            Liste->sortByColumn(c, deja ? Qt::DescendingOrder : Qt::AscendingOrder);
        });
    }
    connect(menuTrier, &QMenu::aboutToShow, this, [this] {
        const QList<QAction*> tris = menuTrier->actions();
        for (int c = 0; c < tris.size(); ++c)
            tris[c]->setEnabled(c < modele_.columnCount());
    });
}

void Registres::Ouvrir(const QString& chemin) {
    RetenirDossier(chemin);
    Lire({}, QFileInfo(chemin).fileName(), QFileInfo(chemin).absoluteFilePath());
}

void Registres::OuvrirTexte(const QString& texte) {
    if (texte.isEmpty()) {
        Signaler("Texte collé", "le presse-papiers ne contient aucun texte");
        emit Lu(false);
        return;
    }
    Lire(EnOctets(texte), "Texte collé", {});
}

// Reads `octets`, or the file at `chemin` when there is one, off the window's thread.
void Registres::Lire(std::string octets, const QString& nom, const QString& chemin) {
    if (lecture_.isRunning()) { // the read under way ends first
        avancement_->annule = true;
        auto partage = std::make_shared<std::string>(std::move(octets));
        ensuite_ = [this, partage, nom, chemin] { Lire(std::move(*partage), nom, chemin); };
        return;
    }
    avancement_ = std::make_shared<Avancement>();
    nomLu_ = nom;
    lecture_.setFuture(QtConcurrent::run([octets = std::move(octets), nom, chemin,
                                          police = Texte->font(),
                                          avancement = avancement_]() mutable {
        const auto identite = IdentiteDe(chemin); // of the file read, whatever comes after
        if (!chemin.isEmpty()) {
            auto lus = LireFichier(chemin);
            if (const auto* raison = std::get_if<QString>(&lus))
                return std::make_shared<Ouverture>(*raison);
            octets = std::get<std::string>(std::move(lus));
        }
        auto ouverture =
            std::make_shared<Ouverture>(LireDocument(std::move(octets), nom, police, *avancement));
        if (auto* document = std::get_if<Document>(ouverture.get())) {
            document->chemin = chemin;
            document->identite = identite;
        }
        return ouverture;
    }));
    attente_.start();
}

void Registres::Fini() {
    attente_.stop();
    suivi_.stop();
    barre_->hide();
    annuler_->hide();
    Resultat resultat = lecture_.result();
    Intituler();
    if (ensuite_)
        return std::exchange(ensuite_, {})();
    if (auto* document = std::get_if<Document>(resultat.get())) {
        if (!document->chemin.isEmpty())
            AjouterRecent(document->chemin);
        Afficher(std::move(*document));
        emit Lu(true);
        return;
    }
    if (const auto* raison = std::get_if<QString>(resultat.get()))
        Signaler(nomLu_, *raison);
    else
        Etat->showMessage(QString("Lecture de « %1 » annulée").arg(nomLu_), 5000);
    emit Lu(false);
}

void Registres::Afficher(Document&& document) {
    auto montre = std::make_unique<Document>(std::move(document));
    Texte->setDocument(montre->texte.get());
    modele_.Montrer(&montre->trouvailles, montre->gedcom);
    std::swap(document_, montre); // the old text goes once the new one is shown
    parPosition_.resize(document_->positions.size());
    std::iota(parPosition_.begin(), parPosition_.end(), 0);
    std::stable_sort(parPosition_.begin(), parPosition_.end(), [this](int a, int b) {
        return document_->positions[a] < document_->positions[b];
    });
    Liste->resizeColumnsToContents();
    for (int c = 0; c < modele_.columnCount(); ++c)
        Liste->setColumnWidth(c, std::min(Liste->columnWidth(c), kColonneMax));
    Intituler();
    CompterDates();
}

void Registres::Signaler(const QString& nom, const QString& raison) {
    QMessageBox::warning(this, kProgramme,
                         QString("« %1 » ne peut être ouvert : %2.").arg(nom, raison));
}

void Registres::MontrerAvancement() {
    barre_->setValue(avancement_ ? avancement_->fait.load() : 0);
    barre_->show();
    annuler_->show();
    suivi_.start();
    Suivre();
}

void Registres::Suivre() {
    if (!avancement_)
        return;
    barre_->setValue(avancement_->fait);
    setWindowTitle(QString("Lecture de %1… %2 % — %3")
                       .arg(nomLu_)
                       .arg(avancement_->fait * 100 / Avancement::kTout)
                       .arg(kProgramme));
}

void Registres::Intituler() {
    setWindowTitle(document_ ? document_->nom + " — " + kProgramme : kProgramme);
}

void Registres::CompterDates() {
    for (QAction* action :
         {actionEnregistrer, actionExporter, actionSuivante, actionPrecedente, actionProbleme})
        action->setEnabled(document_ != nullptr);
    if (!document_) {
        compte_->setText("Aucun document");
        return;
    }
    const auto& t = document_->trouvailles;
    const auto problemes = std::count_if(
        t.begin(), t.end(), [](const Trouvaille& x) { return x.etat != Etat::Converti; });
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
    QTextCursor curseur(Texte->document());
    curseur.setPosition(document_->positions[i]);
    curseur.setPosition(document_->positions[i] + document_->longueurs[i], QTextCursor::KeepAnchor);
    Texte->setTextCursor(curseur);
    Texte->centerCursor();
    choixEnCours_ = false;
}

int Registres::TrouvailleA(int position) const {
    if (!document_)
        return -1;
    const auto& debuts = document_->positions;
    auto apres = std::upper_bound(parPosition_.begin(), parPosition_.end(), position,
                                  [&](int p, int i) { return p < debuts[i]; });
    if (apres == parPosition_.begin())
        return -1;
    const int i = *std::prev(apres);
    return position < debuts[i] + document_->longueurs[i] ? i : -1;
}

void Registres::ChoisirDansTexte() {
    if (choixEnCours_)
        return;
    const int i = TrouvailleA(Texte->textCursor().selectionStart());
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
        if (!problemes || etat != static_cast<int>(Etat::Converti))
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

bool Registres::EnregistrerCopie(const QString& chemin) {
    if (!document_)
        return false;
    auto copie = CopieAnnotee(*document_);
    if (const auto* raison = std::get_if<QString>(&copie))
        return Rendre(chemin, *raison, {});
    return Rendre(chemin, Ecrire(chemin, std::get<std::string>(copie), document_.get()),
                  "Copie annotée enregistrée dans « %1 »");
}

bool Registres::ExporterListe(const QString& chemin) {
    return Rendre(chemin, Ecrire(chemin, Csv(vue_), document_.get()),
                  "Liste enregistrée dans « %1 »");
}

// Says that `chemin` was written, in the status bar, or why it was not, in a message box.
bool Registres::Rendre(const QString& chemin, const std::optional<QString>& raison,
                       const QString& ecrit) {
    const QString nom = QFileInfo(chemin).fileName();
    if (raison)
        QMessageBox::warning(this, kProgramme,
                             QString("« %1 » ne peut être enregistré : %2.").arg(nom, *raison));
    else
        Etat->showMessage(ecrit.arg(nom), 5000);
    return !raison;
}

void Registres::OuvrirDialogue() {
    const QString chemin = QFileDialog::getOpenFileName(
        this, "Ouvrir un document", Reglages().value("dossier", QDir::homePath()).toString(),
        "Textes et fichiers GEDCOM (*.txt *.text *.ged *.gedcom);;Textes (*.txt *.text);;"
        "Fichiers GEDCOM (*.ged *.gedcom);;Tous les fichiers (*)");
    if (!chemin.isEmpty())
        Ouvrir(chemin);
}

// A file to write, proposed in the last folder as NOM-SUFFIXE for the document NOM.EXT; the
// dialog asks before it replaces a file. Empty when the user gave up.
QString Registres::Destination(const QString& titre, const QString& suffixe,
                               const QString& filtre) {
    if (!document_) {
        Etat->showMessage("Aucun document n'est ouvert", 4000);
        return {};
    }
    const QFileInfo info(document_->nom);
    const QString dossier = Reglages().value("dossier", QDir::homePath()).toString();
    const QString propose = QDir(dossier).filePath(info.completeBaseName() + suffixe);
    const QString chemin = QFileDialog::getSaveFileName(this, titre, propose, filtre);
    if (!chemin.isEmpty())
        RetenirDossier(chemin);
    return chemin;
}

void Registres::EnregistrerDialogue() {
    const QString extension = document_ && !QFileInfo(document_->nom).suffix().isEmpty()
                                  ? "." + QFileInfo(document_->nom).suffix()
                                  : QString(".txt");
    const QString chemin =
        Destination("Enregistrer la copie annotée", "-annote" + extension, "Tous les fichiers (*)");
    if (!chemin.isEmpty())
        EnregistrerCopie(chemin);
}

void Registres::ExporterDialogue() {
    const QString chemin = Destination("Exporter la liste", "-dates.csv",
                                       "Tableaux CSV (*.csv);;Tous les fichiers (*)");
    if (!chemin.isEmpty())
        ExporterListe(chemin);
}

void Registres::AjouterRecent(const QString& chemin) {
    QSettings reglages = Reglages();
    QStringList recents = reglages.value("recents").toStringList();
    recents.removeAll(chemin);
    recents.prepend(chemin);
    while (recents.size() > kRecentsMax)
        recents.removeLast();
    reglages.setValue("recents", recents);
    RemplirRecents();
}

void Registres::RemplirRecents() {
    menuRecents->clear();
    const QStringList recents = Reglages().value("recents").toStringList();
    for (int i = 0; i < recents.size(); ++i) {
        const QFileInfo info(recents[i]);
        QAction* action = menuRecents->addAction(
            QString("&%1 %2 (%3)").arg(i + 1).arg(info.fileName(), info.absolutePath()));
        action->setShortcut(QKeySequence(QString("Ctrl+%1").arg(i + 1)));
        const QString chemin = recents[i];
        connect(action, &QAction::triggered, this, [this, chemin] { Ouvrir(chemin); });
    }
    if (recents.isEmpty())
        menuRecents->addAction("Aucun document récent")->setEnabled(false);
}

void Registres::RetenirDossier(const QString& chemin) {
    Reglages().setValue("dossier", QFileInfo(chemin).absolutePath());
}

void Registres::closeEvent(QCloseEvent* event) {
    if (avancement_)
        avancement_->annule = true;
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

bool Registres::eventFilter(QObject* objet, QEvent* event) {
    if (objet == Texte->viewport() && event->type() == QEvent::ToolTip) {
        const auto* aide = static_cast<QHelpEvent*>(event);
        const QTextCursor curseur = Texte->cursorForPosition(aide->pos());
        // The nearest gap between two characters: the one hovered may be the one before it.
        const int avant = Texte->cursorRect(curseur).left() > aide->pos().x() ? 1 : 0;
        const int i = TrouvailleA(curseur.position() - avant);
        if (i >= 0)
            QToolTip::showText(aide->globalPos(), Bulle(document_->trouvailles[i]), Texte);
        else
            QToolTip::hideText();
        return true;
    }
    return QMainWindow::eventFilter(objet, event);
}
