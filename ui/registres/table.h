#pragma once

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "document/finding.h"
#include "trouvailles.h"

// A TEI file's or a table's own cells, by finding, as the command line writes them: a table's
// answers and remarks (the copy's two cells), a TEI file's states. Empty for other documents.
struct Propres {
    std::vector<std::string> reponses;
    std::vector<std::string> etats;
    bool remarques = false; // "État" holds a table's remarks, and is titled so
};

// The list of dates: one row per finding, in the document's order.
class ModeleTrouvailles : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Colonne { kLigne, kTexte, kReponse, kEtat, kOu };
    // What a row is sorted by, in each column; and its finding's Issue.
    static constexpr int kCle = Qt::UserRole;
    static constexpr int kEtatRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    static constexpr int kColonnes = 5;
    static QString Titre(int colonne, bool remarques = false); // 0..kColonnes-1

    // `trouvailles` and `propres` outlive the model's use of them; "Où" is shown for a GEDCOM
    // file only.
    void Montrer(const Trouvailles* trouvailles, bool gedcom, const Propres* propres = nullptr);

    // What a cell shows of the finding `i` of `trouvailles`; any thread.
    static QString Cellule(const Trouvailles& trouvailles, const Propres* propres, std::size_t i,
                           int colonne);

    calendar::Trouvaille De(int rangee) const { return (*trouvailles_)[std::size_t(rangee)]; }
    const Trouvailles& Toutes() const { return *trouvailles_; }
    // Whether the rows stand by line and column already, as a document's findings mostly do.
    bool ParLigne() const { return parLigne_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const Trouvailles* trouvailles_ = nullptr;
    const Propres* propres_ = nullptr;
    bool gedcom_ = false;
    bool parLigne_ = true;
};

// The list as shown: sorted by any column, and on demand only the problems.
class VueTrouvailles : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit VueTrouvailles(QObject* parent = nullptr);
    void ProblemesSeulement(bool oui);

    void setSourceModel(QAbstractItemModel* modele) override;
    // By line upwards, rows that stand so already are left as they are, not sorted again: a
    // long document's list shows at once.
    void sort(int colonne, Qt::SortOrder ordre = Qt::AscendingOrder) override;

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;
    bool lessThan(const QModelIndex& gauche, const QModelIndex& droite) const override;

private:
    void Trier();

    QMetaObject::Connection remise_;
    bool problemes_ = false;
    int colonne_ = -1;
    Qt::SortOrder ordre_ = Qt::AscendingOrder;
};

// The rows as shown, header first, as CSV for a spreadsheet in a French locale, each row as
// calendar::LigneDeListe writes it (a cell that would be run as a formula behind a "'").
std::string Csv(const QAbstractItemModel& modele);
// The same of `rangees` rows under `titres`, each cell given by `cellule(rangee, colonne)`; any
// thread. Cut short once `progression` returns false.
std::string Csv(const QStringList& titres, int rangees,
                const std::function<QString(int rangee, int colonne)>& cellule,
                const calendar::Progression& progression = {});
