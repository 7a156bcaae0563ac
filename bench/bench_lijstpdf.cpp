// The match list of the largest competition (67,914 matches, 1,698 pages) as a PDF file; one
// page of the list beside the bracket of the final round: one page of 16 slots, and the largest
// bracket (28 qualifiers, 32 slots, every place played out) over its pages.
#include "bankmain.h"
#include "basis/werkmap.h"
#include "drukwerk.h"
#include "grootstecompetitie.h"
#include "model/eindronde.h"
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

// One page of the list: the header and 40 matches.
void lijstpagina(benchmark::State& state) {
    QTemporaryDir map;
    std::vector<wp::lijstrij> rijen{wp::schemakoppen()};
    for (int i = 1; i <= wp::lijstrijenperpagina; ++i)
        rijen.push_back({QString::number(i), QStringLiteral("12"), QStringLiteral("21:45"),
                         QStringLiteral("C"), QStringLiteral("3"), QStringLiteral("C team 17"),
                         QStringLiteral("C team 42")});
    const QString pad = map.filePath(QStringLiteral("lijst.pdf"));
    for (auto _ : state)
        if (!wp::lijstpdf(pad, rijen))
            state.SkipWithError("list not written");
    state.counters["paginas"] = wp::lijstpaginas(rijen.size());
}

// The bracket of `poules` pools of 99 with 4 of each going through, every place played out.
void eindronde(benchmark::State& state, int poules, wp::eindplaatsen plaatsen) {
    QTemporaryDir map;
    wp::competitie c = wp::bank::grootste();
    c.aantalpoules = poules;
    c.aantalvelden = wp::maxvelden;
    c.eindronde = {4, wp::eindschema::rang, plaatsen};
    const wp::generatieuitkomst u = wp::stelschemaop(c, wp::werkmap(QStringLiteral(WP_DATAMAP), map.path()));
    const wp::speelschema s = wp::maakspeelschema(c, u.schema, u.sleutels);
    const QString pad = map.filePath(QStringLiteral("eindronde.pdf"));
    for (auto _ : state)
        if (!wp::eindrondepdf(pad, s, {}, {}))
            state.SkipWithError("bracket not written");
    const wp::eindronde e = wp::berekeneindronde(s, {}, {});
    state.counters["paginas"] = wp::eindrondepaginas(wp::eindrondevakken(e, s));
    state.counters["slots"] = e.grootte;
}

void eindrondepagina(benchmark::State& state) {
    eindronde(state, 4, wp::eindplaatsen::derde);
}

void grootsteeindronde(benchmark::State& state) {
    eindronde(state, wp::maxpoules, wp::eindplaatsen::alle);
}

} // namespace

BENCHMARK(lijstpagina)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(eindrondepagina)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(grootsteeindronde)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(lijst)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    wp::bank::zonderscherm();
    QGuiApplication app(argc, argv);
    return wp::bank::draai(argc, argv);
}
