#include "table.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <utility>

#include "document.h"

using namespace calendar;

namespace {

const char* const kTitres[ModeleTrouvailles::kColonnes] = {"Ligne", "Texte", "Réponse", "État",
                                                           "Où"};

QString DeUtf8(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QString EtatEcrit(const Trouvaille& t) {
    switch (t.etat) {
    case Etat::Converti:
        return "Converti";
    case Etat::Refuse:
        return "Refusé : " + DeUtf8(t.reponse);
    case Etat::Avertissement: // its text says it is one: "Avertissement : …"
        return DeUtf8(t.reponse);
    }
    return {};
}

QString Champ(QString texte) {
    if (!texte.contains(';') && !texte.contains('"') && !texte.contains('\n') &&
        !texte.contains('\r'))
        return texte;
    return '"' + texte.replace('"', "\"\"") + '"';
}

} // namespace

void ModeleTrouvailles::Montrer(const std::vector<Trouvaille>* trouvailles, bool gedcom) {
    beginResetModel();
    trouvailles_ = trouvailles;
    gedcom_ = gedcom;
    endResetModel();
}

QString ModeleTrouvailles::Titre(int colonne) {
    return kTitres[colonne];
}

int ModeleTrouvailles::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !trouvailles_ ? 0 : static_cast<int>(trouvailles_->size());
}

int ModeleTrouvailles::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : gedcom_ ? kColonnes : kColonnes - 1;
}

QString ModeleTrouvailles::Texte(const Trouvaille& t, int colonne) const {
    switch (colonne) {
    case kLigne:
        return QString::number(t.ligne);
    case kTexte:
        return DeUtf8(t.texte);
    case kReponse:
        return t.etat == Etat::Converti ? DeUtf8(t.reponse) : QString();
    case kEtat:
        return EtatEcrit(t);
    case kOu:
        return DeUtf8(t.ou);
    }
    return {};
}

QVariant ModeleTrouvailles::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !trouvailles_)
        return {};
    const Trouvaille& t = (*trouvailles_)[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return Texte(t, index.column());
    case kCle: // the line is compared by VueTrouvailles itself
        return Texte(t, index.column());
    case kEtatRole:
        return static_cast<int>(t.etat);
    case Qt::ToolTipRole: // a cell too narrow for its text shows it whole there
        if (index.column() == kLigne || index.column() == kReponse)
            return Bulle(t);
        return Texte(t, index.column()) + "\n\n" + Bulle(t);
    case Qt::ForegroundRole:
        if (index.column() == kEtat && t.etat != Etat::Converti)
            return QBrush(t.etat == Etat::Refuse ? QColor(0xa0, 0x10, 0x1c)
                                                 : QColor(0x80, 0x48, 0x00));
        return {};
    case Qt::FontRole:
        if (index.column() == kEtat && t.etat != Etat::Converti) {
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
        return Titre(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

VueTrouvailles::VueTrouvailles(QObject* parent) : QSortFilterProxyModel(parent) {
    setSortRole(ModeleTrouvailles::kCle);
    setSortLocaleAware(true);
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

void VueTrouvailles::ProblemesSeulement(bool oui) {
    problemes_ = oui;
    invalidateFilter();
}

bool VueTrouvailles::filterAcceptsRow(int row, const QModelIndex& parent) const {
    if (!problemes_)
        return true;
    const QModelIndex i = sourceModel()->index(row, 0, parent);
    return i.data(ModeleTrouvailles::kEtatRole).toInt() != static_cast<int>(Etat::Converti);
}

// By line, the order a long document opens in, without a QVariant for each comparison.
bool VueTrouvailles::lessThan(const QModelIndex& gauche, const QModelIndex& droite) const {
    if (gauche.column() != ModeleTrouvailles::kLigne)
        return QSortFilterProxyModel::lessThan(gauche, droite);
    const auto* modele = static_cast<const ModeleTrouvailles*>(sourceModel());
    const Trouvaille& a = modele->De(gauche.row());
    const Trouvaille& b = modele->De(droite.row());
    return std::pair(a.ligne, a.colonne) < std::pair(b.ligne, b.colonne);
}

std::string Csv(const QAbstractItemModel& modele) {
    QString csv = QChar(0xFEFF);
    const int colonnes = modele.columnCount();
    for (int row = -1; row < modele.rowCount(); ++row) {
        for (int c = 0; c < colonnes; ++c) {
            const QVariant v = row < 0 ? modele.headerData(c, Qt::Horizontal, Qt::DisplayRole)
                                       : modele.index(row, c).data(Qt::DisplayRole);
            csv += (c ? ";" : "") + Champ(v.toString());
        }
        csv += "\r\n";
    }
    return csv.toStdString();
}
