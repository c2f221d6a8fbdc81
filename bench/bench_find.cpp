// The finder of dates over a long register-style text, a date every few hundred bytes, fed in
// blocks as `ovantel-convert trouver` feeds it: megabytes a second on one core, and the peak
// memory, which must not grow with the text.
//
//   bench_find [MEGABYTES]      100 by default

#include <sys/resource.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "document/finder.h"
#include "register_text.h"

namespace {

using namespace calendar;

constexpr std::size_t kBloc = 1 << 20;

// The time this thread has run: on a machine shared with other work, what one core gives.
double SecondesDeCalcul() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

long PicMemoireKo() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

} // namespace

int main(int argc, char** argv) {
    const std::size_t megaoctets = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 100;
    std::mt19937 alea(1794);
    // Eight different blocks, given in turn: the text is never held whole.
    std::vector<std::string> blocs(8);
    std::size_t dates = 0;
    for (std::string& b : blocs) {
        while (b.size() < kBloc) {
            b += registre::Paragraphe(alea);
            ++dates;
        }
    }
    const long avant = PicMemoireKo();
    std::size_t trouvees = 0, octets = 0;
    Chercheur chercheur(Format::Court, [&trouvees](Trouvaille&&) { ++trouvees; });
    const auto debut = std::chrono::steady_clock::now();
    const double calculAvant = SecondesDeCalcul();
    for (std::size_t i = 0; octets < megaoctets * kBloc; ++i) {
        chercheur.Ajouter(blocs[i % blocs.size()]);
        octets += blocs[i % blocs.size()].size();
    }
    chercheur.Finir();
    const double calcul = SecondesDeCalcul() - calculAvant;
    const std::chrono::duration<double> duree = std::chrono::steady_clock::now() - debut;
    const double mo = static_cast<double>(octets) / (1 << 20);
    std::printf("trouver: %.0f MB, %zu dates found (one every %.0f bytes)\n", mo, trouvees,
                static_cast<double>(octets) / static_cast<double>(trouvees));
    std::printf("  %.2f s of one core: %.1f MB/s; %.2f s elapsed: %.1f MB/s\n", calcul, mo / calcul,
                duree.count(), mo / duree.count());
    std::printf("peak memory: %ld kB before searching, %ld kB after\n", avant, PicMemoireKo());
    return 0;
}
