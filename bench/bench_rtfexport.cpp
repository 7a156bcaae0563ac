// Rich-text export of the largest schedule (7 pools of 99 teams, Dubbel, 7 fields: 67,914
// matches), made once with the shipped pairing tables. Reports the document size.
#include "generatie.h"
#include "rtfexport.h"
#include "werkmap.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void exporteer(benchmark::State& state) {
    wp::competitie c;
    c.aantalpoules = 7;
    c.aantalvelden = 7;
    for (int p = 0; p < 7; ++p) {
        c.poules[std::size_t(p)].dubbel = true;
        for (int t = 1; t <= 99; ++t)
            c.poules[std::size_t(p)].teams.append(wp::poulenaam(p + 1) + QStringLiteral(" café ") + QString::number(t));
    }
    QTemporaryDir map;
    const wp::werkmap m(QStringLiteral(WP_DATAMAP), map.path());
    const wp::generatieuitkomst u = wp::genereer(c, m);
    if (!u.gelukt) {
        state.SkipWithError("generation failed");
        return;
    }
    const QString doel = map.filePath(QStringLiteral("schema.rtf"));
    for (auto _ : state)
        if (!wp::exporteerrtf(doel, m).isEmpty())
            state.SkipWithError("export failed");
    state.counters["wedstrijden"] = double(u.schema.size());
    state.counters["document_MB"] = double(QFileInfo(doel).size()) / (1024.0 * 1024.0);
}

} // namespace

BENCHMARK(exporteer)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
