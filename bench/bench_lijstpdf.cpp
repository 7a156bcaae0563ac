// The match list of the largest competition (67,914 matches, 1,698 pages) as a PDF file.
#include "basis/werkmap.h"
#include "drukwerk.h"
#include "grootstecompetitie.h"
#include "schema/generatie.h"
#include "tekenen/lijstopmaak.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void lijst(benchmark::State& state) {
    QTemporaryDir map;
    const wp::generatieuitkomst u =
        wp::stelschemaop(wp::bank::grootste(), wp::werkmap(QStringLiteral(WP_DATAMAP), map.path()));
    std::vector<wp::lijstrij> rijen{wp::schemakoppen()};
    rijen.insert(rijen.end(), u.schema.begin(), u.schema.end());
    const QString pad = map.filePath(QStringLiteral("lijst.pdf"));
    for (auto _ : state)
        if (!wp::lijstpdf(pad, rijen))
            state.SkipWithError("list not written");
    state.counters["paginas"] = wp::lijstpaginas(rijen.size());
    state.counters["document_MB"] = double(QFileInfo(pad).size()) / (1024.0 * 1024.0);
}

} // namespace

BENCHMARK(lijst)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
