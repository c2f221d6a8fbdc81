#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

#include "document.h"

class QProgressBar;
class QPushButton;
class QStatusBar;

// The progress of a task run off the window's thread: after about half a second, a bar and
// "Annuler" in the status bar, which sets the task's `annule`.
class Suivi : public QObject {
    Q_OBJECT

public:
    // `tache` names the task for a screen reader: "de la lecture" gives "Avancement de la
    // lecture" and "Annuler la lecture".
    Suivi(QStatusBar* etat, const QString& tache);

    void Commencer(std::shared_ptr<Avancement> avancement);
    void Arreter();
    void Annuler();

signals:
    void Avance(int pourcent); // 0..100, while the progress shows

private:
    void Montrer();
    void Rafraichir();

    std::shared_ptr<Avancement> avancement_;
    QTimer attente_; // until the progress bar shows
    QTimer suivi_;   // the progress bar's refresh
    QProgressBar* barre_ = nullptr;
    QPushButton* annuler_ = nullptr;
};
