// The venue outputs on the largest competition (67,914 matches, every other one with a result):
// the CSV export of the schedule beside writing results.dat, the standings CSV and the scoreboard
// page, and the per-field lists and team slips to PDF beside the match list, reported per page.
#include "basis/werkmap.h"
#include "bestanden/resultatenbestand.h"
#include "drukwerk.h"
#include "grootstecompetitie.h"
#include "schema/generatie.h"
#include "tekenen/standblad.h"
#include "tekenen/teamschemas.h"
#include "tekenen/veldlijsten.h"
#include "uitvoer/csvexport.h"
#include "uitvoer/scorebord.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct groot {
    wp::speelschema schema;
    wp::uitslagen uitslag;
};

const groot& grootste() {
    static const groot g = [] {
        QTemporaryDir map;
        const wp::werkmap m(QStringLiteral(WP_DATAMAP), map.path());
        const wp::competitie c = wp::bank::grootste();
        const wp::generatieuitkomst r = wp::stelschemaop(c, m);
        groot uit;
        if (!r.gelukt)
            return uit;
        uit.schema = wp::maakspeelschema(c, r.schema, r.sleutels);
        for (std::size_t i = 0; i < r.sleutels.size(); i += 2)
            uit.uitslag[r.sleutels[i]] = {int(i % 30), int(i * 7 % 30)};
        return uit;
    }();
    return g;
}

QString bestand(const QTemporaryDir& map, const char* naam) {
    return QDir(map.path()).filePath(QString::fromLatin1(naam));
}

void schemacsv(benchmark::State& state) {
    const groot& g = grootste();
    QTemporaryDir map;
    const QString pad = bestand(map, "schema.csv");
    for (auto _ : state)
        if (!wp::schrijfschemacsv(pad, g.schema, g.uitslag))
            state.SkipWithError("write failed");
    state.counters["wedstrijden"] = double(g.schema.rijen.size());
    state.counters["MB"] = double(QFileInfo(pad).size()) / 1e6;
}

void resultatendat(benchmark::State& state) {
    const groot& g = grootste();
    QTemporaryDir map;
    const QString pad = bestand(map, "results.dat");
    for (auto _ : state)
        if (!wp::schrijfresultaten(pad, g.schema.rijen))
            state.SkipWithError("write failed");
    state.counters["MB"] = double(QFileInfo(pad).size()) / 1e6;
}

void standcsv(benchmark::State& state) {
    const groot& g = grootste();
    QTemporaryDir map;
    const QString pad = bestand(map, "stand.csv");
    for (auto _ : state)
        if (!wp::schrijfstandcsv(pad, g.schema, g.uitslag, {}))
            state.SkipWithError("write failed");
}

void scorebord(benchmark::State& state) {
    const groot& g = grootste();
    QTemporaryDir map;
    const QString pad = bestand(map, "scorebord.html");
    for (auto _ : state)
        if (!wp::schrijfscorebord(pad, g.schema, g.uitslag, {}))
            state.SkipWithError("write failed");
}

// A PDF writer over the largest schedule; the counter "bladen_per_s" (pages a second) is the figure
// to compare.
template <typename Schrijf> void pdf(benchmark::State& state, int paginas, Schrijf schrijf) {
    QTemporaryDir map;
    const QString pad = bestand(map, "afdruk.pdf");
    for (auto _ : state)
        if (!schrijf(pad))
            state.SkipWithError("write failed");
    state.counters["bladen"] = paginas;
    state.counters["bladen_per_s"] =
        benchmark::Counter(paginas, benchmark::Counter::kIsIterationInvariantRate);
}

void lijstpdf(benchmark::State& state) {
    const groot& g = grootste();
    std::vector<wp::lijstrij> rijen{wp::schemakoppen()};
    for (const wp::schemarij& r : g.schema.rijen)
        rijen.push_back(r);
    pdf(state, wp::lijstpaginas(rijen.size()), [&](const QString& pad) { return wp::lijstpdf(pad, rijen); });
}

void veldenpdf(benchmark::State& state) {
    const groot& g = grootste();
    const int paginas = wp::veldlijstenpaginas(wp::wedstrijdoverzicht(g.schema, g.uitslag));
    pdf(state, paginas, [&](const QString& pad) { return wp::veldenpdf(pad, g.schema, g.uitslag); });
}

void teamspdf(benchmark::State& state) {
    const groot& g = grootste();
    const std::vector<wp::overzichtwedstrijd> w = wp::wedstrijdoverzicht(g.schema, g.uitslag);
    const int paginas = wp::teamschemapaginas(wp::teamoverzichten(g.schema, w));
    pdf(state, paginas, [&](const QString& pad) { return wp::teamspdf(pad, g.schema, g.uitslag); });
}

} // namespace

BENCHMARK(schemacsv)->Unit(benchmark::kMillisecond);
BENCHMARK(resultatendat)->Unit(benchmark::kMillisecond);
BENCHMARK(standcsv)->Unit(benchmark::kMillisecond);
BENCHMARK(scorebord)->Unit(benchmark::kMillisecond);
BENCHMARK(lijstpdf)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(veldenpdf)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(teamspdf)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv); // fonts for the PDF writers
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
