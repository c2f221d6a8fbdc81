#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <functional>
#include <memory>
#include <string>

#include "document.h"

class QStatusBar;
class Suivi;

// A document read off the window's thread. After about half a second its progress shows in the
// status bar, with "Annuler".
class Lecture : public QObject {
    Q_OBJECT

public:
    using Resultat = std::shared_ptr<Ouverture>;

    explicit Lecture(QStatusBar* etat);
    ~Lecture() override;

    // Reads `octets`, or the file at `chemin` when there is one; a read under way ends first,
    // and only the last one asked for is told.
    void Lancer(std::string octets, const QString& nom, const QString& chemin);
    void Annuler();
    void Attendre(); // cancels the read under way and waits for its end
    bool EnCours() const { return travail_.isRunning(); }
    const QString& Nom() const { return nom_; } // the document being read, or last read

signals:
    void Avance(int pourcent); // 0..100, while the progress shows
    void Arretee();            // the progress is hidden
    void Finie(const Lecture::Resultat& resultat);

private:
    void Fini();

    QFutureWatcher<Resultat> travail_;
    std::shared_ptr<Avancement> avancement_;
    QString nom_;
    std::function<void()> ensuite_; // a read asked for while another was ending
    Suivi* suivi_ = nullptr;
};
