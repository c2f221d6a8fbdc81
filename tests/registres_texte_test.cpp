// The document window's text: its marks, each date's place, moving, copying and hovering.

#include "registres_fixture.h"

using namespace calendar;
using namespace registres_essais;

namespace {

// A warning's state says "Avertissement" once, with its reason; its answer, the days it names,
// stands in "Réponse" as a converted date's does. Read by hand: 11 nivôse an VI is 31 December
// 1797, 18 brumaire an II 8 November 1793.
TEST_F(Fenetre, SaysAWarningOnceAndAnswersIt) {
    struct Cas {
        const char* nom;
        const char* octets;
        QString reponse, etat;
    };
    const Cas cas[] = {
        {"avertie.ged",
         "0 HEAD\n1 GEDC\n2 VERS 5.5\n0 @I1@ INDI\n1 RETI\n2 DATE 11 NIVO 0006\n0 TRLR\n",
         "31 décembre 1797",
         "Avertissement : mois républicain sans « @#DFRENCH R@ » : GEDCOM y lit une date "
         "grégorienne"},
        {"coquille.txt", "vu 18 brumaire an Il\n", "8 novembre 1793",
         "Avertissement : lu malgré une coquille : « an Il »"},
        {"environ.ged",
         "0 HEAD\n1 GEDC\n2 VERS 7.0\n0 @I1@ INDI\n1 RETI\n2 DATE ABT @#DFRENCH R@ 11 NIVO 6\n"
         "0 TRLR\n",
         "vers 31 décembre 1797",
         "Avertissement : « @#DFRENCH R@ » est l'écriture de GEDCOM 5 ; un fichier GEDCOM 7.0 "
         "écrit « FRENCH_R »"},
    };
    for (const Cas& c : cas) {
        const QString chemin = Temporaire(c.nom);
        EcrireFichier(chemin, c.octets);
        ASSERT_TRUE(Ouvrir(chemin));
        const auto r = Rangees();
        ASSERT_EQ(r.size(), 1u) << c.nom;
        EXPECT_EQ(r[0].reponse, c.reponse) << c.nom;
        EXPECT_EQ(r[0].etat, c.etat) << c.nom;
    }
}

// Each state has its own underline, and the text around the dates has none.
TEST_F(Fenetre, MarksEachDateInTheTextByItsState) {
    for (const QString& chemin : {kActe, kArbre}) {
        ASSERT_TRUE(Ouvrir(chemin));
        const Document* d = fenetre->Montre();
        QString attendu = DeUtf8(Octets(chemin));
        attendu.replace("\r\n", "\n");
        EXPECT_EQ(texte->Texte(), attendu);
        texte->setFocus();
        QTest::keyClicks(texte, "ajout");
        QTest::keyClick(texte, Qt::Key_Delete);
        EXPECT_EQ(texte->Texte(), attendu) << "read-only";
        std::vector<QTextCharFormat::UnderlineStyle> styles(attendu.size() + 1,
                                                            QTextCharFormat::NoUnderline);
        for (std::size_t i = 0; i < d->trouvailles.size(); ++i) {
            const Trouvaille& t = d->trouvailles[i];
            const QString ecrit = attendu.mid(d->positions[i], d->longueurs[i]);
            EXPECT_EQ(ecrit.simplified(), DeUtf8(t.texte).simplified());
            const auto style = t.issue == Issue::Convertie ? QTextCharFormat::SingleUnderline
                               : t.issue == Issue::Refusee ? QTextCharFormat::WaveUnderline
                                                           : QTextCharFormat::DotLine;
            std::fill_n(styles.begin() + d->positions[i], d->longueurs[i], style);
        }
        for (int p = 0; p < attendu.size(); ++p)
            EXPECT_EQ(texte->FormatA(p).underlineStyle(), styles[p]) << "at " << p;
    }
}

// The text shown and each date's place in it, whatever the file's encoding and line ends, and
// characters that take two UTF-16 units.
TEST_F(Fenetre, PlacesEachDateWhateverTheEncodingAndLineEnds) {
    struct Cas {
        const char* nom;
        std::string octets;
        QString montre;
    };
    const std::vector<Cas> cas = {
        {"lf.txt", "D\xC3\xA9j\xC3\xA0 dit\n18 brumaire an VIII\n31 vent\xC3\xB4se an II\n",
         "Déjà dit\n18 brumaire an VIII\n31 ventôse an II\n"},
        {"bom-crlf.txt", "\xEF\xBB\xBF\xF0\x9F\x93\x9C Acte\r\n26 messidor an II\r\nfin\r\n",
         "\U0001F4DC Acte\n26 messidor an II\nfin\n"},
        {"cp1252-cr.txt",
         "Pr\xE9"
         "ambule\r31 vent\xF4se an II\r1er vend\xE9miaire an I",
         "Préambule\n31 ventôse an II\n1er vendémiaire an I"},
        // as Windows' Notepad writes it, either way round
        {"utf16le-crlf.txt",
         "\xFF\xFE" + EnCodage("\U0001F4DC Acte\r\n26 messidor an II\r\nfin\r\n", Codage::Utf16Le),
         "\U0001F4DC Acte\n26 messidor an II\nfin\n"},
        {"utf16be.txt",
         "\xFE\xFF" + EnCodage("D\xC3\xA9j\xC3\xA0 dit\n18 brumaire an VIII\n", Codage::Utf16Be),
         "Déjà dit\n18 brumaire an VIII\n"},
    };
    for (const Cas& c : cas) {
        const QString chemin = Temporaire(c.nom);
        EcrireFichier(chemin, c.octets);
        ASSERT_TRUE(Ouvrir(chemin)) << c.nom;
        EXPECT_EQ(texte->Texte(), c.montre) << c.nom;
        const Document* d = fenetre->Montre();
        ASSERT_EQ(d->trouvailles.size(), DuLecteur(chemin).size());
        ASSERT_FALSE(d->trouvailles.empty()) << c.nom;
        for (std::size_t i = 0; i < d->trouvailles.size(); ++i)
            EXPECT_EQ(c.montre.mid(d->positions[i], d->longueurs[i]).simplified(),
                      DeUtf8(d->trouvailles[i].texte).simplified())
                << c.nom;
    }
}

// Choosing a row selects its date in the text; a click in a date chooses its row.
TEST_F(Fenetre, KeepsTheListAndTheTextTogether) {
    ASSERT_TRUE(Ouvrir(kActe));
    const Document* d = fenetre->Montre();
    QAbstractItemModel* vue = fenetre->Vue();
    for (int r = 0; r < vue->rowCount(); ++r) {
        liste->setCurrentIndex(vue->index(r, 0));
        const int i = fenetre->TrouvailleDe(vue->index(r, 0));
        EXPECT_EQ(texte->Choisi().simplified(), DeUtf8(d->trouvailles[i].texte).simplified());
    }
    liste->sortByColumn(2, Qt::DescendingOrder);
    for (std::size_t i = 0; i < d->trouvailles.size(); ++i) {
        const QPoint dans = texte->RectDe(d->positions[i] + 1).center() + QPoint(1, 0);
        QTest::mouseClick(texte->viewport(), Qt::LeftButton, {}, dans);
        EXPECT_EQ(fenetre->TrouvailleDe(liste->currentIndex()), int(i));
    }
}

TEST_F(Fenetre, MovesFromDateToDateAndToTheNextProblemByKey) {
    ASSERT_TRUE(Ouvrir(kActe));
    const auto t = DuLecteur(kActe);
    auto courante = [&] { return fenetre->TrouvailleDe(liste->currentIndex()); };
    liste->setFocus();
    QTest::keyClick(fenetre.get(), Qt::Key_F3);
    EXPECT_EQ(courante(), 0);
    QTest::keyClick(fenetre.get(), Qt::Key_F3);
    EXPECT_EQ(courante(), 1);
    QTest::keyClick(fenetre.get(), Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(courante(), 0);
    for (std::size_t attendu = 0; attendu < t.size(); ++attendu) {
        if (!EstProbleme(t[attendu]))
            continue;
        QTest::keyClick(fenetre.get(), Qt::Key_F8);
        EXPECT_EQ(courante(), int(attendu));
    }
    const int dernier = courante();
    QTest::keyClick(fenetre.get(), Qt::Key_F8); // no problem after the last: it stays
    EXPECT_EQ(courante(), dernier);
}

// Ctrl+C copies what is chosen where the focus is: the text, or the list's rows.
TEST_F(Fenetre, CopiesTheTextOrTheRowsChosen) {
    ASSERT_TRUE(Ouvrir(kActe));
    const auto r = Rangees();
    liste->setFocus();
    liste->selectRow(0);
    liste->selectionModel()->select(fenetre->Vue()->index(1, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::keyClick(fenetre.get(), Qt::Key_C, Qt::ControlModifier);
    auto ligne = [](const Rangee& x) {
        return QStringList{x.ligne, x.texte, x.reponse, x.etat}.join('\t');
    };
    EXPECT_EQ(QApplication::clipboard()->text(), ligne(r[0]) + "\n" + ligne(r[1]));
    texte->setFocus();
    QTest::keyClick(texte, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < 9; ++i)
        QTest::keyClick(texte, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(fenetre.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "Registre ");
}

// The text's own menu, as a read-only editor's: "Copier" once something is chosen, and
// "Tout sélectionner", which chooses the whole text.
TEST_F(Fenetre, TheTextsMenuCopiesAndChoosesAll) {
    ASSERT_TRUE(Ouvrir(kActe));
    QStringList vues;
    QTimer::singleShot(0, [&vues] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* a : menu->actions())
            vues << a->text() + (a->isEnabled() ? "" : " (grisé)");
        menu->actions().last()->trigger();
        menu->close();
    });
    QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(10, 10),
                           texte->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(texte->viewport(), &clic);
    EXPECT_EQ(vues, QStringList({"&Copier (grisé)", "Tout &sélectionner"}));
    texte->copy();
    EXPECT_EQ(QApplication::clipboard()->text(), texte->Texte());
}

TEST_F(Fenetre, HoveringADateShowsBothCalendars) {
    ASSERT_TRUE(Ouvrir(kActe));
    const Document* d = fenetre->Montre();
    std::size_t i = 0;
    while (i < d->trouvailles.size() && d->trouvailles.Place(i).first != 3)
        ++i;
    ASSERT_LT(i, d->trouvailles.size());
    const QPoint sur = texte->RectDe(d->positions[i] + 3).center() - QPoint(2, 0);
    QHelpEvent aide(QEvent::ToolTip, sur, texte->viewport()->mapToGlobal(sur));
    QApplication::sendEvent(texte->viewport(), &aide);
    // The README's `complet` line for 26 messidor an II.
    const QString complet = "sextidi 26 messidor an II, jour de la sauge ; lundi 14 juillet 1794";
    EXPECT_EQ(QToolTip::text(), complet);
    const QModelIndex rangee = fenetre->Vue()->index(0, 2);
    EXPECT_EQ(rangee.data(Qt::ToolTipRole).toString(), complet);
    QToolTip::hideText();
}

// Hovering each kind of date gives its days in both calendars, written from what was read:
// weekdays checked against std::chrono's, the names of the days from the README's table.
TEST_F(Fenetre, HoveringAnyKindOfDateShowsItsDaysInBothCalendars) {
    struct Cas {
        const char* nom;
        std::string octets;
        QString bulle;
    };
    const std::vector<Cas> cas = {
        {"annee-d-abord.txt",
         "L'an deux de la R\xC3\xA9publique fran\xC3\xA7"
         "aise une et indivisible, le "
         "vingt-six messidor, naissance.\n",
         "sextidi 26 messidor an II, jour de la sauge ; lundi 14 juillet 1794"},
        {"equivalent.txt", "Le 18 brumaire an VIII (9 novembre 1799) \xC3\xA0 Saint-Cloud.\n",
         "octidi 18 brumaire an VIII, jour de la dentelaire ; samedi 9 novembre 1799"},
        {"soit.txt",
         "Le 3 niv\xC3\xB4se an III, soit le 23 d\xC3\xA9"
         "cembre 1794, d\xC3\xA9"
         "c\xC3\xA8s.\n",
         "tridi 3 niv\u00f4se an III, jour du bitume ; mardi 23 d\u00e9"
         "cembre 1794"},
        {"entre.ged",
         "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 BIRT\n"
         "2 DATE BET @#DFRENCH R@ 1 VEND 3 AND 1 JAN 1796\n0 TRLR\n",
         "du primidi 1er vend\u00e9miaire an III, jour du raisin ; lundi 22 septembre 1794\n"
         "au primidi 11 niv\u00f4se an IV, jour du granit ; vendredi 1er janvier 1796"},
    };
    for (const Cas& c : cas) {
        const QString chemin = Temporaire(c.nom);
        EcrireFichier(chemin, c.octets);
        ASSERT_TRUE(Ouvrir(chemin)) << c.nom;
        const Document* d = fenetre->Montre();
        ASSERT_EQ(d->trouvailles.size(), 1u) << c.nom;
        const QPoint sur = texte->RectDe(d->positions[0] + 1).center() + QPoint(1, 0);
        QHelpEvent aide(QEvent::ToolTip, sur, texte->viewport()->mapToGlobal(sur));
        QApplication::sendEvent(texte->viewport(), &aide);
        EXPECT_EQ(QToolTip::text(), c.bulle) << c.nom;
        QToolTip::hideText();
    }
}

// Each state is told apart without its colours: by the underline's style and by the letters.
TEST(Marque, DiffersByMoreThanColour) {
    struct Cas {
        Issue issue;
        QTextCharFormat::UnderlineStyle trait;
        bool gras, italique;
    };
    const std::vector<Cas> cas = {
        {Issue::Convertie, QTextCharFormat::SingleUnderline, false, false},
        {Issue::Refusee, QTextCharFormat::WaveUnderline, true, false},
        {Issue::Avertissement, QTextCharFormat::DotLine, false, true},
    };
    for (const Cas& c : cas) {
        const QTextCharFormat f = Marque(c.issue);
        EXPECT_EQ(f.underlineStyle(), c.trait) << int(c.issue);
        EXPECT_EQ(f.fontWeight() >= QFont::Bold, c.gras) << int(c.issue);
        EXPECT_EQ(f.fontItalic(), c.italique) << int(c.issue);
    }
}

} // namespace
