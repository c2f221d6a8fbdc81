#pragma once

#include <QString>
#include <functional>

class QMenu;
class QTableView;

// "Liste › Trier par": an entry for each column, which sorts by it, and again the other way.
// The columns `liste` does not show are disabled.
void RemplirTris(QMenu* menu, QTableView* liste);

// "Fichier › Récents": the documents last opened, the latest first, each with its key.
void AjouterRecent(const QString& chemin);
void RemplirRecents(QMenu* menu, const std::function<void(const QString&)>& ouvrir);
