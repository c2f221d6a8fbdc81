// The document window's file dialog, what it remembers, and its use without seeing it.

#include "registres_fixture.h"

using namespace calendar;
using namespace registres_essais;

namespace {

// Qt's file dialog, the one the windows open, in French whatever the user's locale: its
// folders, its sizes and its dates.
TEST(DialogueDeFichiers, SpeaksFrench) {
    QTemporaryDir dossier;
    QDir(dossier.path()).mkdir("actes");
    EcrireFichier(dossier.filePath("acte.txt"), std::string(154, 'a'));
    QFileDialog dialogue(nullptr, "Ouvrir un document", dossier.path());
    dialogue.show();
    auto* modele = dialogue.findChild<QFileSystemModel*>();
    ASSERT_NE(modele, nullptr);
    const QModelIndex racine = modele->index(dossier.path());
    ASSERT_TRUE(QTest::qWaitFor([&] { return modele->rowCount(racine) == 2; }, 5000));
    auto cellule = [&](const char* nom, int colonne) {
        return modele->index(modele->index(dossier.filePath(nom)).row(), colonne, racine)
            .data()
            .toString();
    };
    EXPECT_EQ(cellule("actes", 2), "Dossier");
    EXPECT_EQ(cellule("acte.txt", 1), "154 octets");
    EXPECT_EQ(cellule("acte.txt", 3).left(10), QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_EQ(modele->headerData(1, Qt::Horizontal).toString(), "Taille");
}

TEST_F(Fenetre, RemembersItsSizeSplitterAndFolderAndRecentFiles) {
    ASSERT_TRUE(Ouvrir(kActe));
    ASSERT_TRUE(Ouvrir(kArbre));
    fenetre->resize(900, 500);
    auto* separateur = Child<QSplitter>(fenetre.get(), "Separateur");
    separateur->setSizes({300, 580});
    const QList<int> tailles = separateur->sizes();
    fenetre->close();
    fenetre = std::make_unique<Registres>();
    fenetre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
    EXPECT_EQ(fenetre->size(), QSize(900, 500));
    EXPECT_EQ(Child<QSplitter>(fenetre.get(), "Separateur")->sizes(), tailles);
    EXPECT_EQ(QSettings("Ovantel", "Registres").value("dossier").toString(), kFixtures);
    const QList<QAction*> recents = Child<QMenu>(fenetre.get(), "menuRecents")->actions();
    ASSERT_EQ(recents.size(), 2);
    EXPECT_TRUE(recents[0]->text().contains("arbre.ged"));
    EXPECT_TRUE(recents[1]->text().contains("acte.txt"));
    QSignalSpy lu(fenetre.get(), &Registres::Lu);
    recents[1]->trigger();
    ASSERT_TRUE(lu.wait(5000));
    EXPECT_EQ(fenetre->windowTitle(), "acte.txt — Ovantel Registres");
}

// Every control is named for a screen reader, every action has a key, and the list reads cell
// by cell.
TEST_F(Fenetre, CanBeReadAndUsedWithoutSeeingIt) {
    ASSERT_TRUE(Ouvrir(kArbre));
    for (QWidget* w : fenetre->findChildren<QWidget*>()) {
        const bool controle = qobject_cast<QAbstractButton*>(w) ||
                              qobject_cast<QAbstractItemView*>(w) ||
                              qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QProgressBar*>(w) ||
                              qobject_cast<QSplitter*>(w) || qobject_cast<QStatusBar*>(w) ||
                              (qobject_cast<QLabel*>(w) && w->parent() != nullptr &&
                               qobject_cast<QStatusBar*>(w->parentWidget()));
        if (controle && w->objectName() != "qt_scrollarea_viewport" &&
            !qobject_cast<QHeaderView*>(w) && w->parentWidget() != liste->horizontalHeader()) {
            EXPECT_FALSE(w->accessibleName().isEmpty())
                << w->metaObject()->className() << " " << w->objectName().toStdString();
        }
    }
    for (QMenu* menu : fenetre->menuBar()->findChildren<QMenu*>())
        for (QAction* a : menu->actions())
            if (!a->isSeparator() && !a->menu() && a->isEnabled()) {
                EXPECT_FALSE(a->shortcut().isEmpty()) << a->text().toStdString();
            }
    QAccessibleInterface* acces = QAccessible::queryAccessibleInterface(liste);
    ASSERT_NE(acces, nullptr);
    QAccessibleTableInterface* table = acces->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(acces->text(QAccessible::Name), "Liste des dates");
    ASSERT_EQ(table->rowCount(), fenetre->Vue()->rowCount());
    ASSERT_EQ(table->columnCount(), 5);
    EXPECT_EQ(table->columnDescription(2), "Réponse");
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c)
            EXPECT_EQ(table->cellAt(r, c)->text(QAccessible::Name),
                      fenetre->Vue()->index(r, c).data().toString());
}

} // namespace
