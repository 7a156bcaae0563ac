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

void inmemory(benchmark::State& state) {
    const wp::competitie c = grootste();
    QTemporaryDir map;
    const wp::werkmap m(QStringLiteral(WP_DATAMAP), map.path());
    std::size_t wedstrijden = 0;
    for (auto _ : state) {
        const wp::generatieuitkomst u = wp::stelschemaop(c, m);
        wedstrijden = u.schema.size();
        benchmark::DoNotOptimize(u.schema.data());
    }
    state.counters["wedstrijden"] = double(wedstrijden);
    state.counters["VmHWM_MB"] = piekgeheugenmb();
}

void metbestand(benchmark::State& state) {
    const wp::competitie c = grootste();
    QTemporaryDir map;
    const wp::werkmap m(QStringLiteral(WP_DATAMAP), map.path());
    std::size_t wedstrijden = 0;
    for (auto _ : state) {
        const wp::generatieuitkomst u = wp::genereer(c, m);
        if (!u.gelukt)
            state.SkipWithError("generation failed");
        wedstrijden = u.schema.size();
    }
    state.counters["wedstrijden"] = double(wedstrijden);
    state.counters["VmHWM_MB"] = piekgeheugenmb();
}

} // namespace

BENCHMARK(inmemory)->Unit(benchmark::kMillisecond);
BENCHMARK(metbestand)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
