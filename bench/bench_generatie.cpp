// Generation of the largest competition: 7 pools of 99 teams, Dubbel, 7 fields (67,914
// matches), with the shipped pairing tables. "inmemory" makes the schedule table only;
// "metbestand" writes results.dat too. Peak memory (VmHWM) is reported as a counter.
#include "basis/werkmap.h"
#include "grootstecompetitie.h"
#include "schema/generatie.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using wp::bank::grootste;
using wp::bank::piekgeheugenmb;

// One generation of the largest competition: `stelschemaop` keeps it in memory, `genereer` also
// writes results.dat (into a folder of its own).
void genereren(benchmark::State& state,
               wp::generatieuitkomst (*maak)(const wp::competitie&, const wp::werkmap&)) {
    const wp::competitie c = grootste();
    QTemporaryDir map;
    const wp::werkmap m(QStringLiteral(WP_DATAMAP), map.path());
    std::size_t wedstrijden = 0;
    for (auto _ : state) {
        const wp::generatieuitkomst u = maak(c, m);
        if (!u.gelukt)
            state.SkipWithError("generation failed");
        wedstrijden = u.schema.size();
        benchmark::DoNotOptimize(u.schema.data());
    }
    state.counters["wedstrijden"] = double(wedstrijden);
    state.counters["VmHWM_MB"] = piekgeheugenmb();
}
void inmemory(benchmark::State& state) {
    genereren(state, &wp::stelschemaop);
}
void metbestand(benchmark::State& state) {
    genereren(state, &wp::genereer);
}

} // namespace

BENCHMARK(inmemory)->Unit(benchmark::kMillisecond);
BENCHMARK(metbestand)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
