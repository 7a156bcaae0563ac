// The record writers on the largest competition (7 pools of 99 teams, Dubbel, 7 fields: 67,914
// matches): reading the pairing tables as one generation does, writing results.dat and the
// competition file, and the schedule lines of the command line's standard output.
#include "basis/werkmap.h"
#include "bestanden/koppeltabel.h"
#include "bestanden/resultatenbestand.h"
#include "bestanden/wedstrijdbestand.h"
#include "grootstecompetitie.h"
#include "opdrachtregel/opdrachtregel.h"
#include "schema/generatie.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

namespace {

using wp::bank::grootste;

// Generation reads a table once however many pools use it; all seven pools use poule99D.dat.
constexpr int leesbeurten = 1;

void koppeltabellen(benchmark::State& state) {
    const wp::werkmap m(QStringLiteral(WP_DATAMAP));
    const QString pad = m.pad(wp::koppeltabelnaam(99, true));
    for (auto _ : state)
        for (int i = 0; i < leesbeurten; ++i) {
            const auto gelezen = wp::leeskoppeltabel(pad, 99 * 98, 99);
            if (!gelezen)
                state.SkipWithError("table not read");
            benchmark::DoNotOptimize(gelezen->data());
        }
}

struct schema {
    QTemporaryDir map;
    wp::generatieuitkomst uitkomst;
    schema() : uitkomst(wp::stelschemaop(grootste(), wp::werkmap(QStringLiteral(WP_DATAMAP), map.path()))) {}
};

void resultaten(benchmark::State& state) {
    const schema s;
    const QString pad = s.map.filePath(QStringLiteral("results.dat"));
    for (auto _ : state)
        if (!wp::schrijfresultaten(pad, s.uitkomst.schema))
            state.SkipWithError("results.dat not written");
    state.counters["wedstrijden"] = double(s.uitkomst.schema.size());
}

void wedstrijdbestand(benchmark::State& state) {
    QTemporaryDir map;
    const wp::competitie c = grootste();
    const QString pad = map.filePath(QStringLiteral("grootste.wed"));
    for (auto _ : state)
        if (!wp::bewaarwedstrijd(pad, c))
            state.SkipWithError("competition file not written");
}

// Standard output as the command line writes it, into /dev/null.
void schemaregels(benchmark::State& state) {
    const schema s;
    QFile niets(QStringLiteral("/dev/null"));
    if (!niets.open(QIODevice::WriteOnly)) {
        state.SkipWithError("/dev/null not opened");
        return;
    }
    for (auto _ : state) {
        QTextStream uit(&niets);
        wp::schrijfschema(uit, s.uitkomst.schema);
        uit.flush();
    }
}

} // namespace

BENCHMARK(koppeltabellen)->Unit(benchmark::kMillisecond);
BENCHMARK(resultaten)->Unit(benchmark::kMillisecond);
BENCHMARK(wedstrijdbestand)->Unit(benchmark::kMillisecond);
BENCHMARK(schemaregels)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
