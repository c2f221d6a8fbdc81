// Start-up to the main window shown, and resident memory then, for the program, for a bare Qt
// window (the floor) and for a window holding one label (what drawing any text adds), on the
// platform the environment selects (QT_QPA_PLATFORM, DISPLAY).
//   build/bench/bench_startup [RUNS]

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double ms;
    long rssKb;
    long anonKb;
};

// Starts `program` and waits for its "shown" line.
Run Once(const std::string& program) {
    int out[2];
    if (pipe(out) != 0)
        std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0) {
        std::perror(program.c_str());
        std::exit(1);
    }
    close(out[1]);
    std::string line;
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n')
        line += c;
    const auto shown = std::chrono::steady_clock::now();
    close(out[0]);
    waitpid(pid, nullptr, 0);
    posix_spawn_file_actions_destroy(&actions);
    long rss = -1, anon = -1;
    std::sscanf(line.c_str(), "shown rss_kb=%ld anon_kb=%ld", &rss, &anon);
    return {std::chrono::duration<double, std::milli>(shown - start).count(), rss, anon};
}

Run Median(const std::vector<Run>& runs) {
    std::vector<double> ms;
    std::vector<long> rss, anon;
    for (const Run& r : runs) {
        ms.push_back(r.ms);
        rss.push_back(r.rssKb);
        anon.push_back(r.anonKb);
    }
    std::sort(ms.begin(), ms.end());
    std::sort(rss.begin(), rss.end());
    std::sort(anon.begin(), anon.end());
    const std::size_t mid = runs.size() / 2;
    return {ms[mid], rss[mid], anon[mid]};
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 21;
    const std::string dir = [&] {
        std::string self = argv[0];
        return self.substr(0, self.rfind('/') + 1);
    }();
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("platform: %s, median of %d runs\n", platform ? platform : "default", runs);
    for (const char* program : {"bare_startup", "label_startup", "ovantel_startup"})
        Once(dir + program); // warms the page cache
    // Interleaved, so that a slower moment of the machine weighs on all three alike.
    std::vector<Run> floorRuns, labelRuns, ovantelRuns;
    for (int i = 0; i < runs; ++i) {
        floorRuns.push_back(Once(dir + "bare_startup"));
        labelRuns.push_back(Once(dir + "label_startup"));
        ovantelRuns.push_back(Once(dir + "ovantel_startup"));
    }
    const Run floor = Median(floorRuns), label = Median(labelRuns), ovantel = Median(ovantelRuns);
    std::printf("%-10s %10s %10s %12s\n", "", "shown ms", "rss MB", "private MB");
    for (const auto& [name, r] : {std::pair{"bare", floor}, {"label", label}, {"ovantel", ovantel}})
        std::printf("%-10s %10.1f %10.1f %12.1f\n", name, r.ms, r.rssKb / 1024.0,
                    r.anonKb / 1024.0);
    std::printf("ovantel against the bare window: time x%.2f, rss +%.1f MB, private +%.1f MB\n",
                ovantel.ms / floor.ms, (ovantel.rssKb - floor.rssKb) / 1024.0,
                (ovantel.anonKb - floor.anonKb) / 1024.0);
}
