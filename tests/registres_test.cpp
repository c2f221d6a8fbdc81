// The document window on Qt's offscreen platform, against the readers of whole documents called
// directly: what it lists, marks and saves is what the command line would give for the same file.

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

#include <gtest/gtest.h>

#include "date/arithmetic.h"
#include "document/gedcom_document.h"
#include "document/text_document.h"
#include "platform/application.h"
#include "registres.h"
#include "table.h"
#include "vue_texte.h"
#include "window_support.h"

using namespace calendar;

namespace {

const QString kFixtures = FIXTURES;
const QString kActe = kFixtures + "/acte.txt";
const QString kArbre = kFixtures + "/arbre.ged";
const QString kFormules = kFixtures + "/formules.ged"; // dates and places a spreadsheet would run

std::string Octets(const QString& chemin) {
    std::ifstream in(chemin.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void EcrireFichier(const QString& chemin, const std::string& octets) {
    std::ofstream(chemin.toStdString(), std::ios::binary) << octets;
}

QString DeUtf8(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

std::vector<Trouvaille> DuLecteur(const QString& chemin) {
    const std::string octets = Octets(chemin);
    if (!EstGedcom(octets))
        return TrouverDansTexte(octets, Format::Prose).trouvailles;
    return std::get<GedcomLu>(LireGedcom(octets, Format::Prose)).trouvailles;
}

// A row of the list as the issue names its columns.
struct Rangee {
    QString ligne, texte, reponse, etat, ou;
    bool operator==(const Rangee&) const = default;
};

void PrintTo(const Rangee& r, std::ostream* os) {
    *os << "[" << r.ligne.toStdString() << " | " << r.texte.toStdString() << " | "
        << r.reponse.toStdString() << " | " << r.etat.toStdString() << " | " << r.ou.toStdString()
        << "]";
}

// The row the window should show for a finding: the answer for a converted date, the state
// with the command's message otherwise; a warning's reading ("… ; lue en républicain : 31
// décembre 1797") as the answer, its reason as the state.
Rangee Attendue(const Trouvaille& t, bool gedcom) {
    QString reponse = DeUtf8(t.reponse);
    QString etat = t.issue == Issue::Convertie ? "Converti"
                   : t.issue == Issue::Refusee ? "Refusé : " + reponse
                                               : reponse;
    if (t.issue == Issue::Avertissement) {
        const qsizetype k = reponse.lastIndexOf(" ; ");
        etat = reponse.left(k);
        reponse = reponse.mid(k + 3);
        const QString lue = "lue en républicain : ";
        if (reponse.startsWith(lue))
            reponse.remove(0, lue.size());
    }
    return {QString::number(t.ligne), DeUtf8(t.texte),
            t.issue != Issue::Refusee ? reponse : QString(), etat,
            gedcom ? DeUtf8(t.ou) : QString()};
}

std::vector<Rangee> Attendues(const std::vector<Trouvaille>& trouvailles, bool gedcom) {
    std::vector<Rangee> r;
    for (const Trouvaille& t : trouvailles)
        r.push_back(Attendue(t, gedcom));
    return r;
}

bool EstProbleme(const Trouvaille& t) {
    return t.issue != Issue::Convertie;
}

// The message boxes shown while `action` runs and the read it starts ends; each is closed.
struct Boites {
    QStringList textes;

    explicit Boites(const std::function<void()>& action) {
        QTimer guet;
        QObject::connect(&guet, &QTimer::timeout, [this] {
            if (auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                textes << boite->text();
                boite->done(QMessageBox::Ok);
            }
        });
        guet.start(10);
        action();
        QTest::qWait(50);
    }
};

struct Fenetre : ::testing::Test {
    std::unique_ptr<Registres> fenetre = std::make_unique<Registres>();
    QTableView* liste = Child<QTableView>(fenetre.get(), "Liste");
    VueTexte* texte = Child<VueTexte>(fenetre.get(), "Texte");
    QTemporaryDir dossier;

    void SetUp() override {
        QSettings("Ovantel", "Registres").clear();
        fenetre->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
    }

    QAction* Action(const char* nom) { return Child<QAction>(fenetre.get(), nom); }

    // Opens a file and waits for its read to end; true when the window shows it.
    bool Ouvrir(const QString& chemin) {
        QSignalSpy lu(fenetre.get(), &Registres::Lu);
        fenetre->Ouvrir(chemin);
        if (lu.isEmpty() && !lu.wait(20000))
            return false;
        return lu.front().front().toBool();
    }

    // Writes a file as `enregistrer` asks the window to and waits for it; whether it was written.
    bool Ecrit(const std::function<void()>& enregistrer) {
        QSignalSpy fin(fenetre.get(), &Registres::Enregistre);
        enregistrer();
        if (fin.isEmpty() && !fin.wait(20000))
            return false;
        return fin.front().front().toBool();
    }

    // A text of several megabytes, long enough to read or write for its progress to show.
    QString Grand(std::size_t megaoctets = 32) {
        const std::string acte = Octets(kActe);
        std::string grand;
        while (grand.size() < (megaoctets << 20))
            grand += acte;
        const QString chemin = Temporaire("grand.txt");
        EcrireFichier(chemin, grand);
        return chemin;
    }

    std::vector<Rangee> Rangees() {
        std::vector<Rangee> r;
        QAbstractItemModel* vue = fenetre->Vue();
        const bool ou = vue->columnCount() == 5;
        for (int i = 0; i < vue->rowCount(); ++i) {
            auto cell = [&](int c) { return vue->index(i, c).data().toString(); };
            r.push_back({cell(0), cell(1), cell(2), cell(3), ou ? cell(4) : QString()});
        }
        return r;
    }

    QString Colonne(int c) {
        QStringList r;
        for (int i = 0; i < fenetre->Vue()->rowCount(); ++i)
            r << fenetre->Vue()->index(i, c).data().toString();
        return r.join("|");
    }

    QString Barre() { return Child<QLabel>(fenetre.get(), "Compte")->text(); }

    // What a reader sees of the window: its title, the text shown and the list.
    struct Vu {
        QString titre, texte;
        std::vector<Rangee> rangees;
        bool operator==(const Vu&) const = default;
    };
    Vu Maintenant() { return {fenetre->windowTitle(), texte->Texte(), Rangees()}; }

    QString Temporaire(const char* nom) { return dossier.filePath(nom); }
};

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

TEST_F(Fenetre, SortsByAnyColumn) {
    ASSERT_TRUE(Ouvrir(kArbre));
    auto trouvailles = DuLecteur(kArbre);
    QHeaderView* titres = liste->horizontalHeader();
    QTest::mouseClick(titres->viewport(), Qt::LeftButton, {},
                      QPoint(titres->sectionViewportPosition(0) + 5, 5));
    // Sorted by line: the second click turns the order down.
    if (titres->sortIndicatorOrder() == Qt::AscendingOrder)
        QTest::mouseClick(titres->viewport(), Qt::LeftButton, {},
                          QPoint(titres->sectionViewportPosition(0) + 5, 5));
    std::stable_sort(trouvailles.begin(), trouvailles.end(),
                     [](const Trouvaille& a, const Trouvaille& b) { return a.ligne > b.ligne; });
    EXPECT_EQ(Rangees(), Attendues(trouvailles, true));
    for (int c = 3; c < fenetre->Vue()->columnCount(); ++c) {
        liste->sortByColumn(c, Qt::AscendingOrder);
        QStringList vus = Colonne(c).split('|');
        QStringList tries = vus;
        std::stable_sort(tries.begin(), tries.end(), [](const QString& a, const QString& b) {
            return QString::localeAwareCompare(a.toLower(), b.toLower()) < 0;
        });
        EXPECT_EQ(vus, tries) << "column " << c;
        EXPECT_EQ(fenetre->Vue()->rowCount(), int(trouvailles.size()));
    }
    // From the keyboard: "Trier par › Ligne", and again for the other way.
    QTest::keyClick(fenetre.get(), Qt::Key_1, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(fenetre.get(), Qt::Key_1, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(Rangees(), Attendues(trouvailles, true));
    QTest::keyClick(fenetre.get(), Qt::Key_1, Qt::ControlModifier | Qt::AltModifier);
    std::reverse(trouvailles.begin(), trouvailles.end());
    EXPECT_EQ(Rangees(), Attendues(trouvailles, true));
}

// A day by its place in time, read apart from the window: its Gregorian year, month and day.
std::tuple<int, int, int> Quand(const Jour& j) {
    return {j.greg.an, j.greg.mois, j.greg.jour};
}

// "Texte" and "Réponse" sort by the day named, a span by its first day; a refused date, which
// names none, comes last in either order.
TEST_F(Fenetre, SortsTheDatesInTheOrderOfTheirDays) {
    ASSERT_TRUE(Ouvrir(kArbre));
    const Document* d = fenetre->Montre();
    QAbstractItemModel* vue = fenetre->Vue();
    for (int c : {1, 2}) {
        for (Qt::SortOrder ordre : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            liste->sortByColumn(c, ordre);
            std::vector<const Trouvaille*> vus;
            for (int r = 0; r < vue->rowCount(); ++r)
                vus.push_back(
                    &d->trouvailles[std::size_t(fenetre->TrouvailleDe(vue->index(r, 0)))]);
            const auto refuse =
                std::find_if(vus.begin(), vus.end(), [](const Trouvaille* t) { return !t->jours; });
            ASSERT_NE(refuse, vus.begin());
            EXPECT_TRUE(
                std::all_of(refuse, vus.end(), [](const Trouvaille* t) { return !t->jours; }))
                << "column " << c;
            EXPECT_TRUE(std::is_sorted(vus.begin(), refuse,
                                       [&](const Trouvaille* a, const Trouvaille* b) {
                                           const auto qa = Quand(a->jours->premier);
                                           const auto qb = Quand(b->jours->premier);
                                           return ordre == Qt::AscendingOrder ? qa < qb : qb < qa;
                                       }))
                << "column " << c << " order " << ordre;
        }
    }
}

// The order the issue found wrong, alphabetical, and spans, on findings made by hand.
TEST(VueTrouvailles, SortsByTheDayNamedThenByLine) {
    auto jour = [](int an, int mois, int j) {
        const DateGreg g{j, mois, an};
        return Jour{VersRepublicain(g), g, Calendrier::Gregorien};
    };
    auto trouvaille = [](int ligne, const char* texte, std::optional<Plage> jours) {
        Trouvaille t;
        t.ligne = ligne;
        t.texte = texte;
        t.jours = jours;
        t.issue = jours ? Issue::Convertie : Issue::Refusee;
        return t;
    };
    const Jour janvier94 = jour(1794, 1, 13), fevrier00 = jour(1800, 2, 17),
               octobre93 = jour(1793, 10, 21);
    const std::vector<Trouvaille> trouvailles = {
        trouvaille(1, "13 janvier 1794", Plage{janvier94, janvier94}),
        trouvaille(2, "31 ventôse an II", std::nullopt),
        trouvaille(3, "17 février 1800", Plage{fevrier00, fevrier00}),
        trouvaille(4, "entre le 13 janvier 1794 et 1800", Plage{janvier94, fevrier00}),
        trouvaille(5, "21 octobre 1793", Plage{octobre93, octobre93}),
        trouvaille(6, "13 janvier 1794", Plage{janvier94, janvier94}),
    };
    ModeleTrouvailles modele;
    modele.Montrer(&trouvailles, false);
    VueTrouvailles vue;
    vue.setSourceModel(&modele);
    auto lignes = [&] {
        QStringList l;
        for (int r = 0; r < vue.rowCount(); ++r)
            l << vue.index(r, ModeleTrouvailles::kLigne).data().toString();
        return l.join(' ');
    };
    for (int c : {ModeleTrouvailles::kTexte, ModeleTrouvailles::kReponse}) {
        vue.sort(c, Qt::AscendingOrder);
        EXPECT_EQ(lignes(), "5 1 6 4 3 2") << c;
        vue.sort(c, Qt::DescendingOrder);
        EXPECT_EQ(lignes(), "3 4 6 1 5 2") << c;
    }
}

TEST_F(Fenetre, ListsOnlyTheProblemsOnDemand) {
    for (const QString& chemin : {kActe, kArbre}) {
        ASSERT_TRUE(Ouvrir(chemin));
        const auto tout = DuLecteur(chemin);
        std::vector<Trouvaille> problemes;
        std::copy_if(tout.begin(), tout.end(), std::back_inserter(problemes), EstProbleme);
        ASSERT_FALSE(problemes.empty());
        Action("actionProblemes")->trigger();
        EXPECT_EQ(Rangees(), Attendues(problemes, chemin == kArbre));
        EXPECT_TRUE(Barre().contains("seuls les problèmes")) << Barre().toStdString();
        Action("actionProblemes")->trigger();
        EXPECT_EQ(Rangees(), Attendues(tout, chemin == kArbre));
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

TEST_F(Fenetre, HoveringADateShowsBothCalendars) {
    ASSERT_TRUE(Ouvrir(kActe));
    const Document* d = fenetre->Montre();
    const auto it = std::find_if(d->trouvailles.begin(), d->trouvailles.end(),
                                 [](const Trouvaille& t) { return t.ligne == 3; });
    ASSERT_NE(it, d->trouvailles.end());
    const auto i = static_cast<std::size_t>(it - d->trouvailles.begin());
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

// What "Enregistrer la copie annotée…" writes is what the command line's annotation gives.
TEST_F(Fenetre, SavesTheAnnotatedCopyAsTheCommandWritesIt) {
    struct Cas {
        QString chemin;
        std::string attendu;
    };
    const std::string acte = Octets(kActe), arbre = Octets(kArbre);
    // Files whose text shown is not their bytes: line ends of two bytes, a byte-order mark, a
    // byte that is not UTF-8.
    std::string crlf;
    for (const char c : arbre)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const std::string bom = "\xEF\xBB\xBF" + acte, latin = acte + "vu le 3 nivo\xF4se an II\n";
    std::vector<Cas> cas = {{kActe, AnnoterTexte(acte, Format::Prose)},
                            {kArbre, std::get<std::string>(AnnoterGedcom(arbre))}};
    for (const auto& [nom, octets] :
         {std::pair("crlf.ged", crlf), std::pair("bom.txt", bom), std::pair("latin.txt", latin)}) {
        EcrireFichier(dossier.filePath(nom), octets);
        cas.push_back({dossier.filePath(nom), QString(nom).endsWith(".ged")
                                                  ? std::get<std::string>(AnnoterGedcom(octets))
                                                  : AnnoterTexte(octets, Format::Prose)});
    }
    for (const Cas& cas : cas) {
        ASSERT_TRUE(Ouvrir(cas.chemin));
        const QString copie = Temporaire("copie");
        EcrireFichier(copie, "un autre fichier, que le dialogue a permis de remplacer");
        Boites boites([&] { EXPECT_TRUE(Ecrit([&] { fenetre->EnregistrerCopie(copie); })); });
        EXPECT_TRUE(boites.textes.isEmpty());
        EXPECT_EQ(Octets(copie), cas.attendu);
        EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files).filter("copie"), QStringList{"copie"})
            << "nothing left beside it";
        QFile::remove(copie);
    }
}

// By its path, a link or a second name: the document shown is never written over.
TEST_F(Fenetre, NeverWritesOverTheOpenedDocument) {
    const QString original = Temporaire("acte.txt");
    const std::string octets = Octets(kActe);
    EcrireFichier(original, octets);
    ASSERT_TRUE(Ouvrir(original));
    const QString lien = Temporaire("lien.txt"), second = Temporaire("second.txt");
    std::filesystem::create_symlink(original.toStdString(), lien.toStdString());
    std::filesystem::create_hard_link(original.toStdString(), second.toStdString());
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
    std::string attendu = "\xEF\xBB\xBFLigne;\xC3\x89tat\r\n";
    for (std::size_t i = 0; i < cas.size(); ++i) {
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
    EXPECT_EQ(std::count(ecrit.begin(), ecrit.end(), '\n'), long(trouvailles.size() + 1));
    EXPECT_NE(ecrit.find("\r\n11;'@#DFRENCH R@ 26 MESS 2;14 juillet 1794;Converti;"),
              std::string::npos);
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
    for (const char* attendu :
         {"\r\n8;'@#DFRENCH R@ 26 MESS 2;14 juillet 1794;Converti;Naissance de Jean Roux "
          "(@I1@)\r\n",
          "\r\n10;'-@#DFRENCH R@ 31 VENT 2;;", "\r\n12;'+1 VEND 3;;", "\r\n14;'=1+1 MESS 2;;",
          "\r\n16;'@#DFRENCH R@ 18 BRUM 8;9 novembre 1799;Converti;\"'=SOMME(1;2).DATE\"\r\n"})
        EXPECT_NE(ecrit.find(attendu), std::string::npos) << attendu;
}

// What the command line does with the same file: a text holding NUL bytes is read as `trouver`
// reads it, an empty text is a document without dates, an empty GEDCOM file is refused with the
// reason `gedcom` gives.
TEST_F(Fenetre, TreatsOddFilesAsTheCommandLineDoes) {
    const QString nul = Temporaire("nul.txt");
    EcrireFichier(nul, std::string("Le 26 messidor an II\0 et \0 le 18 brumaire an VIII\n", 51));
    ASSERT_TRUE(Ouvrir(nul));
    EXPECT_EQ(Rangees(), Attendues(DuLecteur(nul), false));
    EXPECT_EQ(Rangees().size(), 2u);
    const QString vide = Temporaire("vide.txt");
    EcrireFichier(vide, "");
    ASSERT_TRUE(Ouvrir(vide));
    EXPECT_EQ(fenetre->windowTitle(), "vide.txt — Ovantel Registres");
    EXPECT_TRUE(Barre().startsWith("Aucune date trouvée")) << Barre().toStdString();
    const QString gedcom = Temporaire("vide.ged");
    EcrireFichier(gedcom, "");
    Boites boites([&] { EXPECT_FALSE(Ouvrir(gedcom)); });
    EXPECT_EQ(boites.textes,
              QStringList{"« vide.ged » ne peut être ouvert : le fichier est vide."});
}

// A save stopped by "Annuler" leaves no file; a window closed during a save waits for the
// file to be written whole, then closes.
TEST_F(Fenetre, SavesOffItsThreadAndCanBeStoppedOrWaitedFor) {
    ASSERT_TRUE(Ouvrir(Grand()));
    for (const char* action : {"actionEnregistrer", "actionExporter"}) {
        const QString copie = Temporaire("copie");
        EXPECT_FALSE(Ecrit([&] {
            if (QString(action) == "actionEnregistrer")
                fenetre->EnregistrerCopie(copie);
            else
                fenetre->ExporterListe(copie);
            EXPECT_FALSE(Action(action)->isEnabled()) << "one file at a time";
            QTest::keyClick(fenetre.get(), Qt::Key_Escape);
        })) << action;
        EXPECT_TRUE(Action(action)->isEnabled());
        EXPECT_EQ(fenetre->statusBar()->currentMessage(), "Enregistrement de « copie » annulé");
        EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList{"grand.txt"})
            << "nothing left behind";
    }
    const QString copie = Temporaire("copie");
    EXPECT_TRUE(Ecrit([&] {
        fenetre->EnregistrerCopie(copie);
        EXPECT_FALSE(fenetre->close());
        EXPECT_TRUE(fenetre->isVisible());
        EXPECT_TRUE(
            fenetre->statusBar()->currentMessage().contains("une fois « copie » enregistré"));
    }));
    EXPECT_FALSE(fenetre->isVisible());
    EXPECT_EQ(Octets(copie), AnnoterTexte(Octets(Temporaire("grand.txt")), Format::Prose));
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

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QTemporaryDir reglages; // the user's own settings stay as they are
    setenv("XDG_CONFIG_HOME", reglages.path().toLocal8Bit().constData(), 1);
    testing::InitGoogleTest(&argc, argv);
    TApplication application(argv[0]);
    Application->Initialize();
    return RUN_ALL_TESTS();
}
