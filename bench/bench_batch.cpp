// ovantel-convert as a batch process, against a floor that only reads each line and writes a
// fixed answer: time per line and peak resident memory, on every day of the calendar both ways
// (9,696 lines) and on a million lines of the same days over and over. An empty input shows
// what starting and ending the process costs, which weighs on the short input.
//   build/bench/bench_batch [RUNS [CONVERTER]]
// CONVERTER defaults to the ovantel-convert of this build.
//   build/bench/bench_batch instructions [CONVERTER]
// counts instead, under valgrind's callgrind, the instructions of a line never seen before: every
// day both ways less an empty input, over the 9,696 lines. The goal is 600 at most.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "calendar_days.h"
#include "date/tables.h"
#include "text/text.h"

using namespace calendar;

extern char** environ;

namespace {

template <typename Date>
std::string Line(const char* calendar, const Date& d, const Liste (&items)[3]) {
    const Rangs r = RangsDe(d); // the items that show the day's values
    return std::string(calendar) + ' ' + Cp1252ToUtf8(items[0][r.jour]) + ' ' +
           Cp1252ToUtf8(items[1][r.mois]) + ' ' + Cp1252ToUtf8(items[2][r.an]);
}

// Every day of the calendar as a "rep" line, then every day as a "greg" line.
std::vector<std::string> EveryDayBothWays() {
    using namespace std::chrono;
    const Liste rep[3] = {items::JourRep, items::MoisRep, items::AnRep};
    const Liste greg[3] = {items::JourGreg, items::MoisGreg, items::AnGreg};
    std::vector<std::string> lines, gregLines;
    for (sys_days day = histoire::kPremierJour; day <= histoire::kDernierJour; day += days{1}) {
        lines.push_back(Line("rep", histoire::RepOf(day), rep));
        gregLines.push_back(Line("greg", histoire::GregOf(day), greg));
    }
    lines.insert(lines.end(), gregLines.begin(), gregLines.end());
    return lines;
}

// `count` lines, going round `lines` as often as needed.
void WriteInput(const std::string& path, const std::vector<std::string>& lines, long count) {
    std::ofstream out(path, std::ios::binary);
    for (long i = 0; i < count; ++i)
        out << lines[static_cast<std::size_t>(i) % lines.size()] << '\n';
    if (!out.flush()) {
        std::perror(path.c_str());
        std::exit(1);
    }
}

struct Run {
    double seconds; // from start to exit
    long peakRssKb; // of the whole process
    long linesOut;  // read from its standard output, a pipe
    int exitStatus;
};

Run Once(const std::string& program, const std::string& input) {
    int out[2];
    if (pipe(out) != 0)
        std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0) {
        std::perror(program.c_str());
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    long lines = 0;
    char buffer[1 << 16];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        lines += std::count(buffer, buffer + n, '\n');
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    return {std::chrono::duration<double>(end - start).count(), usage.ru_maxrss, lines,
            WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

struct Figures {
    double seconds;
    long peakRssKb;
};

Figures Median(std::vector<Run> runs) {
    std::sort(runs.begin(), runs.end(),
              [](const Run& a, const Run& b) { return a.seconds < b.seconds; });
    long peak = 0;
    for (const Run& r : runs)
        peak = std::max(peak, r.peakRssKb);
    return {runs[runs.size() / 2].seconds, peak};
}

struct Input {
    long lines;
    std::string path;
};

struct Program {
    const char* name;
    std::string path;
};

// The instructions callgrind counts for `program` reading `input`; -1 when it cannot count them.
long long Instructions(const std::string& program, const std::string& input) {
    int err[2];
    if (pipe(err) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, err[0]);
    std::string valgrind = "valgrind", tool = "--tool=callgrind",
                out = "--callgrind-out-file=/dev/null";
    char* argv[] = {valgrind.data(), tool.data(), out.data(), const_cast<char*>(program.c_str()),
                    nullptr};
    pid_t pid;
    const bool started = posix_spawnp(&pid, "valgrind", &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(err[1]);
    std::string said;
    char buffer[4096];
    for (ssize_t n; (n = read(err[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(n));
    close(err[0]);
    if (!started || waitpid(pid, nullptr, 0) != pid)
        return -1;
    const std::size_t at = said.find("refs:");
    if (at == std::string::npos)
        return -1;
    long long count = 0;
    for (std::size_t i = at + 5; i < said.size() && said[i] != '\n'; ++i)
        if (said[i] >= '0' && said[i] <= '9')
            count = count * 10 + (said[i] - '0');
    return count;
}

int CountInstructions(const std::vector<Program>& programs, const std::string& empty,
                      const std::string& days, long lines) {
    std::printf("instructions per line never seen before (every day both ways less an empty "
                "input, over %ld lines); goal for ovantel: 600 at most\n",
                lines);
    for (const Program& program : programs) {
        const long long none = Instructions(program.path, empty);
        const long long all = Instructions(program.path, days);
        if (none < 0 || all < 0) {
            std::fprintf(stderr, "%s: callgrind gave no count\n", program.path.c_str());
            return 1;
        }
        std::printf("%-8s %lld\n", program.name, (all - none) / lines);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const bool count = argc > 1 && std::string_view(argv[1]) == "instructions";
    const int runs = argc > 1 && !count ? std::max(1, std::atoi(argv[1])) : 5;
    const std::vector<Program> programs = {{"floor", BATCH_FLOOR},
                                           {"ovantel", argc > 2 ? argv[2] : OVANTEL_CONVERT}};

    char dir[] = "/tmp/ovantel-batch-XXXXXX";
    if (!mkdtemp(dir)) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::vector<std::string> days = EveryDayBothWays();
    const std::vector<Input> inputs = {{0, dir + std::string("/empty")},
                                       {static_cast<long>(days.size()), dir + std::string("/days")},
                                       {1'000'000, dir + std::string("/million")}};
    for (const Input& input : inputs)
        WriteInput(input.path, days, input.lines);
    if (count) {
        const int status =
            CountInstructions(programs, inputs[0].path, inputs[1].path, inputs[1].lines);
        for (const Input& input : inputs)
            std::remove(input.path.c_str());
        rmdir(dir);
        return status;
    }

    for (const Program& program : programs)
        Once(program.path, inputs[1].path); // warms the page cache
    // Interleaved, so that a slower moment of the machine weighs on both programs alike.
    std::vector<std::vector<Run>> results(inputs.size() * programs.size());
    for (int i = 0; i < runs; ++i)
        for (std::size_t in = 0; in < inputs.size(); ++in)
            for (std::size_t p = 0; p < programs.size(); ++p) {
                const Run run = Once(programs[p].path, inputs[in].path);
                if (run.linesOut != inputs[in].lines || run.exitStatus != 0) {
                    std::fprintf(stderr, "%s on %ld lines: %ld lines out, exit status %d\n",
                                 programs[p].path.c_str(), inputs[in].lines, run.linesOut,
                                 run.exitStatus);
                    return 1;
                }
                results[in * programs.size() + p].push_back(run);
            }

    std::printf("converter: %s, median of %d runs, peak memory the largest\n",
                programs[1].path.c_str(), runs);
    std::printf("%9s %-8s %10s %12s %12s\n", "lines", "program", "total s", "ns per line",
                "peak rss MB");
    for (std::size_t in = 0; in < inputs.size(); ++in) {
        std::vector<double> perLine;
        for (std::size_t p = 0; p < programs.size(); ++p) {
            const Figures f = Median(results[in * programs.size() + p]);
            perLine.push_back(f.seconds * 1e9 / static_cast<double>(inputs[in].lines));
            const std::string ns =
                inputs[in].lines > 0 ? std::to_string(std::lround(perLine.back())) : "-";
            std::printf("%9ld %-8s %10.4f %12s %12.1f\n", inputs[in].lines, programs[p].name,
                        f.seconds, ns.c_str(), f.peakRssKb / 1024.0);
        }
        if (inputs[in].lines > 0)
            std::printf("%9ld ovantel against the floor: x%.2f per line\n", inputs[in].lines,
                        perLine[1] / perLine[0]);
    }
    for (const Input& input : inputs)
        std::remove(input.path.c_str());
    rmdir(dir);
}
