// The reader over every day of the period written out in words in both calendars (the reader
// test's every-day table), beside one conversion through the command for each of those days.
// Reading a text must cost less than ten conversions.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "calendar_days.h"
#include "command/conversion.h"
#include "day_words.h"
#include "document/read_text.h"
#include "reader/answer.h"
#include "reader/reader.h"

using namespace calendar;

namespace {

using namespace histoire;

std::vector<std::string> EnMots() {
    std::vector<std::string> textes;
    for (sys_days day = kPremierJour; day <= kDernierJour; day += days{1}) {
        textes.push_back(mots::Rep(RepOf(day)));
        textes.push_back(mots::Greg(GregOf(day)));
    }
    return textes;
}

std::vector<std::string> EnGedcom() {
    std::vector<std::string> textes;
    for (sys_days day = kPremierJour; day <= kDernierJour; day += days{1}) {
        textes.push_back(Ecrire(JourOf(day, Calendrier::Gregorien), Format::Gedcom));
        textes.push_back(Ecrire(JourOf(day, Calendrier::Republicain), Format::Gedcom));
    }
    return textes;
}

void PerItem(benchmark::State& state, std::size_t count, const char* name) {
    state.SetItemsProcessed(state.iterations() * static_cast<long>(count));
    state.counters[name] =
        benchmark::Counter(static_cast<double>(state.iterations() * count),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["texts"] = static_cast<double>(count);
}

void Read(benchmark::State& state, std::vector<std::string> (*make)()) {
    const std::vector<std::string> textes = make();
    for (auto _ : state)
        for (const std::string& t : textes)
            benchmark::DoNotOptimize(Lire(t));
    PerItem(state, textes.size(), "ns_per_text");
}

// Read and converted, and the answer written, as a "lire" line is.
void Answer(benchmark::State& state) {
    const std::vector<std::string> textes = EnMots();
    std::string out;
    for (auto _ : state)
        for (const std::string& t : textes) {
            out.clear();
            benchmark::DoNotOptimize(RepondreLecture(t, Format::Court, out));
        }
    PerItem(state, textes.size(), "ns_per_text");
}

// `lire` as the command line answers it: the same texts, then the forms running text gives (a
// date beside its equivalent, words around it, the year first), which go through the finder
// of dates in running text when the reader alone cannot read them.
void AnswerAsLire(benchmark::State& state, std::vector<std::string> (*make)()) {
    const std::vector<std::string> textes = make();
    std::string out;
    for (auto _ : state)
        for (const std::string& t : textes) {
            out.clear();
            benchmark::DoNotOptimize(RepondreTexte(t, Format::Court, out));
        }
    PerItem(state, textes.size(), "ns_per_text");
}

std::vector<std::string> EnRegistre() {
    std::vector<std::string> textes;
    for (sys_days day = kPremierJour; day <= kDernierJour; day += days{1}) {
        const std::string rep = mots::Rep(RepOf(day));
        const std::string greg = mots::Greg(GregOf(day));
        switch (textes.size() % 4) {
        case 0:
            textes.push_back(rep + " (" + greg + ")");
            break;
        case 1:
            textes.push_back("Acte de naissance de Marie Lenoir, le " + rep);
            break;
        case 2:
            textes.push_back(greg + ", soit le " + rep);
            break;
        default:
            textes.push_back("La loi du " + rep + " sur la police des cultes");
        }
    }
    return textes;
}

// The same days, each once from each calendar, through the command.
void Convert(benchmark::State& state) {
    std::vector<Jour> jours;
    for (sys_days day = kPremierJour; day <= kDernierJour; day += days{1}) {
        jours.push_back(JourOf(day, Calendrier::Republicain));
        jours.push_back(JourOf(day, Calendrier::Gregorien));
    }
    for (auto _ : state)
        for (const Jour& j : jours)
            benchmark::DoNotOptimize(j.donne == Calendrier::Republicain ? Convertir(j.rep)
                                                                        : Convertir(j.greg));
    PerItem(state, jours.size(), "ns_per_conversion");
}

BENCHMARK_CAPTURE(Read, EveryDayInWords, EnMots)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Read, EveryDayInGedcom, EnGedcom)->Unit(benchmark::kMicrosecond);
BENCHMARK(Answer)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(AnswerAsLire, EveryDayInWords, EnMots)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(AnswerAsLire, RegisterPhrases, EnRegistre)->Unit(benchmark::kMicrosecond);
BENCHMARK(Convert)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
