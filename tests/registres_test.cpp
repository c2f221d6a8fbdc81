// The document window's opening: each kind of file, pasted or dropped texts, reads stopped.

#include "registres_fixture.h"

using namespace calendar;
using namespace registres_essais;

namespace {

TEST_F(Fenetre, ListsTheDatesOfATextAsTheFinderFindsThem) {
    ASSERT_TRUE(Ouvrir(kActe));
    const auto trouvailles = DuLecteur(kActe);
    ASSERT_FALSE(trouvailles.empty());
    EXPECT_EQ(Rangees(), Attendues(trouvailles, false));
    EXPECT_EQ(fenetre->Vue()->columnCount(), 4);
    EXPECT_EQ(fenetre->windowTitle(), "acte.txt — Ovantel Registres");
    const auto problemes = std::count_if(trouvailles.begin(), trouvailles.end(), EstProbleme);
    EXPECT_TRUE(Barre().startsWith(
        QString("%1 dates trouvées, %2 problèmes").arg(trouvailles.size()).arg(problemes)))
        << Barre().toStdString();
    // Read by hand: the days these lines name, and the two that do not exist or lie outside
    // the period.
    const std::vector<std::tuple<QString, QString, QString>> parLigne = {
        {"3", "14 juillet 1794", "Converti"},    {"9", "", "Refusé"},
        {"12", "9 novembre 1799", "Converti"},   {"15", "", "Refusé"},
        {"17", "22 septembre 1792", "Converti"},
    };
    for (const auto& [ligne, reponse, etat] : parLigne) {
        const auto r = Rangees();
        auto it =
            std::find_if(r.begin(), r.end(), [&](const Rangee& x) { return x.ligne == ligne; });
        ASSERT_NE(it, r.end()) << "line " << ligne.toStdString();
        EXPECT_EQ(it->reponse, reponse) << "line " << ligne.toStdString();
        EXPECT_TRUE(it->etat.startsWith(etat)) << it->etat.toStdString();
    }
}

TEST_F(Fenetre, ListsTheFrenchDatesOfAGedcomFileWithWhere) {
    ASSERT_TRUE(Ouvrir(kArbre));
    const auto trouvailles = DuLecteur(kArbre);
    EXPECT_EQ(Rangees(), Attendues(trouvailles, true));
    ASSERT_EQ(fenetre->Vue()->columnCount(), 5);
    EXPECT_EQ(fenetre->Vue()->headerData(4, Qt::Horizontal).toString(), "Où");
    EXPECT_EQ(fenetre->windowTitle(), "arbre.ged — Ovantel Registres");
    // Read by hand from the file: its French dates, by line, and where they stand.
    const auto r = Rangees();
    const std::vector<std::tuple<QString, QString, QString>> parLigne = {
        {"11", "14 juillet 1794", "@I1@"},
        {"18", "", "@I2@"},
        {"28", "9 novembre 1799", "@F1@"},
    };
    for (const auto& [ligne, reponse, xref] : parLigne) {
        auto it =
            std::find_if(r.begin(), r.end(), [&](const Rangee& x) { return x.ligne == ligne; });
        ASSERT_NE(it, r.end()) << "line " << ligne.toStdString();
        EXPECT_EQ(it->reponse, reponse);
        EXPECT_TRUE(it->ou.contains(xref)) << it->ou.toStdString();
    }
    EXPECT_EQ(std::count_if(r.begin(), r.end(), [](const Rangee& x) { return x.ligne == "14"; }), 0)
        << "a Gregorian date is not listed";
}

TEST_F(Fenetre, OffersToSaveAndToMoveOnlyOnceADocumentIsShown) {
    const std::vector<const char*> actions = {"actionEnregistrer", "actionExporter",
                                              "actionSuivante", "actionPrecedente",
                                              "actionProbleme"};
    for (const char* a : actions)
        EXPECT_FALSE(Action(a)->isEnabled()) << a;
    EXPECT_TRUE(Action("actionOuvrir")->isEnabled());
    ASSERT_TRUE(Ouvrir(kActe));
    for (const char* a : actions)
        EXPECT_TRUE(Action(a)->isEnabled()) << a;
}

// Whether the view draws anything at all: a text, or what to do before a document is opened.
bool Dessine(VueTexte* vue) {
    const QImage image = vue->viewport()->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0))
                return true;
    return false;
}

// What the command line does with the same file: a text holding the null character is no text,
// as `trouver` says, in any encoding; an empty text is a document without dates, shown empty, as
// `trouver` finds none in it; an empty GEDCOM file is refused with the reason `gedcom` gives.
TEST_F(Fenetre, TreatsOddFilesAsTheCommandLineDoes) {
    const std::string nuls[] = {std::string("3\0 nivose an III\n", 17),
                                "\xFE\xFF" +
                                    EnCodage(std::string("3\0 nivose an III", 16), Codage::Utf16Be),
                                EnCodage("le 26 messidor an II", Codage::Utf16Le)}; // no mark
    for (const std::string& octets : nuls) {
        const QString nul = Temporaire("nul.txt");
        EcrireFichier(nul, octets);
        Boites boites([&] { EXPECT_FALSE(Ouvrir(nul)); });
        EXPECT_EQ(boites.textes, QStringList{"« nul.txt » ne peut être ouvert : ce n'est pas un "
                                             "texte : il contient des octets nuls."});
    }
    EXPECT_TRUE(Dessine(texte)) << "what to do";
    const QString vide = Temporaire("vide.txt");
    EcrireFichier(vide, "");
    ASSERT_TRUE(Ouvrir(vide));
    EXPECT_EQ(fenetre->windowTitle(), "vide.txt — Ovantel Registres");
    EXPECT_TRUE(Barre().startsWith("Aucune date trouvée")) << Barre().toStdString();
    EXPECT_FALSE(Dessine(texte)) << "an empty document, not what to do before one is opened";
    const QString gedcom = Temporaire("vide.ged");
    EcrireFichier(gedcom, "");
    Boites boites([&] { EXPECT_FALSE(Ouvrir(gedcom)); });
    EXPECT_EQ(boites.textes,
              QStringList{"« vide.ged » ne peut être ouvert : le fichier est vide."});
}

// One message box naming the file and why; the window shows what it showed.
TEST_F(Fenetre, KeepsWhatItShowedWhenAFileCannotBeShown) {
    ASSERT_TRUE(Ouvrir(kActe));
    const Vu avant = Maintenant();
    struct Cas {
        const char* nom;
        std::string octets; // none: the name stays as it is
        QString pourquoi;
    };
    std::vector<Cas> cas = {
        {"absent.txt", {}, "n'existe pas"},
        {"faux.ged", "Ceci n'est pas un arbre.\n", "GEDCOM"},
    };
    QDir(dossier.path()).mkdir("dossier.txt");
    cas.push_back({"dossier.txt", {}, "dossier"});
    if (geteuid() != 0) // the superuser reads every file
        cas.push_back({"interdit.txt", "26 messidor an II\n", "lu"});
    for (const Cas& c : cas) {
        const QString chemin = Temporaire(c.nom);
        if (!c.octets.empty())
            EcrireFichier(chemin, c.octets);
        if (QString(c.nom) == "interdit.txt")
            QFile::setPermissions(chemin, {});
        Boites boites([&] { EXPECT_FALSE(Ouvrir(chemin)) << c.nom; });
        ASSERT_EQ(boites.textes.size(), 1) << c.nom;
        EXPECT_TRUE(boites.textes.front().contains(c.nom)) << boites.textes.front().toStdString();
        EXPECT_TRUE(boites.textes.front().contains(c.pourquoi))
            << boites.textes.front().toStdString();
        EXPECT_TRUE(Maintenant() == avant) << c.nom;
    }
}

TEST_F(Fenetre, ReadsAPastedTextAsADocument) {
    const QString colle = "Extrait du registre\n18 brumaire an VIII\n31 ventôse an II\n";
    QApplication::clipboard()->setText(colle);
    QSignalSpy lu(fenetre.get(), &Registres::Lu);
    QTest::keyClick(fenetre.get(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(lu.wait(5000));
    EXPECT_EQ(Rangees(),
              Attendues(TrouverDansTexte(colle.toStdString(), Format::Prose).trouvailles, false));
    EXPECT_EQ(fenetre->windowTitle(), "Texte collé — Ovantel Registres");
    EXPECT_EQ(texte->Texte(), colle);
    const Vu avant = Maintenant();
    QApplication::clipboard()->clear();
    Boites vide([&] { Action("actionColler")->trigger(); });
    ASSERT_EQ(vide.textes.size(), 1);
    EXPECT_TRUE(vide.textes.front().contains("presse-papiers"))
        << vide.textes.front().toStdString();
    EXPECT_TRUE(Maintenant() == avant);
}

TEST_F(Fenetre, OpensAFileDroppedOnIt) {
    QMimeData fichier;
    fichier.setUrls({QUrl::fromLocalFile(kArbre)});
    QSignalSpy lu(fenetre.get(), &Registres::Lu);
    for (QWidget* cible : {texte->viewport(), liste->viewport()}) {
        ASSERT_TRUE(Drop(cible, fichier));
        ASSERT_TRUE(lu.wait(5000));
        EXPECT_EQ(fenetre->windowTitle(), "arbre.ged — Ovantel Registres");
    }
    QMimeData mots;
    mots.setText("26 messidor an II");
    EXPECT_FALSE(Drop(texte->viewport(), mots));
}

// A long read shows its progress only after a while, and "Annuler" keeps the document shown.
TEST_F(Fenetre, CancellingALongReadKeepsThePreviousDocument) {
    ASSERT_TRUE(Ouvrir(kActe));
    const Vu avant = Maintenant();
    const QString chemin = Grand(40); // read for longer than the progress bar waits, however fast
    auto* barre = fenetre->statusBar()->findChild<QProgressBar*>();
    auto* annuler = fenetre->statusBar()->findChild<QPushButton*>();
    QSignalSpy lu(fenetre.get(), &Registres::Lu);
    fenetre->Ouvrir(chemin);
    ASSERT_TRUE(fenetre->EnLecture());
    EXPECT_FALSE(barre->isVisible()) << "not at once";
    ASSERT_TRUE(QTest::qWaitFor([&] { return barre->isVisible(); }, 10000));
    ASSERT_TRUE(lu.isEmpty()) << "the read is still under way";
    EXPECT_TRUE(annuler->isVisible());
    EXPECT_EQ(annuler->text(), "Annuler");
    EXPECT_TRUE(fenetre->windowTitle().startsWith("Lecture de grand.txt"));
    QTest::mouseClick(annuler, Qt::LeftButton);
    ASSERT_TRUE(lu.wait(20000));
    EXPECT_FALSE(lu.front().front().toBool());
    EXPECT_TRUE(Maintenant() == avant);
    EXPECT_FALSE(barre->isVisible());
}

// A file opened while another is read: the first read stops, and only the second is shown.
TEST_F(Fenetre, OpeningDuringAReadShowsTheLastFileOpened) {
    QSignalSpy lu(fenetre.get(), &Registres::Lu);
    fenetre->Ouvrir(kActe);
    fenetre->Ouvrir(kArbre);
    ASSERT_TRUE(lu.wait(5000));
    QTest::qWait(100);
    EXPECT_EQ(lu.size(), 1);
    EXPECT_EQ(fenetre->windowTitle(), "arbre.ged — Ovantel Registres");
    EXPECT_EQ(Rangees(), Attendues(DuLecteur(kArbre), true));
}

} // namespace
