// Feeds ovantel-convert (built with the sanitizers) some 100,000 hostile lines and checks that it
// answers each with exactly one line of valid UTF-8, exits as documented, reports nothing on
// standard error, and answers every whole date exactly as a single call does. Then it gives
// `gedcom` and `gedcom --annoter` a few hostile files: mutated real files, cut files, random
// bytes, a line of 1 MB; and `trouver` and `annoter` hostile texts: binary, NUL bytes, a
// hundred thousand dates in one line.
//
//   fuzz_convert PROGRAM [SEED [LINES]]      a failure prints its seed, to be given back here
//   OVANTEL_FUZZ_SEED=SEED ctest -R fuzz     the same, through ctest

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "fuzz_inputs.h"

extern char** environ;

namespace {

using namespace std::chrono;

bool ValidUtf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80                 ? 0
                    : c >= 0xC2 && c <= 0xDF ? 1
                    : c >= 0xE0 && c <= 0xEF ? 2
                    : c >= 0xF0 && c <= 0xF4 ? 3
                                             : -1;
        if (extra < 0 || i + extra >= s.size())
            return false;
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

// What replays this run, printed with its first failure and at its end.
std::string replay;
int failures = 0;

void Fail(const std::string& what) {
    if (++failures == 1)
        std::cout << "replay with: " << replay << '\n';
    if (failures <= 10)
        std::cout << "FAIL " << what << std::endl;
}

const std::string kMesurer = "--mesurer";

struct Run {
    int status = -1; // the exit status, -1 for none (not started, or ended by a signal)
    std::string out, err;
    long memoire = 0; // peak resident memory, kB, when measured
};

// The peak memory the kernel reports for a child counts its parent's at the time it was
// started: so a child to be measured is started by a small copy of this program, which writes
// the peak of its own child after `--mesurer FILE`, and exits with its status.
int Mesurer(const char* fichier, char** argv) {
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[0], argv);
        _exit(127);
    }
    int wstatus = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &wstatus, 0, &usage) < 0)
        return 127;
    std::ofstream(fichier) << usage.ru_maxrss << '\n';
    return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
}

// Starts argv[0]; a machine short of processes or memory for a moment is given a few tries.
// The error, or 0.
int Start(pid_t& pid, std::vector<char*>& argv, const posix_spawn_file_actions_t& files) {
    int erreur = 0;
    for (int essai = 0; essai < 6; ++essai) {
        erreur = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
        if (erreur != EAGAIN && erreur != ENOMEM)
            break;
        std::this_thread::sleep_for(milliseconds(100 << essai));
    }
    return erreur;
}

// Runs `program args`, standard input from `input`; `mesure`: its peak memory too.
Run Spawn(const std::string& program, const std::vector<std::string>& args,
          const std::string& input, const std::string& dir, bool mesure = false) {
    const std::string out = dir + "/out", err = dir + "/err", pic = dir + "/pic";
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    for (const std::string* f : {&out, &err, &pic}) // none of a run before may pass for this one's
        std::filesystem::remove(*f);
    std::vector<char*> argv;
    if (mesure)
        for (const std::string* a : {&self, &kMesurer, &pic})
            argv.push_back(const_cast<char*>(a->c_str()));
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    Run run;
    pid_t pid;
    const int erreur = Start(pid, argv, files);
    posix_spawn_file_actions_destroy(&files);
    if (erreur != 0) {
        Fail("cannot start " + program + ": " + std::strerror(erreur));
        return run;
    }
    int wstatus = 0;
    while (waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(wstatus))
        Fail(program + " " + (args.empty() ? "" : args[0].substr(0, 40)) + ": ended by signal " +
             std::to_string(WTERMSIG(wstatus)));
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    if (mesure)
        std::ifstream(pic) >> run.memoire;
    run.out = Slurp(out);
    run.err = Slurp(err);
    return run;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size())
        lines.push_back(text.substr(start) + " (no newline)");
    return lines;
}

// The status a batch answer line stands for.
int StatusOf(const std::string& answer) {
    if (answer.starts_with("ovantel-convert : "))
        return 2;
    for (const char* caption :
         {"erreur: ", "Erreur de saisie: ", "Erreur de date: ", "Date limite: ", "Date invalide: ",
          "Date grégorienne invalide: ", "Lecture: "})
        if (answer.starts_with(caption))
            return 1;
    return 0;
}

// The copy without the lines the annotation adds.
std::string WithoutAdded(const std::string& copy) {
    std::string out;
    for (std::size_t i = 0; i < copy.size();) {
        std::size_t end = copy.find_first_of("\r\n", i);
        end = end == std::string::npos ? copy.size() : end + 1;
        if (end < copy.size() && (copy[end] == '\r' || copy[end] == '\n') &&
            copy[end] != copy[end - 1])
            ++end;
        const std::string_view line(copy.data() + i, end - i);
        if (line.find(" NOTE Date gr") == std::string_view::npos &&
            line.find(" PHRASE Date gr") == std::string_view::npos)
            out += line;
        i = end;
    }
    return out;
}

void CheckGedcom(const std::string& program, const std::string& dir, unsigned seed) {
    std::mt19937 random(seed);
    const std::string input = dir + "/in.ged", copy = dir + "/copie.ged", empty = dir + "/empty";
    int n = 0;
    for (const std::string& file : HostileGedcom(random)) {
        const std::string what = "gedcom file " + std::to_string(++n) + ": ";
        std::ofstream(input, std::ios::binary) << file;
        const Run list = Spawn(program, {"gedcom", input}, empty, dir);
        if (list.status < 0 || list.status > 2)
            Fail(what + "exit status " + std::to_string(list.status));
        if (list.status == 2 ? !list.err.starts_with("ovantel-convert : ") : !list.err.empty())
            Fail(what + "standard error: " + list.err.substr(0, 2000));
        if (!ValidUtf8(list.out))
            Fail(what + "listing not UTF-8");
        for (const std::string& line : Lines(list.out))
            if (std::count(line.begin(), line.end(), '\t') != 3)
                Fail(what + "not four fields: " + line.substr(0, 200));

        std::filesystem::remove(copy);
        const Run annotate = Spawn(program, {"gedcom", "--annoter", copy, input}, empty, dir);
        if (annotate.status != list.status)
            Fail(what + "annotated with status " + std::to_string(annotate.status) +
                 ", listed with " + std::to_string(list.status));
        if (annotate.status == 2 ? std::filesystem::exists(copy)
                                 : WithoutAdded(Slurp(copy)) != file)
            Fail(what + "the copy is not the input with lines added, or is left after an error");
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            if (entry.path().filename().string().starts_with(".ovantel"))
                Fail(what + "left behind " + entry.path().string());
    }
}

void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Hostile texts for `trouver` and `annoter`: no fault, nothing on standard error, one line of
// UTF-8 and four fields for each date found, and memory that does not grow with the text.
void CheckTexts(const std::string& program, const std::string& dir, std::mt19937& rng) {
    const std::vector<HostileText> textes = HostileTexts(rng);
    const std::string empty = dir + "/empty";
    std::ofstream{empty};
    long memoireRegistre = 0;
    // The sanitizer's quarantine of freed memory would hide what the program itself keeps.
    const char* options = std::getenv("ASAN_OPTIONS");
    setenv(
        "ASAN_OPTIONS",
        ((options ? std::string(options) + ":" : std::string()) + "quarantine_size_mb=4").c_str(),
        1);
    for (const HostileText& t : textes) {
        const std::string path = dir + "/" + t.nom;
        Write(path, t.octets);
        for (const char* commande : {"trouver", "annoter"}) {
            if (std::string_view(commande) == "annoter" && !t.annoter)
                continue;
            const Run run = Spawn(program, {commande, path}, empty, dir, true);
            const std::string what = std::string(commande) + " " + t.nom + ": ";
            if (!t.texte) { // refused whole, before anything is written
                if (run.status != 2 || !run.out.empty() ||
                    run.err.find("ce n'est pas un texte : il contient des octets nuls") ==
                        std::string::npos)
                    Fail(what + "not refused: exit status " + std::to_string(run.status));
                continue;
            }
            if (run.status != 0 && run.status != 1)
                Fail(what + "exit status " + std::to_string(run.status));
            if (!run.err.empty())
                Fail(what + "standard error: " + run.err.substr(0, 500));
            if (std::string_view(commande) == "annoter") {
                if (run.out.size() < t.octets.size())
                    Fail(what + "shorter than the text");
                continue;
            }
            const std::vector<std::string> lines = Lines(run.out);
            for (const std::string& line : lines)
                if (!ValidUtf8(line) || std::ranges::count(line, '\t') != 3) {
                    Fail(what + "line [" + line.substr(0, 200) + "]");
                    break;
                }
            if (t.dates >= 0 && static_cast<long>(lines.size()) != t.dates)
                Fail(what + std::to_string(lines.size()) + " dates found, not " +
                     std::to_string(t.dates));
            if (std::string_view(t.nom) == "register")
                memoireRegistre = run.memoire;
            // Four times the bytes of the register, all in one line: the same memory, give or
            // take a few blocks (2 MB); one that kept every date found would need 9 MB more.
            if (t.dates == 100000 && run.memoire > memoireRegistre + 6 * 1024)
                Fail(what + std::to_string(run.memoire) + " kB, against " +
                     std::to_string(memoireRegistre) + " kB for a text of 256 kB");
        }
    }
}

// The batch of hostile lines: one answer of UTF-8 to each, the exit status the answers call for,
// and each whole date's answer, in the batch and as a single call.
void CheckBatch(const std::string& program, const std::string& dir, unsigned seed, int count) {
    const std::string input = dir + "/in";
    const auto [lines, whole] = HostileBatch(seed, count);
    {
        std::ofstream in(input, std::ios::binary);
        for (const std::string& line : lines)
            in << line << '\n';
        if (!in.flush())
            throw std::runtime_error("cannot write " + input);
    }

    const Run batch = Spawn(program, {}, input, dir);
    const std::vector<std::string> answers = Lines(batch.out);
    if (!batch.err.empty())
        Fail("standard error: " + batch.err.substr(0, 2000));
    if (answers.size() != lines.size())
        Fail(std::to_string(answers.size()) + " answers to " + std::to_string(lines.size()) +
             " lines");
    int worst = 0;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (!ValidUtf8(answers[i]))
            Fail("answer " + std::to_string(i + 1) + " is not UTF-8");
        worst = std::max(worst, StatusOf(answers[i]));
    }
    if (batch.status != worst)
        Fail("exit status " + std::to_string(batch.status) + ", answers say " +
             std::to_string(worst));

    for (const auto& [i, answer] : whole)
        if (i < answers.size() && answers[i] != answer)
            Fail("line " + std::to_string(i + 1) + " [" + lines[i] + "]: [" + answers[i] +
                 "], not [" + answer + "]");

    // A sample of the whole dates, each as a single call.
    const std::string empty = dir + "/empty";
    std::ofstream{empty};
    for (std::size_t k = 0; k < whole.size() && k < 30 && whole[k].first < answers.size(); ++k) {
        const std::size_t i = whole[k].first;
        const Run single = Spawn(program, {lines[i]}, empty, dir);
        const std::string said = single.status == 0 ? single.out : single.err;
        if (said != answers[i] + '\n' || single.status != StatusOf(answers[i]))
            Fail("line " + std::to_string(i + 1) + " [" + lines[i] + "]: batch [" + answers[i] +
                 "], single call [" + said + "]");
    }
}

// The seed: the command line's, else OVANTEL_FUZZ_SEED's, else a new one.
unsigned SeedOf(int argc, char** argv) {
    const char* env = std::getenv("OVANTEL_FUZZ_SEED");
    if (argc > 2)
        return static_cast<unsigned>(std::stoul(argv[2]));
    if (env && *env)
        return static_cast<unsigned>(std::stoul(env));
    return std::random_device{}();
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 3 && argv[1] == kMesurer)
        return Mesurer(argv[2], argv + 3);
    if (argc < 2) {
        std::cerr << "usage: fuzz_convert PROGRAM [SEED [LINES]]\n";
        return 2;
    }
    const std::string program = argv[1];
    const unsigned seed = SeedOf(argc, argv);
    const int count = argc > 3 ? std::stoi(argv[3]) : 100000;
    replay = "fuzz_convert PROGRAM " + std::to_string(seed) + " " + std::to_string(count);
    if (count == 100000)
        replay += ", or OVANTEL_FUZZ_SEED=" + std::to_string(seed) + " ctest -R fuzz_convert";
    std::cout << "seed " << seed << ", " << count << " lines" << std::endl;

    // A folder of this run's own: nothing in it is shared with another run.
    std::string dir = (std::filesystem::temp_directory_path() / "fuzz_convert.XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        std::cout << "cannot make " << dir << ": " << std::strerror(errno) << '\n';
        return 2;
    }
    try {
        CheckBatch(program, dir, seed, count);
        CheckGedcom(program, dir, seed);
        std::mt19937 rng(seed);
        CheckTexts(program, dir, rng);
    } catch (const std::exception& e) {
        Fail(std::string("stopped: ") + e.what());
    }
    std::error_code error;
    std::filesystem::remove_all(dir, error);
    if (failures)
        std::cout << failures << " failures; replay with: " << replay << std::endl;
    return failures ? 1 : 0;
}
