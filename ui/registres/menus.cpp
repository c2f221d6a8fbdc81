#include "menus.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QStringList>
#include <QTableView>

#include "reglages.h"
#include "table.h"

namespace {

constexpr int kRecentsMax = 8;

} // namespace

void RemplirTris(QMenu* menu, QTableView* liste) {
    for (int c = 0; c < ModeleTrouvailles::kColonnes; ++c) {
        QAction* action = menu->addAction(ModeleTrouvailles::Titre(c));
        action->setShortcut(QKeySequence(QString("Ctrl+Alt+%1").arg(c + 1)));
        QObject::connect(action, &QAction::triggered, liste, [liste, c] {
            QHeaderView* titres = liste->horizontalHeader();
            const bool deja = titres->sortIndicatorSection() == c &&
                              titres->sortIndicatorOrder() == Qt::AscendingOrder;
            liste->sortByColumn(c, deja ? Qt::DescendingOrder : Qt::AscendingOrder);
        });
    }
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, liste] {
        const QList<QAction*> tris = menu->actions();
        for (int c = 0; c < tris.size(); ++c)
            tris[c]->setEnabled(c < liste->model()->columnCount());
    });
}

void AjouterRecent(const QString& chemin) {
    QSettings reglages = Reglages();
    QStringList recents = reglages.value("recents").toStringList();
    recents.removeAll(chemin);
    recents.prepend(chemin);
    while (recents.size() > kRecentsMax)
        recents.removeLast();
    reglages.setValue("recents", recents);
}

void RemplirRecents(QMenu* menu, const std::function<void(const QString&)>& ouvrir) {
    menu->clear();
    const QStringList recents = Reglages().value("recents").toStringList();
    for (int i = 0; i < recents.size(); ++i) {
        const QFileInfo info(recents[i]);
        QAction* action = menu->addAction(
            QString("&%1 %2 (%3)").arg(i + 1).arg(info.fileName(), info.absolutePath()));
        action->setShortcut(QKeySequence(QString("Ctrl+%1").arg(i + 1)));
        const QString chemin = recents[i];
        QObject::connect(action, &QAction::triggered, menu, [ouvrir, chemin] { ouvrir(chemin); });
    }
    if (recents.isEmpty())
        menu->addAction("Aucun document récent")->setEnabled(false);
}
