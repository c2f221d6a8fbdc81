#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "document.h"

class QStatusBar;
class Suivi;

// A file written off the window's thread, one at a time. After about half a second its
// progress shows in the status bar, with "Annuler", which leaves no file behind.
class Sauvegarde : public QObject {
    Q_OBJECT

public:
    // Makes the file's bytes and writes them, on any thread; why it could not.
    using Travail = std::function<std::optional<QString>(Avancement&)>;

    explicit Sauvegarde(QStatusBar* etat);
    ~Sauvegarde() override; // lets the file under way be written

    void Lancer(const QString& chemin, Travail travail); // none under way
    void Annuler();
    bool EnCours() const { return travail_.isRunning(); }
    const QString& Chemin() const { return chemin_; } // the file being written, or last written

signals:
    // `raison` is why the file was not written; `annulee`, that "Annuler" stopped it.
    void Finie(const QString& chemin, const std::optional<QString>& raison, bool annulee);

private:
    void Fini();

    QFutureWatcher<std::optional<QString>> travail_;
    std::shared_ptr<Avancement> avancement_;
    QString chemin_;
    Suivi* suivi_ = nullptr;
};
