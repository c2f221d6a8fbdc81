#include "suivi.h"

#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>

namespace {

constexpr int kAttente = 500; // ms before a task shows its progress
constexpr int kSuivi = 100;   // ms between two refreshes of the progress bar

} // namespace

Suivi::Suivi(QStatusBar* etat, const QString& tache) : QObject(etat) {
    barre_ = new QProgressBar(etat);
    barre_->setAccessibleName("Avancement " + tache);
    barre_->setRange(0, Avancement::kTout);
    barre_->setFormat("%p %");
    barre_->setMaximumWidth(220);
    annuler_ = new QPushButton("Annuler", etat);
    annuler_->setAccessibleName("Annuler " + QString(tache).remove(0, 3));
    etat->addPermanentWidget(barre_);
    etat->addPermanentWidget(annuler_);
    barre_->hide();
    annuler_->hide();
    attente_.setSingleShot(true);
    attente_.setInterval(kAttente);
    suivi_.setInterval(kSuivi);
    connect(annuler_, &QPushButton::clicked, this, &Suivi::Annuler);
    connect(&attente_, &QTimer::timeout, this, &Suivi::Montrer);
    connect(&suivi_, &QTimer::timeout, this, &Suivi::Rafraichir);
}

void Suivi::Commencer(std::shared_ptr<Avancement> avancement) {
    avancement_ = std::move(avancement);
    attente_.start();
}

void Suivi::Arreter() {
    attente_.stop();
    suivi_.stop();
    barre_->hide();
    annuler_->hide();
}

void Suivi::Annuler() {
    if (avancement_)
        avancement_->annule = true;
}

void Suivi::Montrer() {
    barre_->setValue(avancement_ ? avancement_->fait.load() : 0);
    barre_->show();
    annuler_->show();
    suivi_.start();
    Rafraichir();
}

void Suivi::Rafraichir() {
    if (!avancement_)
        return;
    barre_->setValue(avancement_->fait);
    emit Avance(avancement_->fait * 100 / Avancement::kTout);
}
