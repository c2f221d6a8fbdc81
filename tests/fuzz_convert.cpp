// Feeds ovantel-convert (built with the sanitizers) some 100,000 hostile lines and checks that it
// answers each with exactly one line of valid UTF-8, exits as documented, reports nothing on
// standard error, and answers every whole date exactly as a single call does. Then it gives
// `gedcom` and `gedcom --annoter` a few hostile files: mutated real files, cut files, random
// bytes, a line of 1 MB; and `trouver` and `annoter` hostile texts: binary, NUL bytes, a
// hundred thousand dates in one line.
//
//   fuzz_convert PROGRAM [SEED [LINES]]      a failure prints its seed, to be given back here

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "calendar_days.h"

using namespace calendar;

extern char** environ;

namespace {

using namespace std::chrono;

constexpr const char* kMoisRep[] = {
    "Vendémiaire", "Brumaire", "Frimaire", "Nivôse",    "Pluviôse",  "Ventôse",       "Germinal",
    "Floréal",     "Prairial", "Messidor", "Thermidor", "Fructidor", "Complémentaire"};
constexpr const char* kMoisGreg[] = {"Janvier",   "Février", "Mars",     "Avril",
                                     "Mai",       "Juin",    "Juillet",  "Août",
                                     "Septembre", "Octobre", "Novembre", "Décembre"};
constexpr const char* kAns[] = {"I",    "II", "III", "IV", "V",   "VI",   "VII",
                                "VIII", "IX", "X",   "XI", "XII", "XIII", "XIV"};

// One day of the period, written both ways ("26 Messidor II", "14 Juillet 1794").
struct Day {
    std::string rep, greg;
    std::string repMonth, gregMonth;
};

Day DayAt(sys_days day) {
    const DateRep r = histoire::RepOf(day);
    const DateGreg g = histoire::GregOf(day);
    Day d;
    d.repMonth = kMoisRep[r.mois - 1];
    d.gregMonth = kMoisGreg[g.mois - 1];
    d.rep = std::to_string(r.jour) + " " + d.repMonth + " " + kAns[r.an - 1];
    d.greg = std::to_string(g.jour) + " " + d.gregMonth + " " + std::to_string(g.an);
    return d;
}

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

class Generator {
public:
    explicit Generator(unsigned seed) : rng_(seed) {}

    // A hostile line, without its newline. For a line that names a whole date, `answer` is what
    // it converts to.
    std::string Line(std::string& answer) {
        answer.clear();
        switch (Int(0, 11)) {
        case 0:
        case 1:
            return RandomBytes(Int(0, 120));
        case 2:
        case 3:
        case 4:
            return WholeDate(answer);
        case 5: {
            std::string ignored;
            return Mutated(WholeDate(ignored));
        }
        case 6: // a few longer than the 64 kB the batch reads at a time
            return Pick({"rep ", "greg ", "", "r 1 "}) +
                   std::string(Int(0, 49) ? Int(1000, 8000) : Int(60000, 70000), 'x') +
                   Pick({" I", " 1794", ""});
        case 7:
            return ManyWords();
        case 8:
            return Pick({"rep", "greg", "\x1b[2J", "\xef\xbb\xbf", "-f", "--format", "\r"}) + " " +
                   Pick({"1", "99999999999999999999999999", "-1", "0", "\t", "\x7f"}) + " " +
                   Pick({"mess", "juil", "\xc3", "\xe2\x80\xae", "e\xcc\x81", "\xcc\x81"}) + " " +
                   Pick({"II", "1794", "XIV", "\xff\xfe", ""});
        case 9:
            return Pick({"lire ", "LIRE ", "l "}) + RandomWords();
        default:
            return RandomWords();
        }
    }

private:
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    std::string Pick(std::initializer_list<const char*> choices) {
        return *(choices.begin() + Int(0, static_cast<int>(choices.size()) - 1));
    }

    std::string RandomBytes(int n) {
        std::string s;
        for (int i = 0; i < n; ++i) {
            char c = static_cast<char>(Int(0, 255));
            s += c == '\n' ? '\0' : c;
        }
        return s;
    }

    std::string RandomWords() {
        std::string s;
        for (int n = Int(0, 8); n > 0; --n)
            s += RandomBytes(Int(0, 12)) + Pick({" ", "  ", "\t", " \r "});
        return s;
    }

    std::string ManyWords() {
        std::string s = Pick({"", "rep ", "greg ", "lire "});
        for (int n = Int(0, 9) ? Int(5, 2000) : Int(5, 20000); n > 0; --n)
            s += "a ";
        return s;
    }

    // A month name as a user may type it: cut to four letters, in any case, accents dropped or
    // decomposed.
    std::string Month(std::string name) {
        if (Int(0, 2) == 0) {
            const std::size_t cut = name.find_first_of("\xc3") < 4 ? 5 : 4; // an accent is 2 bytes
            name = name.substr(0, std::min(name.size(), cut));
        }
        std::string out;
        for (std::size_t i = 0; i < name.size(); ++i) {
            if (name[i] == '\xc3' && i + 1 < name.size()) {
                const char* plain = name[i + 1] == '\xa9'   ? "e"
                                    : name[i + 1] == '\xb4' ? "o"
                                    : name[i + 1] == '\xbb' ? "u"
                                                            : nullptr;
                const char* mark = name[i + 1] == '\xa9' ? "\xcc\x81" : "\xcc\x82";
                if (plain && Int(0, 2) > 0) {
                    out += plain;
                    if (Int(0, 1))
                        out += mark;
                    ++i;
                    continue;
                }
            }
            const char c = name[i];
            out += Int(0, 3) == 0 && c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
        }
        return out;
    }

    std::string Space() { return Pick({" ", "  ", "\t", " \t "}); }

    std::string WholeDate(std::string& answer) {
        const int period = (histoire::kDernierJour - histoire::kPremierJour).count() + 1;
        const Day d = DayAt(histoire::kPremierJour + days(Int(0, period - 1)));
        const bool rep = Int(0, 1) == 0;
        const std::string& date = rep ? d.rep : d.greg;
        answer = rep ? d.greg : d.rep;
        const std::string day = date.substr(0, date.find(' '));
        const std::string year = date.substr(date.rfind(' ') + 1);
        const std::string calendar =
            rep ? Pick({"rep", "r", "REP", "Rép"}) : Pick({"greg", "g", "Greg"});
        return Pick({"", " ", "\t"}) + calendar + Space() + day + Space() +
               Month(rep ? d.repMonth : d.gregMonth) + Space() + year + Pick({"", " ", "\r"});
    }

    std::string Mutated(std::string line) {
        const char byte = static_cast<char>(Int(0, 255));
        line[static_cast<std::size_t>(Int(0, static_cast<int>(line.size()) - 1))] =
            byte == '\n' ? '\0' : byte;
        return line;
    }

    std::mt19937 rng_;
};

const std::string kMesurer = "--mesurer";

struct Run {
    int status = -1; // the exit status, -1 for none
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

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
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
    std::filesystem::remove(pic);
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
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) == 0) {
        int wstatus;
        waitpid(pid, &wstatus, 0);
        run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
        if (mesure)
            std::ifstream(pic) >> run.memoire;
    }
    posix_spawn_file_actions_destroy(&files);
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

int failures = 0;

void Fail(const std::string& what) {
    if (++failures <= 10)
        std::cout << "FAIL " << what << '\n';
}

// The reference GEDCOM files beside the project, if they are there, and a small one of our own.
std::vector<std::string> GedcomFiles() {
    std::vector<std::string> files = {
        "0 HEAD\r\n1 GEDC\r\n2 VERS 5.5.1\r\n1 CHAR ANSEL\r\n0 @I1@ INDI\r\n1 NAME "
        "\xE2"
        "Elise /Vig\xE2"
        "ee/\r\n1 BIRT\r\n2 DATE ABT @#DFRENCH R@ 26 MESS 2\r\n1 DEAT\r\n2 DATE BET "
        "@#DFRENCH R@ 1 VEND 2 AND 1 JAN 1794\r\n1 NOTE a\r\n2 CONC b\r\n2 CONT c\r\n1 "
        "BURI\r\n2 DATE @#DFRENCH R@ THER\r\n3 CONC  2\r\n0 TRLR\r\n"};
    const std::filesystem::path shared = std::filesystem::path(OVANTEL_SHARED_DATA) / "gedcom";
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(shared, error))
        if (entry.path().extension() == ".ged")
            files.push_back(Slurp(entry.path()));
    return files;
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

std::vector<std::string> HostileGedcom(std::mt19937& random) {
    const std::vector<std::string> files = GedcomFiles();
    auto pick = [&] { return files[random() % files.size()]; };
    auto at = [&](const std::string& s) { return s.empty() ? 0 : random() % s.size(); };
    std::vector<std::string> inputs;
    for (int i = 0; i < 4; ++i) {
        std::string f = pick();
        for (int k = 0; k < 8; ++k) {
            const std::size_t p = at(f);
            switch (random() % 4) {
            case 0:
                f[p] = static_cast<char>(random());
                break;
            case 1:
                f.insert(p, 1, "\r\n @\0"[random() % 5]);
                break;
            case 2:
                f.erase(p, random() % 16);
                break;
            default:
                f.insert(p, f.substr(at(f), random() % 64));
            }
        }
        inputs.push_back(f);
    }
    for (int i = 0; i < 2; ++i) {
        const std::string f = pick();
        inputs.push_back(f.substr(0, at(f)));
    }
    for (int i = 0; i < 2; ++i) {
        std::string bytes(4096, '\0');
        for (char& c : bytes)
            c = static_cast<char>(random());
        inputs.push_back((i == 0 ? "0 HEAD\n" : "") + bytes);
    }
    const std::string mega(1 << 20, '9');
    inputs.push_back("0 HEAD\n0 @I1@ INDI\n1 BIRT\n2 DATE @#DFRENCH R@ 26 MESS " + mega +
                     "\n0 TRLR\n");
    inputs.push_back("0 HEAD\n1 NOTE " + mega);
    return inputs;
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
void HostileTexts(const std::string& program, const std::string& dir, std::mt19937& rng) {
    auto bytes = [&rng](std::size_t n) {
        std::string s(n, '\0');
        for (char& c : s)
            c = static_cast<char>(rng());
        return s;
    };
    std::string registre;
    while (registre.size() < (1 << 18))
        registre += "Le 26 messidor an II, par-devant nous au Champ-de-Mars, " + bytes(40) +
                    " l'an deux de la République, le 3 thermidor, 14/07/1794 (" + bytes(3) +
                    ") 18 brumaire an VIII (9 novembre 1799)\r\n";
    std::string nuls;
    while (nuls.size() < (1 << 18))
        nuls += "26 mess\0idor an II \0 18 brumaire\0 an VIII (9 novembre\0 1799)\n";
    std::string ligne;
    for (int i = 0; i < 100000; ++i)
        ligne += "14/07/1794 ";
    struct Texte {
        const char* nom;
        std::string octets;
        long dates = -1;     // how many `trouver` finds, when the text says so
        bool annoter = true; // annotated too; the longest are only searched, to keep this short
    };
    const Texte textes[] = {
        {"binary", bytes(1 << 18)},
        {"register", std::move(registre)},
        {"nul", std::move(nuls)},
        {"long-line", std::move(ligne), 100000, false},
    };
    const std::string empty = dir + "/empty";
    std::ofstream{empty};
    long memoireRegistre = 0;
    // The sanitizer's quarantine of freed memory would hide what the program itself keeps.
    const char* options = std::getenv("ASAN_OPTIONS");
    setenv(
        "ASAN_OPTIONS",
        ((options ? std::string(options) + ":" : std::string()) + "quarantine_size_mb=4").c_str(),
        1);
    for (const Texte& t : textes) {
        const std::string path = dir + "/" + t.nom;
        Write(path, t.octets);
        for (const char* commande : {"trouver", "annoter"}) {
            if (std::string_view(commande) == "annoter" && !t.annoter)
                continue;
            const Run run = Spawn(program, {commande, path}, empty, dir, true);
            const std::string what = std::string(commande) + " " + t.nom + ": ";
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

} // namespace

int main(int argc, char** argv) {
    if (argc > 3 && argv[1] == kMesurer)
        return Mesurer(argv[2], argv + 3);
    if (argc < 2) {
        std::cerr << "usage: fuzz_convert PROGRAM [SEED [LINES]]\n";
        return 2;
    }
    const std::string program = argv[1];
    const unsigned seed = argc > 2 ? std::stoul(argv[2]) : std::random_device{}();
    const int count = argc > 3 ? std::stoi(argv[3]) : 100000;
    std::cout << "seed " << seed << ", " << count << " lines" << std::endl;

    char dirTemplate[] = "/tmp/fuzz_convert.XXXXXX";
    const std::string dir = mkdtemp(dirTemplate);
    const std::string input = dir + "/in";
    Generator gen(seed);
    std::vector<std::string> lines;
    std::vector<std::pair<std::size_t, std::string>> whole; // a whole date's line, its answer
    {
        std::ofstream in(input, std::ios::binary);
        for (int i = 0; i < count; ++i) {
            std::string answer;
            lines.push_back(gen.Line(answer));
            if (!answer.empty())
                whole.emplace_back(lines.size() - 1, answer);
            in << lines.back() << '\n';
        }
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

    CheckGedcom(program, dir, seed);

    std::mt19937 rng(seed);
    HostileTexts(program, dir, rng);

    std::filesystem::remove_all(dir);
    if (failures)
        std::cout << failures << " failures; replay with: fuzz_convert PROGRAM " << seed << ' '
                  << count << '\n';
    return failures ? 1 : 0;
}
