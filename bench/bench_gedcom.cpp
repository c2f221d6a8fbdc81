// `ovantel-convert gedcom` as a process on a generated GEDCOM file of some 40 MB (about a million
// and a half lines, one French date in every record, every day of the calendar in turn): seconds
// and peak resident memory of the listing and of the annotated copy, and of a listing of a
// million lines.
//   build/bench/bench_gedcom [RUNS [CONVERTER]]
// CONVERTER defaults to the ovantel-convert of this build.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "calendar_days.h"
#include "process_run.h"
#include "records/format.h"

using namespace calendar;

namespace {

// One person's record, born on a French day; about 160 bytes in 7 lines.
void Person(std::ofstream& out, long i, const DateRep& d) {
    out << "0 @I" << i << "@ INDI\n1 NAME Jean" << i << " /Dupont/\n1 SEX M\n1 BIRT\n"
        << "2 DATE @#DFRENCH R@ " << d.jour << ' ' << gedcom::kMoisRep[d.mois - 1] << ' ' << d.an
        << "\n2 PLAC Paris, Seine, France\n1 NOTE Né sous la République.\n";
}

// A file of `bytes` or just over; its number of lines.
long WriteFile(const std::string& path, std::size_t bytes) {
    using namespace std::chrono;
    std::ofstream out(path, std::ios::binary);
    out << "0 HEAD\n1 GEDC\n2 VERS 5.5.1\n1 CHAR UTF-8\n";
    long lines = 4, i = 0;
    sys_days day = histoire::kPremierJour;
    while (static_cast<std::size_t>(out.tellp()) < bytes) {
        Person(out, ++i, histoire::RepOf(day));
        lines += 7;
        day = day == histoire::kDernierJour ? histoire::kPremierJour : day + days{1};
    }
    out << "0 TRLR\n";
    if (!out.flush()) {
        std::perror(path.c_str());
        std::exit(1);
    }
    return lines + 1;
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const std::string convert = argc > 2 ? argv[2] : OVANTEL_CONVERT;
    char dir[] = "/tmp/ovantel-gedcom-XXXXXX";
    if (!mkdtemp(dir)) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string big = dir + std::string("/grand.ged");
    const std::string million = dir + std::string("/million.ged");
    const std::string copy = dir + std::string("/copie.ged");
    const long bigLines = WriteFile(big, 40'000'000);
    const long millionLines = WriteFile(million, 40'000'000L * 1'000'000 / bigLines);
    bench::Once({convert, "gedcom", big}); // warms the page cache

    std::printf("converter: %s, median of %d runs, peak memory the largest\n", convert.c_str(),
                runs);
    std::printf("%s: %.1f MB, %ld lines; %s: %ld lines\n", big.c_str(),
                std::filesystem::file_size(big) / 1e6, bigLines, million.c_str(), millionLines);
    std::printf("%-28s %10s %12s\n", "", "seconds", "peak rss MB");
    bench::Measure("list, 40 MB", {convert, "gedcom", big}, runs);
    bench::Measure("annotate, 40 MB", {convert, "gedcom", "--annoter", copy, big}, runs);
    bench::Measure("list, a million lines", {convert, "gedcom", million}, runs);
    std::filesystem::remove_all(dir);
}
