// Generation of the largest competition: 7 pools of 99 teams, Dubbel, 7 fields (67,914
// matches), with the shipped pairing tables. "inmemory" makes the schedule table only;
// "metbestand" writes results.dat too. Peak memory (VmHWM) is reported as a counter.
#include "generatie.h"
#include "werkmap.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

wp::competitie grootste() {
    wp::competitie c;
    c.aantalpoules = 7;
    c.aantalvelden = 7;
    for (int p = 0; p < 7; ++p) {
        c.poules[std::size_t(p)].dubbel = true;
        for (int t = 1; t <= 99; ++t)
            c.poules[std::size_t(p)].teams.append(wp::poulenaam(p + 1) + QStringLiteral(" team ") + QString::number(t));
    }
    return c;
}

double piekgeheugenmb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& regel : f.readAll().split('\n'))
        if (regel.startsWith("VmHWM:"))
            return regel.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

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
