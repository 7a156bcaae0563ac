// The whole "&Schema genereren" click on the largest competition (7 pools of 99 teams, Dubbel,
// 7 fields: 67,914 matches), offscreen, until the results window is shown and painted, side by
// side with the core alone and the core with results.dat, in one run. Peak memory (VmHWM) is
// reported as a counter of the last.
#include "frmuitslagen.h"
#include "grootstecompetitie.h"
#include "menstart.h"
#include "result.h"
#include "schema/generatie.h"
#include "toepassing.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using wp::bank::grootste;
using wp::bank::piekgeheugenmb;

QTemporaryDir* schrijfmap = nullptr;

wp::werkmap proefmap() {
    return wp::werkmap(QStringLiteral(WP_DATAMAP), schrijfmap->path());
}

void kern(benchmark::State& state) {
    const wp::competitie c = grootste();
    for (auto _ : state)
        benchmark::DoNotOptimize(wp::stelschemaop(c, proefmap()).schema.size());
}

void kernmetbestand(benchmark::State& state) {
    const wp::competitie c = grootste();
    for (auto _ : state)
        benchmark::DoNotOptimize(wp::genereer(c, proefmap()).schema.size());
}

// The main window with the largest competition typed in.
bool vul(wp::toepassing& app) {
    app.zeteinde([](int) {});
    if (app.start() != 0)
        return false;
    wp::menstart& m = app.hoofdvenster();
    for (int i = 0; i < 6; ++i) {
        m.compouleplus->click();
        m.comveldplus->click();
    }
    for (int p = 0; p < 7; ++p) {
        m.lstpoule[std::size_t(p)]->addItems(wp::bank::grootsteteams(p + 1));
        m.comaantal[std::size_t(p)]->click();
    }
    QCoreApplication::processEvents();
    return true;
}

void klikken(benchmark::State& state, wp::toepassing& app) {
    wp::menstart& m = app.hoofdvenster();
    int rijen = 0;
    for (auto _ : state) {
        m.comschema->click();
        QCoreApplication::processEvents(); // the results window's first paint
        rijen = app.resultatenvenster() ? app.resultatenvenster()->rijtal() - 2 : 0;
    }
    state.counters["wedstrijden"] = rijen;
    state.counters["VmHWM_MB"] = piekgeheugenmb();
}

void klik(benchmark::State& state) {
    wp::toepassing app(proefmap());
    if (!vul(app))
        return state.SkipWithError("start-up failed");
    klikken(state, app);
}

// The same with a bound tournament file in which every match has a result: each generation
// carries all 67,914 results over and writes the file whole.
void klikgebonden(benchmark::State& state) {
    wp::toepassing app(proefmap());
    if (!vul(app))
        return state.SkipWithError("start-up failed");
    app.hoofdvenster().comschema->click();
    wp::staat& s = app.gedeeld();
    if (!s.laatsteschema)
        return state.SkipWithError("generation failed");
    for (std::size_t i = 0; i < s.laatsteschema->sleutels.size(); ++i)
        s.uitslag[s.laatsteschema->sleutels[i]] = {int(i % 30), int(i * 7 % 30)};
    if (!app.bewaartoernooi(schrijfmap->filePath(QStringLiteral("groot.toernooi"))))
        return state.SkipWithError("save failed");
    klikken(state, app);
    state.counters["uitslagen"] = double(s.uitslag.size());
}

// One result typed into the entry window of the program with that bound file, until both the
// entry window is repainted: what Enter costs on the evening (a journal line, synced).
void uitslaggebonden(benchmark::State& state) {
    wp::toepassing app(proefmap());
    if (!vul(app))
        return state.SkipWithError("start-up failed");
    app.hoofdvenster().comschema->click();
    wp::staat& s = app.gedeeld();
    if (!s.laatsteschema)
        return state.SkipWithError("generation failed");
    for (std::size_t i = 0; i < s.laatsteschema->sleutels.size(); ++i)
        s.uitslag[s.laatsteschema->sleutels[i]] = {int(i % 30), int(i * 7 % 30)};
    if (!app.bewaartoernooi(schrijfmap->filePath(QStringLiteral("invoer.toernooi"))))
        return state.SkipWithError("save failed");
    app.hoofdvenster().meninvoeren->trigger();
    wp::frmuitslagen* invoer = app.invoervenster();
    if (!invoer)
        return state.SkipWithError("no entry window");
    QCoreApplication::processEvents();
    int k = 0;
    for (auto _ : state) {
        if (!invoer->voerin(k % 1000, QString::number(k % 50) + QStringLiteral("-7")))
            state.SkipWithError("refused");
        ++k;
        invoer->grduitslagen->viewport()->repaint();
    }
    state.counters["journaalregels"] = app.binding().records();
}

} // namespace

BENCHMARK(kern)->Unit(benchmark::kMillisecond);
BENCHMARK(kernmetbestand)->Unit(benchmark::kMillisecond);
BENCHMARK(klik)->Unit(benchmark::kMillisecond);
BENCHMARK(klikgebonden)->Unit(benchmark::kMillisecond);
BENCHMARK(uitslaggebonden)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir map;
    schrijfmap = &map;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
