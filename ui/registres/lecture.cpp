#include "lecture.h"

#include <QStatusBar>
#include <QtConcurrent/QtConcurrentRun>

#include "suivi.h"

Lecture::Lecture(QStatusBar* etat) : QObject(etat), suivi_(new Suivi(etat, "de la lecture")) {
    connect(&travail_, &QFutureWatcher<Resultat>::finished, this, &Lecture::Fini);
    connect(suivi_, &Suivi::Avance, this, &Lecture::Avance);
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
    suivi_->Commencer(avancement_);
}

void Lecture::Fini() {
    suivi_->Arreter();
    const Resultat resultat = travail_.result();
    emit Arretee();
    if (ensuite_)
        return std::exchange(ensuite_, {})();
    emit Finie(resultat);
}
