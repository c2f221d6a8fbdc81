// `ovantel-convert gedcom` as a process on a generated GEDCOM file of some 40 MB (about a million
// and a half lines, one French date in every record, every day of the calendar in turn): seconds
// and peak resident memory of the listing and of the annotated copy, and of a listing of a
// million lines.
//   build/bench/bench_gedcom [RUNS [CONVERTER]]
// CONVERTER defaults to the ovantel-convert of this build.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "calendar_days.h"
#include "records/format.h"

using namespace calendar;

extern char** environ;

namespace {

// One person's record, born on a French day; about 160 bytes in 7 lines.
void Person(std::ofstream& out, long i, const DateRep& d) {
    out << "0 @I" << i << "@ INDI\n1 NAME Jean" << i << " /Dupont/\n1 SEX M\n1 BIRT\n"
        << "2 DATE @#DFRENCH R@ " << d.jour + 1 << ' ' << gedcom::kMoisRep[d.mois] << ' '
        << d.an + 1 << "\n2 PLAC Paris, Seine, France\n1 NOTE Né sous la République.\n";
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

struct Run {
    double seconds;
    long peakRssKb;
    int exitStatus;
};

Run Once(const std::vector<std::string>& args) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::perror(argv[0]);
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    return {std::chrono::duration<double>(end - start).count(), usage.ru_maxrss,
            WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

void Measure(const char* what, const std::vector<std::string>& args, int runs) {
    std::vector<Run> all;
    for (int i = 0; i < runs; ++i) {
        all.push_back(Once(args));
        if (all.back().exitStatus != 0) {
            std::fprintf(stderr, "%s: exit status %d\n", what, all.back().exitStatus);
            std::exit(1);
        }
    }
    std::sort(all.begin(), all.end(),
              [](const Run& a, const Run& b) { return a.seconds < b.seconds; });
    long peak = 0;
    for (const Run& r : all)
        peak = std::max(peak, r.peakRssKb);
    std::printf("%-28s %10.3f %12.1f\n", what, all[all.size() / 2].seconds, peak / 1024.0);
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
    Once({convert, "gedcom", big}); // warms the page cache

    std::printf("converter: %s, median of %d runs, peak memory the largest\n", convert.c_str(),
                runs);
    std::printf("%s: %.1f MB, %ld lines; %s: %ld lines\n", big.c_str(),
                std::filesystem::file_size(big) / 1e6, bigLines, million.c_str(), millionLines);
    std::printf("%-28s %10s %12s\n", "", "seconds", "peak rss MB");
    Measure("list, 40 MB", {convert, "gedcom", big}, runs);
    Measure("annotate, 40 MB", {convert, "gedcom", "--annoter", copy, big}, runs);
    Measure("list, a million lines", {convert, "gedcom", million}, runs);
    std::filesystem::remove_all(dir);
}
