// Rich-text export of the largest schedule (7 pools of 99 teams, Dubbel, 7 fields: 67,914
// matches), made once with the shipped pairing tables. Reports the document size.
#include "basis/werkmap.h"
#include "grootstecompetitie.h"
#include "schema/generatie.h"
#include "uitvoer/rtfexport.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void exporteer(benchmark::State& state) {
    const wp::competitie c = wp::bank::grootste(QStringLiteral(" caf\u00e9 "));
    QTemporaryDir map;
    const wp::werkmap m(QStringLiteral(WP_DATAMAP), map.path());
    const wp::generatieuitkomst u = wp::genereer(c, m);
    if (!u.gelukt) {
        state.SkipWithError("generation failed");
        return;
    }
    const QString doel = map.filePath(QStringLiteral("schema.rtf"));
    for (auto _ : state)
        if (!wp::exporteerrtf(doel, m))
            state.SkipWithError("export failed");
    state.counters["wedstrijden"] = double(u.schema.size());
    state.counters["document_MB"] = double(QFileInfo(doel).size()) / (1024.0 * 1024.0);
}

} // namespace

BENCHMARK(exporteer)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
