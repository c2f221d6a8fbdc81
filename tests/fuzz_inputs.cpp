#include "fuzz_inputs.h"

#include <chrono>
#include <filesystem>
#include <fstream>

#include "calendar_days.h"
#include "text/codage.h"
#include "text/fichier_texte.h"

using namespace calendar;
using namespace std::chrono;

namespace {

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
    std::vector<std::filesystem::path> paths; // sorted, for a seed to pick the same anywhere
    for (const auto& entry : std::filesystem::recursive_directory_iterator(shared, error))
        if (entry.path().extension() == ".ged")
            paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    for (const auto& path : paths)
        files.push_back(Slurp(path));
    return files;
}

} // namespace

HostileLines HostileBatch(unsigned seed, int count) {
    Generator gen(seed);
    HostileLines batch;
    for (int i = 0; i < count; ++i) {
        std::string answer;
        batch.lines.push_back(gen.Line(answer));
        if (!answer.empty())
            batch.whole.emplace_back(batch.lines.size() - 1, answer);
    }
    return batch;
}

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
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

std::vector<HostileText> HostileTexts(std::mt19937& rng) {
    // Bytes of any kind but 0: a text that holds U+0000 is refused whole, unsearched.
    auto bytes = [&rng](std::size_t n) {
        std::string s(n, '\0');
        for (char& c : s)
            c = static_cast<char>(rng() % 255 + 1);
        return s;
    };
    std::string registre;
    while (registre.size() < (1 << 18))
        registre += "Le 26 messidor an II, par-devant nous au Champ-de-Mars, " + bytes(40) +
                    " l'an deux de la République, le 3 thermidor, 14/07/1794 (" + bytes(3) +
                    ") 18 brumaire an VIII (9 novembre 1799)\r\n";
    static constexpr char kNuls[] =
        "26 mess\0idor an II \0 18 brumaire\0 an VIII (9 novembre\0 1799)\n";
    std::string nuls;
    while (nuls.size() < (1 << 18))
        nuls.append(kNuls, sizeof kNuls - 1);
    // The register as Windows' Notepad writes it: UTF-16 with its mark.
    const std::string utf16 =
        "\xFF\xFE" + calendar::EnCodage(calendar::EnUtf8(registre, calendar::CodageDe(registre)),
                                        calendar::Codage::Utf16Le);
    std::string ligne;
    for (int i = 0; i < 100000; ++i)
        ligne += "14/07/1794 ";
    std::vector<HostileText> textes;
    textes.push_back({"binary", bytes(1 << 18)});
    textes.push_back({"register", std::move(registre)});
    textes.push_back({"nul", std::move(nuls), -1, true, false});
    textes.push_back({"utf16", utf16});
    textes.push_back({"long-line", std::move(ligne), 100000, false});
    return textes;
}
