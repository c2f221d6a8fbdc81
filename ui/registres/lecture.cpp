#include "lecture.h"

#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QtConcurrent/QtConcurrentRun>

namespace {

constexpr int kAttente = 500; // ms before a read shows its progress
constexpr int kSuivi = 100;   // ms between two refreshes of the progress bar

} // namespace

Lecture::Lecture(QStatusBar* etat) : QObject(etat) {
    barre_ = new QProgressBar(etat);
    barre_->setAccessibleName("Avancement de la lecture");
    barre_->setRange(0, Avancement::kTout);
    barre_->setFormat("%p %");
    barre_->setMaximumWidth(220);
    annuler_ = new QPushButton("Annuler", etat);
    annuler_->setAccessibleName("Annuler la lecture");
    etat->addPermanentWidget(barre_);
    etat->addPermanentWidget(annuler_);
    barre_->hide();
    annuler_->hide();

    attente_.setSingleShot(true);
    attente_.setInterval(kAttente);
    suivi_.setInterval(kSuivi);
    connect(annuler_, &QPushButton::clicked, this, &Lecture::Annuler);
    connect(&travail_, &QFutureWatcher<Resultat>::finished, this, &Lecture::Fini);
    connect(&attente_, &QTimer::timeout, this, &Lecture::MontrerAvancement);
    connect(&suivi_, &QTimer::timeout, this, &Lecture::Suivre);
}

Lecture::~Lecture() {
    Attendre();
}

void Lecture::Annuler() {
    if (avancement_)
        avancement_->annule = true;
}

void Lecture::Attendre() {
    Annuler();
    travail_.waitForFinished();
}

void Lecture::Lancer(std::string octets, const QString& nom, const QString& chemin) {
    if (travail_.isRunning()) {
        Annuler();
        auto partage = std::make_shared<std::string>(std::move(octets));
        ensuite_ = [this, partage, nom, chemin] { Lancer(std::move(*partage), nom, chemin); };
        return;
    }
    avancement_ = std::make_shared<Avancement>();
    nom_ = nom;
    travail_.setFuture(QtConcurrent::run(
        [octets = std::move(octets), nom, chemin, avancement = avancement_]() mutable {
            const auto identite = IdentiteDe(chemin); // of the file read, whatever comes after
            if (!chemin.isEmpty()) {
                auto lus = LireFichier(chemin);
                if (const auto* raison = std::get_if<QString>(&lus))
                    return std::make_shared<Ouverture>(*raison);
                octets = std::get<std::string>(std::move(lus));
            }
            auto ouverture =
                std::make_shared<Ouverture>(LireDocument(std::move(octets), nom, *avancement));
            if (auto* document = std::get_if<Document>(ouverture.get())) {
                document->chemin = chemin;
                document->identite = identite;
            }
            return ouverture;
        }));
    attente_.start();
}

void Lecture::Fini() {
    attente_.stop();
    suivi_.stop();
    barre_->hide();
    annuler_->hide();
    const Resultat resultat = travail_.result();
    emit Arretee();
    if (ensuite_)
        return std::exchange(ensuite_, {})();
    emit Finie(resultat);
}

void Lecture::MontrerAvancement() {
    barre_->setValue(avancement_ ? avancement_->fait.load() : 0);
    barre_->show();
    annuler_->show();
    suivi_.start();
    Suivre();
}

void Lecture::Suivre() {
    if (!avancement_)
        return;
    barre_->setValue(avancement_->fait);
    emit Avance(avancement_->fait * 100 / Avancement::kTout);
}
