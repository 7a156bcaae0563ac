// A bound tournament file of the largest competition (67,914 matches, all with results, 11.5 MB):
// one result stored as the program stores it (a line in the journal, synced), against writing the
// whole file for it as the program did before; the same with every result compared; opening the
// file alone and with a journal of 1,000 results to fold in; closing (the whole file written).
#include "basis/werkmap.h"
#include "bestanden/toernooibinding.h"
#include "bestanden/toernooicontrole.h"
#include "bestanden/toernooijournaal.h"
#include "grootstecompetitie.h"
#include "schema/generatie.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const wp::toernooi& groot() {
    static const wp::toernooi t = wp::bank::gespeeld(wp::bank::grootste());
    return t;
}

// The program's state as the binding sees it.
struct programma {
    wp::toernooi t = groot();
    wp::toernooibinding binding{[this](bool metschema) {
        wp::toernooi k;
        k.wedstrijd = t.wedstrijd;
        k.punten = t.punten;
        if (metschema) {
            k.schema = t.schema;
            k.uitslag = t.uitslag;
        }
        return k;
    }};
    std::size_t volgende = 0;
    void typ(bool metsleutel) {
        const wp::wedstrijdsleutel k = t.schema->sleutels[volgende++ % t.schema->sleutels.size()];
        wp::uitslag& u = t.uitslag[k];
        u.score1 = (u.score1 + 1) % 1000;
        const std::vector<wp::wedstrijdsleutel> g{k};
        benchmark::DoNotOptimize(binding.wijzig(t.schema, t.uitslag, metsleutel ? &g : nullptr));
    }
};

QString bestandin(const QTemporaryDir& map) {
    return QDir(map.path()).filePath(QStringLiteral("t.toernooi"));
}

// Whether the program `p` is bound to a new file in `map`; the benchmark is skipped where not.
bool gebonden(benchmark::State& state, programma& p, const QTemporaryDir& map) {
    if (!groot().schema)
        state.SkipWithError("generation failed");
    else if (!p.binding.bind(bestandin(map)))
        state.SkipWithError("write failed");
    else
        return true;
    return false;
}

void uitslagjournaal(benchmark::State& state, bool metsleutel) {
    QTemporaryDir map;
    programma p;
    if (!gebonden(state, p, map))
        return;
    for (auto _ : state)
        p.typ(metsleutel);
    state.counters["herschreven_per_1000"] = 1000.0 / wp::toernooibinding::herschrijfnarecords;
}
void uitslagjournaalsleutel(benchmark::State& state) {
    uitslagjournaal(state, true);
}
void uitslagjournaalalles(benchmark::State& state) {
    uitslagjournaal(state, false);
}

// What every result cost before the journal: the whole file.
void uitslagheelbestand(benchmark::State& state) {
    if (!groot().schema)
        return state.SkipWithError("generation failed");
    QTemporaryDir map;
    wp::toernooi t = groot();
    std::size_t i = 0;
    for (auto _ : state) {
        t.uitslag[t.schema->sleutels[i % t.schema->sleutels.size()]].score1 = int(i % 1000);
        ++i;
        if (!wp::schrijftoernooi(bestandin(map), t))
            state.SkipWithError("write failed");
    }
}

// The whole file written again (a new schedule), and its parts: the bytes, the check.
void herschrijven(benchmark::State& state) {
    QTemporaryDir map;
    programma p;
    if (!gebonden(state, p, map))
        return;
    for (auto _ : state)
        if (!p.binding.herschrijf())
            state.SkipWithError("write failed");
}
void toernooibytesgroot(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(wp::toernooibytes(groot()).size());
}
void toernooifoutgroot(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(wp::toernooifout(groot()).size());
}

void openen(benchmark::State& state, int journaalregels) {
    if (!groot().schema)
        return state.SkipWithError("generation failed");
    QTemporaryDir map;
    const QString pad = bestandin(map);
    for (auto _ : state) {
        state.PauseTiming();
        {
            programma p;
            if (!p.binding.bind(pad))
                return state.SkipWithError("write failed");
            for (int i = 0; i < journaalregels; ++i)
                p.typ(true);
        } // let go: the journal stays
        state.ResumeTiming();
        programma q;
        const wp::leesuitkomst<wp::toernooi> t = q.binding.open(pad);
        if (!t)
            state.SkipWithError("open failed");
        benchmark::DoNotOptimize(t);
    }
    state.counters["piek_MB"] = wp::bank::piekgeheugenmb();
}
void openenzonderjournaal(benchmark::State& state) {
    openen(state, 0);
}
void openenmetjournaal(benchmark::State& state) {
    openen(state, 999);
}

} // namespace

BENCHMARK(uitslagjournaalsleutel)->Unit(benchmark::kMillisecond);
BENCHMARK(uitslagjournaalalles)->Unit(benchmark::kMillisecond);
BENCHMARK(uitslagheelbestand)->Unit(benchmark::kMillisecond);
BENCHMARK(herschrijven)->Unit(benchmark::kMillisecond);
BENCHMARK(toernooibytesgroot)->Unit(benchmark::kMillisecond);
BENCHMARK(toernooifoutgroot)->Unit(benchmark::kMillisecond);
BENCHMARK(openenzonderjournaal)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(openenmetjournaal)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
