#pragma once

// A program run as a process, its standard output thrown away: seconds and peak resident
// memory, for the benchmarks that time the command line.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

struct Run {
    double seconds;
    long peakRssKb;
    int exitStatus;
};

inline Run Once(const std::vector<std::string>& args) {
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

// The median of `runs` runs and the largest peak, on one line; the median run.
inline Run Measure(const char* what, const std::vector<std::string>& args, int runs) {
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
    return {all[all.size() / 2].seconds, peak, 0};
}

} // namespace bench
