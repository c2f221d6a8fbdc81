#include "sauvegarde.h"

#include <QStatusBar>
#include <QtConcurrent/QtConcurrentRun>

#include "suivi.h"

Sauvegarde::Sauvegarde(QStatusBar* etat)
    : QObject(etat), suivi_(new Suivi(etat, "de l'enregistrement")) {
    connect(&travail_, &QFutureWatcher<std::optional<QString>>::finished, this, &Sauvegarde::Fini);
}

Sauvegarde::~Sauvegarde() {
    travail_.waitForFinished();
}

void Sauvegarde::Lancer(const QString& chemin, Travail travail) {
    avancement_ = std::make_shared<Avancement>();
    chemin_ = chemin;
    travail_.setFuture(QtConcurrent::run(
        [travail = std::move(travail), avancement = avancement_] { return travail(*avancement); }));
    suivi_->Commencer(avancement_);
}

void Sauvegarde::Annuler() {
    if (EnCours())
        suivi_->Annuler();
}

void Sauvegarde::Fini() {
    suivi_->Arreter();
    emit Finie(chemin_, travail_.result(), avancement_->annule);
}
