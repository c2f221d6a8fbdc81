// The document window's saves: the annotated copy and the exported list, stopped or waited for.

#include "registres_fixture.h"

using namespace calendar;
using namespace registres_essais;

namespace {

// What "Enregistrer la copie annotée…" writes is what the command line's annotation gives.
TEST_F(Fenetre, SavesTheAnnotatedCopyAsTheCommandWritesIt) {
    // Each case pairs a file the window opens with the bytes the library's own annotation gives
    // for it. The window's saved copy must equal those bytes exactly.
    struct Cas {
        QString chemin;
        std::string attendu;
    };
    const std::string acte = Octets(kActe), arbre = Octets(kArbre);
    // Files whose text shown is not their bytes: line ends of two bytes, a byte-order mark, a
    // byte that is not UTF-8.
    std::string crlf;
    // Every '\n' becomes "\r\n", so a line "0 HEAD\n" is written as "0 HEAD\r\n". The text shown
    // then differs from the file's bytes at each line end.
    for (const char c : arbre)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const std::string bom = "\xEF\xBB\xBF" + acte, latin = acte + "vu le 3 nivo\xF4se an II\n";
    // The little-endian mark FF FE is put before the bytes EnCodage gives for the act with
    // Codage::Utf16Le.
    const std::string utf16 = "\xFF\xFE" + EnCodage(acte, Codage::Utf16Le);
    // std::get throws if the variant returned by AnnoterGedcom does not hold a string, which ends
    // the test with an error rather than a failed expectation.
    std::vector<Cas> cas = {{kActe, AnnoterTexte(acte, Format::Prose)},
                            {kArbre, std::get<std::string>(AnnoterGedcom(arbre))}};
    // Each variant is written into the temporary folder. Its expected copy comes from the GEDCOM
    // annotator when the name ends in ".ged", and from the prose text annotator otherwise.
    for (const auto& [nom, octets] :
         {std::pair("crlf.ged", crlf), std::pair("bom.txt", bom), std::pair("latin.txt", latin),
          std::pair("utf16.txt", utf16)}) {
        EcrireFichier(dossier.filePath(nom), octets);
        cas.push_back({dossier.filePath(nom), QString(nom).endsWith(".ged")
                                                  ? std::get<std::string>(AnnoterGedcom(octets))
                                                  : AnnoterTexte(octets, Format::Prose)});
    }
    for (const Cas& cas : cas) {
        ASSERT_TRUE(Ouvrir(cas.chemin));
        const QString copie = Temporaire("copie");
        // A file already sits at the destination, so each save must replace it rather than refuse.
        EcrireFichier(copie, "un autre fichier, que le dialogue a permis de remplacer");
        // Any message box is recorded and closed so the test cannot block on it. Ecrit waits for
        // Enregistre and requires it to report success.
        Boites boites([&] { EXPECT_TRUE(Ecrit([&] { fenetre->EnregistrerCopie(copie); })); });
        EXPECT_TRUE(boites.textes.isEmpty());
        EXPECT_EQ(Octets(copie), cas.attendu);
        // filter keeps every name containing "copie". Only the copy itself may remain, with no
        // other such file beside it once the save ends.
        EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files).filter("copie"), QStringList{"copie"})
            << "nothing left beside it";
        // Removing the copy keeps each case's folder check about its own save only.
        QFile::remove(copie);
    }
}

// The save dialog opens where a file can be written: never in a folder a save has just failed
// in, nor in one no file can be made in (/sys, even for the superuser, as when the document came
// from there), where it opens in the home folder.
TEST_F(Fenetre, ProposesToSaveWhereAFileCanBeWritten) {
    // /sys is used as a folder where no file can be created. The test is skipped when a temporary
    // file can be made there after all.
    const QString ferme = "/sys";
    if (QTemporaryFile(ferme + "/essai-XXXXXX").open())
        GTEST_SKIP() << "a file can be made in " << ferme.toStdString();
    ASSERT_TRUE(Ouvrir(kActe));
    // The "dossier" setting is the folder the save dialog is expected to open in first.
    QSettings("Ovantel", "Registres").setValue("dossier", dossier.path());
    // The folder the dialog opens in; then `choix` chosen there, or nothing.
    const auto dialogue = [&](const QString& choix) {
        QString ouvert;
        QStringList boites;
        QTimer guet;
        QObject::connect(&guet, &QTimer::timeout, [&] {
            QWidget* modale = QApplication::activeModalWidget();
            if (auto* d = qobject_cast<QFileDialog*>(modale); d && ouvert.isEmpty()) {
                ouvert = d->directory().absolutePath();
                if (choix.isEmpty()) {
                    d->reject();
                } else {
                    d->selectFile(choix);
                    QMetaObject::invokeMethod(d, "accept"); // as its button does
                }
            } else if (auto* boite = qobject_cast<QMessageBox*>(modale)) {
                boites << boite->text();
                boite->done(QMessageBox::Ok);
            }
        });
        guet.start(10);
        // Without a choice the dialog is rejected and no save starts, so nothing waits for
        // Enregistre. With a choice the save must fail, making Ecrit false.
        if (choix.isEmpty())
            Action("actionEnregistrer")->trigger();
        else
            EXPECT_FALSE(Ecrit([&] { Action("actionEnregistrer")->trigger(); }));
        // The short wait lets the timer close a message box that appears after the failure is
        // signalled.
        QTest::qWait(50);
        return std::pair(ouvert, boites);
    };
    const auto [premier, echec] = dialogue(ferme + "/acte-annote.txt");
    EXPECT_EQ(premier.toStdString(), dossier.path().toStdString());
    EXPECT_EQ(echec, QStringList{"« acte-annote.txt » ne peut être enregistré : il ne peut être "
                                 "créé dans ce dossier."});
    // After the failed save in /sys, the dialog must still open in the folder from the settings,
    // not in /sys.
    EXPECT_EQ(dialogue({}).first.toStdString(), dossier.path().toStdString())
        << "not where the save failed";
    // Once the setting itself points at /sys, the dialog must fall back to the home folder.
    QSettings("Ovantel", "Registres").setValue("dossier", ferme);
    EXPECT_EQ(dialogue({}).first.toStdString(), QDir::homePath().toStdString());
}

// By its path, a link or a second name: the document shown is never written over.
TEST_F(Fenetre, NeverWritesOverTheOpenedDocument) {
    const QString original = Temporaire("acte.txt");
    const std::string octets = Octets(kActe);
    EcrireFichier(original, octets);
    ASSERT_TRUE(Ouvrir(original));
    // The symbolic link and the hard link are other names for the opened file, so writing through
    // either one would overwrite it.
    const QString lien = Temporaire("lien.txt"), second = Temporaire("second.txt");
    std::filesystem::create_symlink(original.toStdString(), lien.toStdString());
    std::filesystem::create_hard_link(original.toStdString(), second.toStdString());
    // For each of the three names, both the copy and the list export must be refused with exactly
    // one message. That message names the file and says the document is open, and the original's
    // bytes stay unchanged.
    for (const QString& cible : {original, lien, second}) {
        for (bool copie : {true, false}) {
            Boites boites([&] {
                EXPECT_FALSE(Ecrit([&] {
                    if (copie)
                        fenetre->EnregistrerCopie(cible);
                    else
                        fenetre->ExporterListe(cible);
                }));
            });
            ASSERT_EQ(boites.textes.size(), 1) << cible.toStdString();
            EXPECT_TRUE(boites.textes.front().contains(QFileInfo(cible).fileName()));
            EXPECT_TRUE(boites.textes.front().contains("document ouvert"));
            EXPECT_EQ(Octets(original), octets);
        }
    }
}

// A cell is prefixed with ' when it begins with =, +, -, @, tab or carriage return. It is quoted,
// with inner quotes doubled, when it holds ';', '"', a newline or a carriage return. "\r=1" gets
// both treatments, while "a=b-c" is left alone because '=' is not first.
TEST(Csv, QuotesWhatASpreadsheetWouldSplitOrRun) {
    struct Cas {
        QString cellule, ecrit;
    };
    const std::vector<Cas> cas = {
        {"14 juillet 1794", "14 juillet 1794"},
        {"Refusé : la date; vraiment", "\"Refusé : la date; vraiment\""},
        {"dit \"le jeune\"", "\"dit \"\"le jeune\"\"\""},
        {"deux\nlignes", "\"deux\nlignes\""},
        {"", ""},
        {"=1+1", "'=1+1"},
        {"+33 1 23", "'+33 1 23"},
        {"-2", "'-2"},
        {"@#DFRENCH R@ 26 MESS 2", "'@#DFRENCH R@ 26 MESS 2"},
        {"\tvu", "'\tvu"},
        {"\r=1", "\"'\r=1\""},
        {"=SOMME(1;2)", "\"'=SOMME(1;2)\""},
        {"a=b-c", "a=b-c"},
    };
    QStandardItemModel modele(0, 2);
    modele.setHorizontalHeaderLabels({"Ligne", "État"});
    // The expected export starts with the UTF-8 byte-order mark, then the two header labels in
    // UTF-8 joined by ';' and ended by CRLF.
    std::string attendu = "\xEF\xBB\xBFLigne;\xC3\x89tat\r\n";
    for (std::size_t i = 0; i < cas.size(); ++i) {
        // Row i holds the number i and the cell. For i = 1 the expected line is 1;"Refusé : la
        // date; vraiment" followed by CRLF.
        modele.appendRow(
            {new QStandardItem(QString::number(i)), new QStandardItem(cas[i].cellule)});
        attendu += std::to_string(i) + ";" + cas[i].ecrit.toStdString() + "\r\n";
    }
    EXPECT_EQ(Csv(modele), attendu);
}

TEST_F(Fenetre, ExportsTheListAsShown) {
    ASSERT_TRUE(Ouvrir(kArbre));
    const QString csv = Temporaire("dates.csv");
    ASSERT_TRUE(Ecrit([&] { fenetre->ExporterListe(csv); }));
    const std::string ecrit = Octets(csv);
    ASSERT_TRUE(ecrit.starts_with("\xEF\xBB\xBF"
                                  "Ligne;Texte;R\xC3\xA9ponse;\xC3\x89tat;O\xC3\xB9\r\n"));
    const auto trouvailles = DuLecteur(kArbre);
    // One header line plus one line per finding, which holds only while no exported cell contains
    // a newline.
    EXPECT_EQ(std::count(ecrit.begin(), ecrit.end(), '\n'), long(trouvailles.size() + 1));
    EXPECT_NE(ecrit.find("\r\n11;'@#DFRENCH R@ 26 MESS 2;14 juillet 1794;Converti;"),
              std::string::npos);
    // With the problems filter on, only findings whose issue is not Convertie are exported, each
    // on its own line after the header.
    Action("actionProblemes")->trigger();
    ASSERT_TRUE(Ecrit([&] { fenetre->ExporterListe(csv); }));
    const std::string problemes = Octets(csv);
    EXPECT_EQ(std::count(problemes.begin(), problemes.end(), '\n'),
              long(std::count_if(trouvailles.begin(), trouvailles.end(), EstProbleme) + 1));
}

// The dates as written and the places come from the file: a spreadsheet must show them, never run
// them.
TEST_F(Fenetre, ExportsWhatLooksLikeAFormulaAsText) {
    ASSERT_TRUE(Ouvrir(kFormules));
    const QString csv = Temporaire("formules.csv");
    ASSERT_TRUE(Ecrit([&] { fenetre->ExporterListe(csv); }));
    const std::string ecrit = Octets(csv);
    // Date cells beginning with @, -, + or = carry the ' prefix. The last place starts with '='
    // and holds ';', so it is prefixed and then quoted.
    for (const char* attendu :
         {"\r\n8;'@#DFRENCH R@ 26 MESS 2;14 juillet 1794;Converti;Naissance de Jean Roux "
          "(@I1@)\r\n",
          "\r\n10;'-@#DFRENCH R@ 31 VENT 2;;", "\r\n12;'+1 VEND 3;;", "\r\n14;'=1+1 MESS 2;;",
          "\r\n16;'@#DFRENCH R@ 18 BRUM 8;9 novembre 1799;Converti;\"'=SOMME(1;2).DATE\"\r\n"})
        EXPECT_NE(ecrit.find(attendu), std::string::npos) << attendu;
}

// A save stopped by "Annuler" leaves no file; a window closed during a save waits for the
// file to be written whole, then closes.
TEST_F(Fenetre, SavesOffItsThreadAndCanBeStoppedOrWaitedFor) {
    // A 32-megabyte text makes each save last long enough to be cancelled or waited for.
    ASSERT_TRUE(Ouvrir(Grand()));
    for (const char* action : {"actionEnregistrer", "actionExporter"}) {
        const QString copie = Temporaire("copie");
        EXPECT_FALSE(Ecrit([&] {
            if (QString(action) == "actionEnregistrer")
                fenetre->EnregistrerCopie(copie);
            else
                fenetre->ExporterListe(copie);
            // While a save runs its action is disabled. Escape is sent before Ecrit starts
            // waiting, so the save ends cancelled and Ecrit returns false.
            EXPECT_FALSE(Action(action)->isEnabled()) << "one file at a time";
            QTest::keyClick(fenetre.get(), Qt::Key_Escape);
        })) << action;
        EXPECT_TRUE(Action(action)->isEnabled());
        EXPECT_EQ(fenetre->statusBar()->currentMessage(), "Enregistrement de « copie » annulé");
        // Only the source file may remain, so a cancelled save leaves no copy.
        EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList{"grand.txt"})
            << "nothing left behind";
    }
    const QString copie = Temporaire("copie");
    EXPECT_TRUE(Ecrit([&] {
        fenetre->EnregistrerCopie(copie);
        // Closing during a save is refused at first. The window stays visible and announces that
        // it will close once the copy is written.
        EXPECT_FALSE(fenetre->close());
        EXPECT_TRUE(fenetre->isVisible());
        EXPECT_TRUE(
            fenetre->statusBar()->currentMessage().contains("une fois « copie » enregistré"));
    }));
    // After Enregistre reports success the window has closed, and the copy holds the whole
    // annotated text.
    EXPECT_FALSE(fenetre->isVisible());
    EXPECT_EQ(Octets(copie), AnnoterTexte(Octets(Temporaire("grand.txt")), Format::Prose));
}

} // namespace
