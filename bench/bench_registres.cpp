// The document window opening large files on Qt's offscreen platform, each in a process of its
// own, beside `ovantel-convert` on the same file: seconds from the program's start until the
// finished list is shown, and peak resident memory. Then how long "Annuler" takes to end a read
// of each file begun a moment before.
//   build/bench/bench_registres [RUNS [CONVERTER]]
// Files: a register-style text of 40 MB, the same as one line of 10 MB, a text of 40 MB dense
// with dates (a short line with a date each), a GEDCOM file of 40 MB
// with a birth, a death and a marriage in the French calendar in each family, a TEI edition of
// 40 MB of that text with a dated element in each paragraph, a table of 40 MB of baptisms.
// Goals: the GEDCOM file shown in 2 s or less and 300 MB or less, the line of 10 MB in 2 s or
// less; each figure growing as the file does, linearly.
//   bench_registres --fenetre FICHIER        (one run: opens, waits for the list, ends)
//   bench_registres --annuler FICHIER MS     (cancels after MS ms; prints the seconds it took)
//   bench_registres --fichiers DOSSIER       (writes the files into DOSSIER, and ends)

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/application.h"
#include "process_run.h"
#include "records/format.h"
#include "register_text.h"
#include "registres.h"

namespace {

using namespace calendar;

void Texte(const std::string& chemin, std::size_t octets, bool uneLigne) {
    std::mt19937 alea(1794);
    std::ofstream out(chemin, std::ios::binary);
    for (std::size_t n = 0; n < octets;) {
        std::string p = registre::Paragraphe(alea);
        if (uneLigne)
            p.back() = ' ';
        out << p;
        n += p.size();
    }
}

// A text dense with dates: a short line with one date each.
void TexteDense(const std::string& chemin, std::size_t octets) {
    std::mt19937 alea(1795);
    std::ofstream out(chemin, std::ios::binary);
    for (std::size_t n = 0; n < octets;) {
        const std::string ligne = registre::LigneDense(alea);
        out << ligne;
        n += ligne.size();
    }
}

// A family: husband and wife born, one dead, married; about 600 bytes.
void Famille(std::ofstream& out, long i, std::mt19937& alea) {
    auto date = [&] {
        const DateRep r =
            histoire::RepOf(histoire::kPremierJour + std::chrono::days{alea() % 4848});
        return "2 DATE @#DFRENCH R@ " + std::to_string(r.jour) + " " +
               std::string(gedcom::kMoisRep[std::size_t(r.mois - 1)]) + " " + std::to_string(r.an) +
               "\n";
    };
    out << "0 @I" << 2 * i << "@ INDI\n1 NAME Jean" << i << " /Dupont/\n1 SEX M\n1 BIRT\n"
        << date() << "2 PLAC Paris, Seine, France\n1 DEAT\n"
        << date() << "2 PLAC Lyon, Rhône, France\n1 FAMS @F" << i << "@\n";
    out << "0 @I" << 2 * i + 1 << "@ INDI\n1 NAME Marie" << i << " /Martin/\n1 SEX F\n1 BIRT\n"
        << date() << "2 PLAC Rouen, Seine-Inférieure, France\n1 FAMS @F" << i << "@\n";
    out << "0 @F" << i << "@ FAM\n1 HUSB @I" << 2 * i << "@\n1 WIFE @I" << 2 * i + 1
        << "@\n1 MARR\n"
        << date() << "2 PLAC Paris, Seine, France\n"
        << "1 NOTE Mariage célébré en la maison commune, devant l'officier public.\n";
}

void Gedcom(const std::string& chemin, std::size_t octets) {
    std::mt19937 alea(1792);
    std::ofstream out(chemin, std::ios::binary);
    out << "0 HEAD\n1 GEDC\n2 VERS 5.5.1\n1 CHAR UTF-8\n";
    for (long i = 1; static_cast<std::size_t>(out.tellp()) < octets; ++i)
        Famille(out, i, alea);
    out << "0 TRLR\n";
}

// A Republican date as a register writes it: "26 messidor an II".
std::string DateEcrite(std::mt19937& alea) {
    return mots::Rep(histoire::RepOf(histoire::kPremierJour + std::chrono::days{alea() % 4848}));
}

// A TEI edition: paragraphs of register text, each with a dated element.
void Tei(const std::string& chemin, std::size_t octets) {
    std::mt19937 alea(1793);
    std::ofstream out(chemin, std::ios::binary);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TEI><teiHeader><profileDesc>"
           "</profileDesc></teiHeader><text><body>\n";
    while (static_cast<std::size_t>(out.tellp()) < octets)
        out << "<p>" << registre::Paragraphe(alea) << "Fait le <date>" << DateEcrite(alea)
            << "</date>.</p>\n";
    out << "</body></text></TEI>\n";
}

// A table of baptisms: a name, a date, a parish on each row.
void Tableau(const std::string& chemin, std::size_t octets) {
    std::mt19937 alea(1794);
    std::ofstream out(chemin, std::ios::binary);
    out << "Nom;Baptême;Paroisse\n";
    for (long i = 1; static_cast<std::size_t>(out.tellp()) < octets; ++i)
        out << "Jean" << i << " Dupont;" << DateEcrite(alea) << ";Saint-Sulpice\n";
}

struct Mesure {
    double secondes;
    long picKo;
};

Mesure Lancer(const std::vector<std::string>& args) {
    const bench::Run run = bench::Once(args);
    if (run.exitStatus != 0) {
        std::fprintf(stderr, "%s: failed\n", args[1].c_str());
        std::exit(1);
    }
    return {run.seconds, run.peakRssKb};
}

Mesure Mediane(const std::vector<std::string>& args, int fois) {
    std::vector<Mesure> toutes;
    for (int i = 0; i < fois; ++i)
        toutes.push_back(Lancer(args));
    std::sort(toutes.begin(), toutes.end(),
              [](const Mesure& a, const Mesure& b) { return a.secondes < b.secondes; });
    long pic = 0;
    for (const Mesure& m : toutes)
        pic = std::max(pic, m.picKo);
    return {toutes[toutes.size() / 2].secondes, pic};
}

// One window opens `fichier`; the program ends once the list is shown, or `annulerMs` after
// the read began, once "Annuler" has ended it, printing the seconds that took.
int Fenetre(char* programme, const QString& fichier, int annulerMs) {
    TApplication application(programme);
    Application->Initialize();
    Registres fenetre;
    fenetre.resize(1200, 640);
    fenetre.show();
    QElapsedTimer annule;
    QObject::connect(&fenetre, &Registres::Lu, [&](bool montre) {
        if (annulerMs >= 0) {
            std::printf("%.3f\n", annule.elapsed() / 1000.0);
            std::fflush(stdout);
            QApplication::exit(montre ? 1 : 0);
            return;
        }
        fenetre.findChild<QTableView*>("Liste")->repaint();
        fenetre.repaint();
        QApplication::exit(montre && fenetre.Vue()->rowCount() > 0 ? 0 : 1);
    });
    fenetre.Ouvrir(fichier);
    if (annulerMs >= 0)
        QTimer::singleShot(annulerMs, [&] {
            annule.start();
            fenetre.findChild<QAction*>("actionAnnuler")->trigger();
        });
    return QApplication::exec();
}

double DureeAnnulation(const std::string& moi, const std::string& fichier, int ms) {
    const std::string sortie = fichier + ".annulation";
    const std::string commande =
        "'" + moi + "' --annuler '" + fichier + "' " + std::to_string(ms) + " > '" + sortie + "'";
    if (std::system(commande.c_str()) != 0)
        return -1;
    std::ifstream in(sortie);
    double s = -1;
    in >> s;
    return s;
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (argc >= 3 && std::string(argv[1]) == "--fenetre")
        return Fenetre(argv[0], QString::fromLocal8Bit(argv[2]), -1);
    if (argc >= 4 && std::string(argv[1]) == "--annuler")
        return Fenetre(argv[0], QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
    const bool seulementFichiers = argc >= 3 && std::string(argv[1]) == "--fichiers";
    const int fois = argc > 1 && !seulementFichiers ? std::max(1, std::atoi(argv[1])) : 3;
    const std::string convertisseur = argc > 2 && !seulementFichiers ? argv[2] : OVANTEL_CONVERT;
    const std::string moi = std::filesystem::canonical("/proc/self/exe");
    char modele[] = "/tmp/ovantel-registres-XXXXXX";
    const char* dossier = seulementFichiers ? argv[2] : mkdtemp(modele);
    if (!dossier) {
        std::perror("mkdtemp");
        return 1;
    }
    struct Fichier {
        const char* nom;
        std::string chemin;
        const char* commande;
    };
    const std::string d = dossier;
    const std::vector<Fichier> fichiers = {
        {"text 4 MB", d + "/petit.txt", "trouver"},
        {"text 40 MB", d + "/grand.txt", "trouver"},
        {"one line of 10 MB", d + "/ligne.txt", "trouver"},
        {"dense text 40 MB", d + "/dense.txt", "trouver"},
        {"GEDCOM 40 MB", d + "/grand.ged", "gedcom"},
        {"TEI 40 MB", d + "/grand.xml", "tei"},
        {"table 40 MB", d + "/grand.csv", "tableur"},
    };
    Texte(fichiers[0].chemin, 4'000'000, false);
    Texte(fichiers[1].chemin, 40'000'000, false);
    Texte(fichiers[2].chemin, 10'000'000, true);
    TexteDense(fichiers[3].chemin, 40'000'000);
    Gedcom(fichiers[4].chemin, 40'000'000);
    Tei(fichiers[5].chemin, 40'000'000);
    Tableau(fichiers[6].chemin, 40'000'000);
    if (seulementFichiers)
        return 0;
    std::printf("median of %d runs, peak memory the largest; the window from its start until "
                "the list is shown\n",
                fois);
    std::printf("%-20s %12s %12s %14s %12s\n", "", "window s", "window MB", "convert s",
                "convert MB");
    for (const Fichier& f : fichiers) {
        Lancer({convertisseur, f.commande, f.chemin}); // warms the page cache
        const Mesure fenetre = Mediane({moi, "--fenetre", f.chemin}, fois);
        const Mesure commande = Mediane({convertisseur, f.commande, f.chemin}, fois);
        std::printf("%-20s %12.2f %12.1f %14.2f %12.1f\n", f.nom, fenetre.secondes,
                    fenetre.picKo / 1024.0, commande.secondes, commande.picKo / 1024.0);
    }
    std::printf("\"Annuler\" pressed during a read, seconds until it has ended:\n");
    for (const Fichier& f : fichiers)
        for (int ms : {100, 400, 800})
            std::printf("%-20s after %3d ms: %6.3f\n", f.nom, ms,
                        DureeAnnulation(moi, f.chemin, ms));
    std::filesystem::remove_all(dossier);
}
