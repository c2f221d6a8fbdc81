// The "Valider" command over every day of the calendar, through in-memory fields, each way; and
// the complet line of every day, which must cost less than its conversion.

#include <vector>

#include <benchmark/benchmark.h>

#include "command/conversion.h"
#include "command/valider.h"
#include "list_form.h"
#include "records/format.h"

using namespace calendar;

namespace {

struct Date {
    int jour, mois, an; // item indexes
};

// Every day once, as the command itself gives them from 1 Vendémiaire I on.
void AllDays(std::vector<Date>& rep, std::vector<Date>& greg) {
    for (int an = 0; an < 14; ++an)
        for (int mois = 0; mois < 13; ++mois)
            for (int jour = 0; jour < 30; ++jour) {
                FormulaireListe f;
                Choisir(f.JourRep, jour);
                Choisir(f.MoisRep, mois);
                Choisir(f.AnRep, an);
                Journal journal;
                Valider(f.Champs(), journal.Noter());
                if (!journal.refus.empty())
                    continue;
                rep.push_back({jour, mois, an});
                greg.push_back(
                    {f.JourGreg.ItemIndex(), f.MoisGreg.ItemIndex(), f.AnGreg.ItemIndex()});
            }
}

// With `convert` false, only the input is set up: what that costs is part of the other figures.
void Run(benchmark::State& state, bool fromRep, bool convert) {
    std::vector<Date> rep, greg;
    AllDays(rep, greg);
    const std::vector<Date>& input = fromRep ? rep : greg;
    FormulaireListe f;
    ChampListe& jour = fromRep ? f.JourRep : f.JourGreg;
    ChampListe& mois = fromRep ? f.MoisRep : f.MoisGreg;
    ChampListe& an = fromRep ? f.AnRep : f.AnGreg;
    ChampListe* out[] = {fromRep ? &f.JourGreg : &f.JourRep, fromRep ? &f.MoisGreg : &f.MoisRep,
                         fromRep ? &f.AnGreg : &f.AnRep};
    Journal journal;
    const Montrer montrer = journal.Noter();
    const Formulaire fields = f.Champs();
    for (auto _ : state) {
        for (const Date& d : input) {
            Choisir(jour, d.jour);
            Choisir(mois, d.mois);
            Choisir(an, d.an);
            for (ChampListe* field : out)
                field->ChangerTexte({});
            if (convert)
                Valider(fields, montrer);
        }
        benchmark::DoNotOptimize(f.JourRep.ItemIndex());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(input.size()));
    state.counters["ns_per_conversion"] =
        benchmark::Counter(static_cast<double>(state.iterations() * input.size()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["days"] = static_cast<double>(input.size());
}

// Writing the complet line of every day, from the days the command converted.
void Complet(benchmark::State& state) {
    std::vector<Date> rep, greg;
    AllDays(rep, greg);
    std::vector<Jour> jours;
    for (const Date& d : rep)
        jours.push_back(std::get<Jour>(Convertir(Calendrier::Republicain, {d.jour, d.mois, d.an})));
    for (auto _ : state)
        for (const Jour& jour : jours)
            benchmark::DoNotOptimize(Ecrire(jour, Format::Complet));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(jours.size()));
    state.counters["ns_per_date"] =
        benchmark::Counter(static_cast<double>(state.iterations() * jours.size()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["days"] = static_cast<double>(jours.size());
}

BENCHMARK_CAPTURE(Run, RepublicanToGregorian, true, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Run, GregorianToRepublican, false, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Run, RepublicanInputOnly, true, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Run, GregorianInputOnly, false, false)->Unit(benchmark::kMicrosecond);
BENCHMARK(Complet)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
