// `ovantel-convert tei` and `tableur` as processes: a generated TEI play of some 100 MB (speeches
// and stage directions, a Republican date in a <date> every ten speeches and an untagged one
// every twenty-five, every day of the calendar in turn), listed and annotated, and a table of a
// million rows of register entries: seconds, megabytes a second and peak resident memory.
//   build/bench/bench_tei [RUNS [CONVERTER]]
// CONVERTER defaults to the ovantel-convert of this build.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "calendar_days.h"
#include "date/tables.h"
#include "process_run.h"
#include "text/text.h"

using namespace calendar;

namespace {

// "26 messidor an 2"
std::string Date(const DateRep& d) {
    std::string mois = Cp1252ToUtf8(items::MoisRep[d.mois - 1]);
    mois[0] = static_cast<char>(mois[0] - 'A' + 'a');
    if (d.mois == 13)
        return std::to_string(d.jour) + "e jour complémentaire an " + std::to_string(d.an);
    return std::to_string(d.jour) + ' ' + mois + " an " + std::to_string(d.an);
}

// The next day of the calendar, from its first again after its last.
DateRep Suivant(std::chrono::sys_days& jour) {
    using namespace std::chrono;
    jour = jour == histoire::kDernierJour ? histoire::kPremierJour : jour + days{1};
    return histoire::RepOf(jour);
}

void Verifier(std::ofstream& out, const std::string& path) {
    if (!out.flush()) {
        std::perror(path.c_str());
        std::exit(1);
    }
}

void WriteTei(const std::string& path, std::size_t bytes) {
    std::ofstream out(path, std::ios::binary);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TEI "
           "xmlns=\"http://www.tei-c.org/ns/1.0\">\n"
        << "  <teiHeader>\n    <fileDesc><titleStmt><title>Pièce</title></titleStmt></fileDesc>\n"
        << "    <profileDesc>\n    </profileDesc>\n  </teiHeader>\n  <text>\n    <body>\n";
    std::chrono::sys_days jour = histoire::kPremierJour;
    for (long i = 1; static_cast<std::size_t>(out.tellp()) < bytes; ++i) {
        out << "      <sp who=\"#p" << i % 7 << "\"><speaker>PERSONNAGE " << i % 7
            << "</speaker>\n        <l n=\"" << i
            << "\">Je vous le dis, madame, il faut que l'on s'en aille avant ce soir,</l>\n"
            << "        <l>Et que le peuple entier sache ce que nous avons fait pour lui.</l>\n"
            << "        <stage>Il sort, puis revient.</stage>\n";
        if (i % 10 == 0)
            out << "        <p>Fait à Paris, le <date>" << Date(Suivant(jour)) << "</date>.</p>\n";
        if (i % 25 == 0)
            out << "        <p>Arrêté du " << Date(Suivant(jour)) << ".</p>\n";
        out << "      </sp>\n";
    }
    out << "    </body>\n  </text>\n</TEI>\n";
    Verifier(out, path);
}

void WriteTable(const std::string& path, long rows) {
    std::ofstream out(path, std::ios::binary);
    out << "Acte;Nom;Date;Lieu\r\n";
    std::chrono::sys_days jour = histoire::kPremierJour;
    for (long i = 0; i < rows; ++i)
        out << i << ";Jean Dupont " << i % 500 << ';' << Date(Suivant(jour)) << ";\"Paris, section "
            << i % 48 << "\"\r\n";
    Verifier(out, path);
}

void Debit(const char* what, const bench::Run& run, const std::string& path) {
    std::printf("%-28s %10.1f MB/s\n", what, std::filesystem::file_size(path) / 1e6 / run.seconds);
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const std::string convert = argc > 2 ? argv[2] : OVANTEL_CONVERT;
    char dir[] = "/tmp/ovantel-tei-XXXXXX";
    if (!mkdtemp(dir)) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string play = dir + std::string("/piece.xml");
    const std::string copy = dir + std::string("/copie.xml");
    const std::string table = dir + std::string("/registre.csv");
    WriteTei(play, 100'000'000);
    WriteTable(table, 1'000'000);
    bench::Once({convert, "tei", play}); // warms the page cache

    std::printf("converter: %s, median of %d runs, peak memory the largest\n", convert.c_str(),
                runs);
    std::printf("%s: %.1f MB; %s: a million rows, %.1f MB\n", play.c_str(),
                std::filesystem::file_size(play) / 1e6, table.c_str(),
                std::filesystem::file_size(table) / 1e6);
    std::printf("%-28s %10s %12s\n", "", "seconds", "peak rss MB");
    const auto liste = bench::Measure("tei, 100 MB", {convert, "tei", play}, runs);
    const auto copie =
        bench::Measure("tei --annoter, 100 MB", {convert, "tei", "--annoter", copy, play}, runs);
    bench::Measure("tableur, a million rows", {convert, "tableur", table}, runs);
    Debit("tei", liste, play);
    Debit("tei --annoter", copie, play);
    std::filesystem::remove_all(dir);
}
