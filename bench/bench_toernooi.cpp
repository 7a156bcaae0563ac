// The tournament day: entering one result and ranking a pool of 99 teams ("Dubbel", every
// other match played), and saving the tournament file of the largest competition (67,914
// matches, all with results) and of a club evening (100 matches). Reading the largest file back
// is measured too, for the record.
#include "basis/werkmap.h"
#include "bestanden/toernooibestand.h"
#include "bestanden/toernooijournaal.h"
#include "grootstecompetitie.h"
#include "model/stand.h"
#include "schema/generatie.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using wp::bank::gespeeld;
using wp::bank::grootste;

const wp::toernooi& groot() {
    static const wp::toernooi t = gespeeld(grootste(), 1);
    return t;
}

// Two pools of 10 and 11 teams, single round robin: 45 + 55 = 100 matches on 4 fields.
const wp::toernooi& clubavond() {
    static const wp::toernooi t = [] {
        wp::competitie c;
        c.aantalpoules = 2;
        c.aantalvelden = 4;
        for (int p = 0; p < 2; ++p)
            for (int k = 1; k <= 10 + p; ++k)
                c.poules[std::size_t(p)].teams.append(wp::poulenaam(p + 1) + QStringLiteral(" team ") +
                                                      QString::number(k));
        return gespeeld(c, 1);
    }();
    return t;
}

void uitslagenstand(benchmark::State& state) {
    wp::toernooi t = gespeeld(grootste(), 2);
    if (!t.schema)
        return state.SkipWithError("generation failed");
    const wp::speelschema& s = *t.schema;
    const QStringList& teams = s.teams[0];
    // The matches of pool A, to enter one after the other.
    std::vector<wp::wedstrijdsleutel> a;
    for (const wp::wedstrijdsleutel& k : s.sleutels)
        if (k.poule == 1)
            a.push_back(k);
    std::size_t i = 0;
    for (auto _ : state) {
        const wp::leesuitkomst<std::optional<wp::uitslag>> u = wp::leesuitslag(QStringLiteral("21-15"));
        t.uitslag[a[i++ % a.size()]] = **u;
        const std::vector<wp::standregel> stand = wp::berekenstand(teams, 1, t.uitslag, t.punten);
        benchmark::DoNotOptimize(stand.data());
    }
    state.counters["wedstrijden_poule"] = double(a.size());
}

void opslaan(benchmark::State& state, const wp::toernooi& t) {
    if (!t.schema)
        return state.SkipWithError("generation failed");
    QTemporaryDir map;
    const QString pad = QDir(map.path()).filePath(QStringLiteral("t.toernooi"));
    for (auto _ : state)
        if (!wp::schrijftoernooi(pad, t).gelukt())
            state.SkipWithError("write failed");
    state.counters["wedstrijden"] = double(t.schema->rijen.size());
    state.counters["uitslagen"] = double(t.uitslag.size());
    state.counters["MB"] = double(QFileInfo(pad).size()) / 1e6;
}

void opslaangrootste(benchmark::State& state) {
    opslaan(state, groot());
}
void opslaanclubavond(benchmark::State& state) {
    opslaan(state, clubavond());
}

void openengrootste(benchmark::State& state) {
    QTemporaryDir map;
    const QString pad = QDir(map.path()).filePath(QStringLiteral("t.toernooi"));
    if (!groot().schema || !wp::schrijftoernooi(pad, groot()).gelukt())
        return state.SkipWithError("write failed");
    for (auto _ : state) {
        const wp::leesuitkomst<wp::toernooi> t = wp::leestoernooimetjournaal(pad);
        if (!t.gelukt())
            state.SkipWithError("read failed");
    }
}

} // namespace

BENCHMARK(uitslagenstand)->Unit(benchmark::kMillisecond);
BENCHMARK(opslaangrootste)->Unit(benchmark::kMillisecond);
BENCHMARK(opslaanclubavond)->Unit(benchmark::kMillisecond);
BENCHMARK(openengrootste)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
