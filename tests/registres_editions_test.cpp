// The document window on TEI editions and spreadsheets, against the command line run on the
// same files: the rows it lists are the command's, and the copy it saves is the command's, byte
// for byte, in every encoding the files may be in.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "platform/application.h"
#include "registres.h"
#include "registres_fixture.h"

namespace {

const QString kFixtures = FIXTURES;
const QString kConvert = CONVERT;

using registres_essais::DeUtf8;
using registres_essais::EcrireFichier;
using registres_essais::Octets;

// What `ovantel-convert ARGUMENTS` writes on its standard output.
std::string Commande(const QStringList& arguments) {
    QProcess p;
    p.start(kConvert, arguments);
    EXPECT_TRUE(p.waitForFinished(60000));
    const QByteArray sortie = p.readAllStandardOutput();
    return std::string(sortie.constData(), static_cast<std::size_t>(sortie.size()));
}

// The bytes of UTF-8 `texte` in another encoding: UTF-16 with its mark ("UTF-16" little-endian,
// "UTF-16BE"), or ISO-8859-1.
std::string Encode(const std::string& utf8, const char* codage) {
    const QString texte = DeUtf8(utf8);
    if (QString(codage) == "ISO-8859-1") {
        const QByteArray latin = texte.toLatin1();
        return std::string(latin.constData(), std::size_t(latin.size()));
    }
    const bool grosBout = QString(codage) == "UTF-16BE";
    std::string octets = grosBout ? "\xFE\xFF" : "\xFF\xFE";
    for (const QChar c : texte) {
        const char haut = static_cast<char>(c.unicode() >> 8);
        const char bas = static_cast<char>(c.unicode() & 0xFF);
        octets += grosBout ? haut : bas;
        octets += grosBout ? bas : haut;
    }
    return octets;
}

struct Editions : ::testing::Test {
    std::unique_ptr<Registres> fenetre = std::make_unique<Registres>();
    QTemporaryDir dossier;

    void SetUp() override {
        fenetre->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
    }

    bool Ouvrir(const QString& chemin) {
        QSignalSpy lu(fenetre.get(), &Registres::Lu);
        fenetre->Ouvrir(chemin);
        if (lu.isEmpty() && !lu.wait(60000))
            return false;
        return lu.front().front().toBool();
    }

    // The annotated copy the window saves, or "" when it is not written.
    std::string Copie() {
        const QString chemin = dossier.filePath("copie-fenetre");
        QSignalSpy fin(fenetre.get(), &Registres::Enregistre);
        fenetre->EnregistrerCopie(chemin);
        if (fin.isEmpty() && !fin.wait(60000))
            return {};
        return fin.front().front().toBool() ? Octets(chemin) : std::string();
    }

    // The rows shown, their cells joined by tabs: LIGNE, TEXTE, and the columns `colonnes`.
    std::vector<QString> Rangees(std::initializer_list<int> colonnes) {
        std::vector<QString> rangees;
        QAbstractItemModel* vue = fenetre->Vue();
        for (int r = 0; r < vue->rowCount(); ++r) {
            QStringList cellules = {vue->index(r, ModeleTrouvailles::kLigne).data().toString(),
                                    vue->index(r, ModeleTrouvailles::kTexte).data().toString()};
            for (const int c : colonnes)
                cellules << vue->index(r, c).data().toString();
            rangees.push_back(cellules.join('\t'));
        }
        return rangees;
    }

    // Each date's mark in the text shown covers the date, entities written as the file writes
    // them.
    void ExpectMarquesSurLesDates(const QString& entite = {}, const QString& developpee = {}) {
        const Document* d = fenetre->Montre();
        ASSERT_NE(d, nullptr);
        for (std::size_t i = 0; i < d->trouvailles.size(); ++i) {
            QString marque = d->texte.mid(d->positions[i], d->longueurs[i]);
            if (!entite.isEmpty())
                marque.replace(entite, developpee);
            EXPECT_EQ(marque.simplified(), DeUtf8(d->trouvailles[i].texte).simplified());
        }
    }
};

// The rows of `ovantel-convert -f prose tei`: LIGNE, TEXTE and ÉTAT.
std::vector<QString> ListeTei(const QString& chemin) {
    std::vector<QString> rangees;
    for (const QString& ligne : DeUtf8(Commande({"-f", "prose", "tei", chemin})).split('\n')) {
        const QStringList champs = ligne.split('\t');
        if (champs.size() == 5)
            rangees.push_back(QStringList{champs[0], champs[2], champs[4]}.join('\t'));
    }
    return rangees;
}

// A small edition in three encodings: an entity, a header without the calendar, dates that
// agree, disagree, are untagged, refused.
TEST_F(Editions, ATeiFileIsListedAndCopiedAsTheTeiCommandDoes) {
    const std::string piece = Octets(kFixtures + "/piece.xml");
    ASSERT_FALSE(piece.empty());
    for (const char* codage : {"UTF-8", "UTF-16", "ISO-8859-1"}) {
        std::string utf8 = piece;
        utf8.replace(utf8.find("UTF-8"), 5, codage);
        const QString chemin = dossier.filePath(QString("piece-%1.xml").arg(codage));
        EcrireFichier(chemin, QString(codage) == "UTF-8" ? utf8 : Encode(utf8, codage));
        ASSERT_TRUE(Ouvrir(chemin)) << codage;
        const auto rangees = Rangees({ModeleTrouvailles::kEtat});
        EXPECT_EQ(rangees, ListeTei(chemin)) << codage;
        ASSERT_EQ(rangees.size(), 5u);
        EXPECT_EQ(rangees[0], "9\tPRAIRIAL AN XII\tDésaccord : when=\"1803\", le texte dit du 21 "
                              "mai 1804 au 19 juin 1804");
        EXPECT_EQ(rangees[4], "12\t9 ventôse an X\tNon balisée");
        EXPECT_EQ(fenetre->Vue()->headerData(ModeleTrouvailles::kEtat, Qt::Horizontal), "État");
        ExpectMarquesSurLesDates("&m;", "messidor");
        const QString attendue = dossier.filePath("copie-commande");
        Commande({"tei", "--annoter", attendue, chemin});
        const std::string copie = Copie();
        EXPECT_FALSE(copie.empty()) << codage;
        EXPECT_EQ(copie, Octets(attendue)) << codage;
        // The menu's two options are the command's two flags.
        for (const char* action : {"actionBaliser", "actionCorriger"})
            fenetre->findChild<QAction*>(action)->setChecked(true);
        Commande({"tei", "--annoter", attendue, "--baliser", "--corriger", chemin});
        const std::string corrigee = Copie();
        EXPECT_NE(corrigee, copie);
        EXPECT_EQ(corrigee, Octets(attendue)) << codage;
        for (const char* action : {"actionBaliser", "actionCorriger"})
            fenetre->findChild<QAction*>(action)->setChecked(false);
    }
}

// Real editions, when the shared data is at hand.
TEST_F(Editions, RealEditionsAreListedAndCopiedAsTheTeiCommandDoes) {
    const QDir tei(kFixtures + "/../../../shared/data/tei");
    const QStringList pieces = tei.entryList({"*.xml"}, QDir::Files);
    if (pieces.isEmpty())
        GTEST_SKIP() << "no shared TEI files";
    for (const QString& nom : pieces) {
        const QString chemin = tei.filePath(nom);
        ASSERT_TRUE(Ouvrir(chemin)) << nom.toStdString();
        EXPECT_EQ(Rangees({ModeleTrouvailles::kEtat}), ListeTei(chemin)) << nom.toStdString();
        ExpectMarquesSurLesDates();
        const QString attendue = dossier.filePath("copie-commande");
        Commande({"tei", "--annoter", attendue, chemin});
        EXPECT_EQ(Copie(), Octets(attendue)) << nom.toStdString();
    }
}

// The kind of a document by its extension first, then by its content: an edition named as a
// text is read as XML, a table named as a text as a text.
TEST_F(Editions, ChoosesTheKindByExtensionThenContent) {
    const QString piece = dossier.filePath("piece.txt"), registre = dossier.filePath("reg.txt");
    EcrireFichier(piece, Octets(kFixtures + "/piece.xml"));
    EcrireFichier(registre, Octets(kFixtures + "/registre.csv"));
    ASSERT_TRUE(Ouvrir(piece));
    EXPECT_EQ(fenetre->Montre()->genre, Genre::Tei);
    EXPECT_EQ(Rangees({ModeleTrouvailles::kEtat}), ListeTei(piece));
    ASSERT_TRUE(Ouvrir(registre));
    EXPECT_EQ(fenetre->Montre()->genre, Genre::Texte);
    EXPECT_EQ(fenetre->Vue()->headerData(ModeleTrouvailles::kEtat, Qt::Horizontal), "État");
}

// A malformed edition is refused with its line, as the command refuses it.
TEST_F(Editions, AMalformedEditionIsNotShown) {
    const QString chemin = dossier.filePath("mal.xml");
    EcrireFichier(chemin, "<TEI>\n<text>\n<p>le 26 messidor an II</text>\n</TEI>\n");
    QTimer guet;
    QString message;
    QObject::connect(&guet, &QTimer::timeout, [&] {
        if (auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            message = boite->text();
            boite->done(QMessageBox::Ok);
        }
    });
    guet.start(10);
    EXPECT_FALSE(Ouvrir(chemin));
    QTest::qWait(50);
    EXPECT_EQ(message, "« mal.xml » ne peut être ouvert : ligne 3 : XML mal formé : la balise "
                       "fermante ne correspond pas à la balise ouvrante.");
}

// A table: each row's date cell, on the line the file has it on, with the two cells its copy
// adds; a blank cell is no row. In UTF-8, in Windows-1252, and in UTF-16 either way round as
// spreadsheets save "Unicode text" (a name beyond U+FFFF in it), whose copy is the UTF-8 one's
// in UTF-16.
TEST_F(Editions, ATableIsListedAndCopiedAsTheTableurCommandDoes) {
    const std::string registre = Octets(kFixtures + "/registre.csv");
    ASSERT_FALSE(registre.empty());
    std::string cp1252 = registre;
    for (const auto& [utf8, octet] :
         {std::pair<std::string, std::string>{"\xC3\xAA", "\xEA"}, {"\xC3\xB4", "\xF4"}})
        for (std::size_t k; (k = cp1252.find(utf8)) != std::string::npos;)
            cp1252.replace(k, utf8.size(), octet);
    std::string rouleau = registre;
    rouleau.replace(rouleau.find("Jean"), 4, "\U0001F4DC Jean");
    const std::vector<QString> attendues = {
        "3\t26 messidor an II\t1794-07-14\t",
        "4\t31 ventôse an II\t\tErreur de saisie: La date saisie ne se situe pas dans la période "
        "de validité du calendrier républicain ou l'un des champs n'est pas valide",
        "5\t18 brumaire an Il\t1793-11-08\tAvertissement : lu malgré une coquille : « an Il »"};
    std::string copieUtf8; // of `rouleau`
    for (const auto& [nom, octets] : {std::pair<QString, std::string>{"utf8.csv", registre},
                                      {"cp1252.csv", cp1252},
                                      {"rouleau.csv", rouleau},
                                      {"utf16le.csv", Encode(rouleau, "UTF-16")},
                                      {"utf16be.csv", Encode(rouleau, "UTF-16BE")}}) {
        const QString chemin = dossier.filePath(nom);
        EcrireFichier(chemin, octets);
        ASSERT_TRUE(Ouvrir(chemin)) << nom.toStdString();
        EXPECT_EQ(Rangees({ModeleTrouvailles::kReponse, ModeleTrouvailles::kEtat}), attendues);
        EXPECT_EQ(fenetre->Vue()->headerData(ModeleTrouvailles::kEtat, Qt::Horizontal), "Remarque");
        ExpectMarquesSurLesDates();
        const QString attendue = dossier.filePath("copie-commande.csv");
        Commande({"tableur", "-o", attendue, chemin});
        const std::string copie = Copie();
        EXPECT_EQ(copie, Octets(attendue)) << nom.toStdString();
        if (nom == "rouleau.csv")
            copieUtf8 = copie;
        if (nom.startsWith("utf16")) {
            EXPECT_EQ(copie, Encode(copieUtf8, nom == "utf16le.csv" ? "UTF-16" : "UTF-16BE"));
        }
    }
}

} // namespace
