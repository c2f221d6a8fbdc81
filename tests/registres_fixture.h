// The document window's tests' fixture: their files, the rows expected, the window shown.

#pragma once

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
#include <QImage>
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
#include <QTemporaryFile>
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
#include "text/codage.h"
#include "vue_texte.h"
#include "window_support.h"

using namespace calendar;

namespace registres_essais {

using namespace calendar;

inline const QString kFixtures = FIXTURES;
inline const QString kActe = kFixtures + "/acte.txt";
inline const QString kArbre = kFixtures + "/arbre.ged";
inline const QString kFormules =
    kFixtures + "/formules.ged"; // dates and places a spreadsheet would run

inline std::string Octets(const QString& chemin) {
    std::ifstream in(chemin.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void EcrireFichier(const QString& chemin, const std::string& octets) {
    std::ofstream(chemin.toStdString(), std::ios::binary) << octets;
}

inline QString DeUtf8(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

inline std::vector<Trouvaille> DuLecteur(const QString& chemin) {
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

inline void PrintTo(const Rangee& r, std::ostream* os) {
    *os << "[" << r.ligne.toStdString() << " | " << r.texte.toStdString() << " | "
        << r.reponse.toStdString() << " | " << r.etat.toStdString() << " | " << r.ou.toStdString()
        << "]";
}

// The row the window should show for a finding: the answer for a converted date, the state
// with the command's message otherwise; a warning's reading ("… ; lue en républicain : 31
// décembre 1797") as the answer, its reason as the state.
inline Rangee Attendue(const Trouvaille& t, bool gedcom) {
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

inline std::vector<Rangee> Attendues(const std::vector<Trouvaille>& trouvailles, bool gedcom) {
    std::vector<Rangee> r;
    for (const Trouvaille& t : trouvailles)
        r.push_back(Attendue(t, gedcom));
    return r;
}

inline bool EstProbleme(const Trouvaille& t) {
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

} // namespace registres_essais
