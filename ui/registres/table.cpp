#include "table.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <algorithm>
#include <tuple>
#include <utility>

#include "bulle.h"
#include "table/csv.h"

using namespace calendar;

namespace {

const char* const kTitres[ModeleTrouvailles::kColonnes] = {"Ligne", "Texte", "Réponse", "État",
                                                           "Où"};

QString DeUtf8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QString EtatEcrit(const Trouvaille& t) {
    switch (t.issue) {
    case Issue::Convertie:
        return "Converti";
    case Issue::Refusee:
    case Issue::Illisible:
        return "Refusé : " + DeUtf8(t.reponse);
    case Issue::Avertissement: // its reason says it is one: "Avertissement : …"
        return QString::fromUtf8(CouperAvertissement(t.reponse).raison);
    }
    return {};
}

std::string Ligne(const QStringList& cellules) {
    std::vector<std::string> utf8;
    for (const QString& c : cellules)
        utf8.push_back(c.toStdString());
    return LigneDeListe(std::vector<std::string_view>(utf8.begin(), utf8.end()));
}

} // namespace

void ModeleTrouvailles::Montrer(const Trouvailles* trouvailles, bool gedcom,
                                const Propres* propres) {
    beginResetModel();
    trouvailles_ = trouvailles;
    propres_ = propres;
    gedcom_ = gedcom;
    parLigne_ = true;
    for (std::size_t i = 1; trouvailles && i < trouvailles->size() && parLigne_; ++i)
        parLigne_ = !(trouvailles->Place(i) < trouvailles->Place(i - 1));
    endResetModel();
}

QString ModeleTrouvailles::Titre(int colonne, bool remarques) {
    return remarques && colonne == kEtat ? QString("Remarque") : QString(kTitres[colonne]);
}

int ModeleTrouvailles::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !trouvailles_ ? 0 : static_cast<int>(trouvailles_->size());
}

int ModeleTrouvailles::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : gedcom_ ? kColonnes : kColonnes - 1;
}

QString ModeleTrouvailles::Cellule(const Trouvailles& trouvailles, const Propres* propres,
                                   std::size_t i, int colonne) {
    switch (colonne) {
    case kLigne:
        return QString::number(trouvailles.Place(i).first);
    case kTexte:
        return DeUtf8(trouvailles.Texte(i));
    case kReponse:
        if (propres && i < propres->reponses.size())
            return DeUtf8(propres->reponses[i]);
        return DeUtf8(ReponseMontree(trouvailles[i], Format::Prose)); // the document's format
    case kEtat:
        if (propres && i < propres->etats.size())
            return DeUtf8(propres->etats[i]);
        return EtatEcrit(trouvailles[i]);
    case kOu:
        return DeUtf8(trouvailles.Ou(i));
    }
    return {};
}

QVariant ModeleTrouvailles::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !trouvailles_)
        return {};
    const auto i = static_cast<std::size_t>(index.row());
    const Issue issue = trouvailles_->IssueDe(i);
    const auto cellule = [&] { return Cellule(*trouvailles_, propres_, i, index.column()); };
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
    case kCle: // the line is compared by VueTrouvailles itself
        return cellule();
    case kEtatRole:
        return static_cast<int>(issue);
    case Qt::ToolTipRole: // a cell too narrow for its text shows it whole there
        if (index.column() == kLigne || index.column() == kReponse)
            return Bulle((*trouvailles_)[i]);
        return cellule() + "\n\n" + Bulle((*trouvailles_)[i]);
    case Qt::ForegroundRole:
        if (index.column() == kEtat && issue != Issue::Convertie)
            return QBrush(issue == Issue::Refusee ? QColor(0xa0, 0x10, 0x1c)
                                                  : QColor(0x80, 0x48, 0x00));
        return {};
    case Qt::FontRole:
        if (index.column() == kEtat && issue != Issue::Convertie) {
            QFont gras;
            gras.setBold(true);
            return gras;
        }
        return {};
    }
    return {};
}

QVariant ModeleTrouvailles::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && section >= 0 && section < columnCount() &&
        (role == Qt::DisplayRole || role == Qt::AccessibleTextRole))
        return Titre(section, propres_ && propres_->remarques);
    return QAbstractTableModel::headerData(section, orientation, role);
}

VueTrouvailles::VueTrouvailles(QObject* parent) : QSortFilterProxyModel(parent) {
    setSortRole(ModeleTrouvailles::kCle);
    setSortLocaleAware(true);
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

void VueTrouvailles::setSourceModel(QAbstractItemModel* modele) {
    disconnect(remise_);
    QSortFilterProxyModel::setSourceModel(modele);
    remise_ = connect(modele, &QAbstractItemModel::modelReset, this, &VueTrouvailles::Trier);
}

void VueTrouvailles::sort(int colonne, Qt::SortOrder ordre) {
    colonne_ = colonne;
    ordre_ = ordre;
    Trier();
}

// After the source's own reset, which empties the rows sorted.
void VueTrouvailles::Trier() {
    const auto* modele = static_cast<const ModeleTrouvailles*>(sourceModel());
    const bool deja = colonne_ == ModeleTrouvailles::kLigne && ordre_ == Qt::AscendingOrder &&
                      (!modele || modele->ParLigne());
    QSortFilterProxyModel::sort(deja ? -1 : colonne_, ordre_);
}

void VueTrouvailles::ProblemesSeulement(bool oui) {
    problemes_ = oui;
    invalidateFilter();
}

bool VueTrouvailles::filterAcceptsRow(int row, const QModelIndex& parent) const {
    if (!problemes_)
        return true;
    const QModelIndex i = sourceModel()->index(row, 0, parent);
    return i.data(ModeleTrouvailles::kEtatRole).toInt() != static_cast<int>(Issue::Convertie);
}

namespace {

// A day as it sorts: its Gregorian year, month and day.
std::tuple<int, int, int> Cle(const Jour& jour) {
    return {jour.greg.an, jour.greg.mois, jour.greg.jour};
}

} // namespace

// By line, the order a long document opens in, and by the day named for the dates and their
// answers: a span by its first day, then its last, and a refused date last whichever the order.
// No QVariant for each comparison.
bool VueTrouvailles::lessThan(const QModelIndex& gauche, const QModelIndex& droite) const {
    const int colonne = gauche.column();
    if (colonne != ModeleTrouvailles::kLigne && colonne != ModeleTrouvailles::kTexte &&
        colonne != ModeleTrouvailles::kReponse)
        return QSortFilterProxyModel::lessThan(gauche, droite);
    const auto* modele = static_cast<const ModeleTrouvailles*>(sourceModel());
    const Trouvailles& toutes = modele->Toutes();
    const auto a = std::size_t(gauche.row()), b = std::size_t(droite.row());
    if (colonne == ModeleTrouvailles::kLigne)
        return toutes.Place(a) < toutes.Place(b);
    const auto ja = toutes.Jours(a), jb = toutes.Jours(b);
    if (!ja && !jb)
        return toutes.Place(a) < toutes.Place(b);
    if (!ja || !jb)
        return sortOrder() == Qt::AscendingOrder ? ja.has_value() : jb.has_value();
    const auto ca = std::tuple(Cle(ja->premier), Cle(ja->dernier), toutes.Place(a));
    const auto cb = std::tuple(Cle(jb->premier), Cle(jb->dernier), toutes.Place(b));
    return ca < cb;
}

std::string Csv(const QStringList& titres, int rangees,
                const std::function<QString(int rangee, int colonne)>& cellule,
                const Progression& progression) {
    std::string csv(kDebutDeListe);
    csv += Ligne(titres);
    for (int row = 0; row < rangees; ++row) {
        if (row % 4096 == 0 && progression && !progression(std::size_t(row), std::size_t(rangees)))
            break;
        QStringList cellules;
        for (int c = 0; c < titres.size(); ++c)
            cellules << cellule(row, c);
        csv += Ligne(cellules);
    }
    return csv;
}

std::string Csv(const QAbstractItemModel& modele) {
    QStringList titres;
    for (int c = 0; c < modele.columnCount(); ++c)
        titres << modele.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    return Csv(titres, modele.rowCount(), [&modele](int rangee, int colonne) {
        return modele.index(rangee, colonne).data(Qt::DisplayRole).toString();
    });
}
