// The whole "&Schema genereren" click on the largest competition (7 pools of 99 teams, Dubbel,
// 7 fields: 67,914 matches), offscreen, until the results window is shown and painted, side by
// side with the core alone and the core with results.dat, in one run; and the same with a bound
// tournament file. Peak memory (VmHWM) is reported as a counter.
#include "bankmain.h"
#include "frmuitslagen.h"
#include "grootstecompetitie.h"
#include "melding.h"
#include "menstart.h"
#include "result.h"
#include "schema/generatie.h"
#include "toepassing.h"
#include "vensterregels/toernooidag.h"

#include <QApplication>
#include <QElapsedTimer>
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

// Carrying all 67,914 results over to the schedule made again: what a click with a bound file
// does before it shows the schedule.
void overdragen(benchmark::State& state) {
    const wp::competitie c = grootste();
    const wp::generatieuitkomst g = wp::stelschemaop(c, proefmap());
    const wp::speelschema s = wp::maakspeelschema(c, g.schema, g.sleutels);
    wp::uitslagen u;
    for (std::size_t i = 0; i < s.sleutels.size(); ++i)
        u[s.sleutels[i]] = {int(i % 30), int(i * 7 % 30)};
    for (auto _ : state)
        benchmark::DoNotOptimize(wp::draaguitslagenover(s, u, s).behouden.size());
}

// When the schedule ends, read from the 67,914 time cells: twice per click (the status line and
// the midnight warning).
void einde(benchmark::State& state) {
    const wp::competitie c = grootste();
    const wp::generatieuitkomst g = wp::stelschemaop(c, proefmap());
    for (auto _ : state)
        benchmark::DoNotOptimize(wp::eindevan(g.schema, 10));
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

// The click until the results window is painted. A write of the bound file that goes on after
// the paint is waited for outside the timing (reported as `naschrijven_ms`), unless `metschrijven`.
void klikken(benchmark::State& state, wp::toepassing& app, bool metschrijven = false) {
    wp::menstart& m = app.hoofdvenster();
    int rijen = 0;
    double naschrijven = 0;
    for (auto _ : state) {
        m.comschema->click();
        QCoreApplication::processEvents(); // the results window's first paint
        rijen = app.resultatenvenster() ? app.resultatenvenster()->rijtal() - 2 : 0;
        if (metschrijven) {
            app.wachtopbestand();
            continue;
        }
        state.PauseTiming();
        QElapsedTimer t;
        t.start();
        app.wachtopbestand();
        naschrijven += double(t.nsecsElapsed()) / 1e6;
        state.ResumeTiming();
    }
    state.counters["wedstrijden"] = rijen;
    if (!metschrijven)
        state.counters["naschrijven_ms"] =
            benchmark::Counter(naschrijven, benchmark::Counter::kAvgIterations);
    state.counters["VmHWM_MB"] = piekgeheugenmb();
}

void klik(benchmark::State& state) {
    wp::toepassing app(proefmap());
    if (!vul(app))
        return state.SkipWithError("start-up failed");
    klikken(state, app);
}

// The largest competition generated once, every match given a result, and saved as the bound
// tournament file `naam`.
bool bindgroot(benchmark::State& state, wp::toepassing& app, const QString& naam) {
    if (!vul(app)) {
        state.SkipWithError("start-up failed");
        return false;
    }
    app.hoofdvenster().comschema->click();
    wp::staat& s = app.gedeeld();
    if (!s.avond.schema()) {
        state.SkipWithError("generation failed");
        return false;
    }
    wp::uitslagen u;
    for (std::size_t i = 0; i < s.avond.schema()->sleutels.size(); ++i)
        u[s.avond.schema()->sleutels[i]] = {int(i % 30), int(i * 7 % 30)};
    s.avond.zetschema(*s.avond.schema(), std::move(u));
    if (!app.bewaartoernooi(schrijfmap->filePath(naam))) {
        state.SkipWithError("save failed");
        return false;
    }
    return true;
}

// The same with that bound file: each generation carries all 67,914 results over and writes the
// file whole.
void klikgebonden(benchmark::State& state) {
    wp::toepassing app(proefmap());
    if (!bindgroot(state, app, QStringLiteral("groot.toernooi")))
        return;
    klikken(state, app);
    state.counters["uitslagen"] = double(app.gedeeld().avond.uitslag().size());
}

// ... until the file is written too.
void klikgebondengeschreven(benchmark::State& state) {
    wp::toepassing app(proefmap());
    if (!bindgroot(state, app, QStringLiteral("geschreven.toernooi")))
        return;
    klikken(state, app, true);
}

// One result typed into the entry window of the program with that bound file, until both the
// entry window is repainted: what Enter costs on the evening (a journal line, synced).
void uitslaggebonden(benchmark::State& state) {
    wp::toepassing app(proefmap());
    if (!bindgroot(state, app, QStringLiteral("invoer.toernooi")))
        return;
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
BENCHMARK(overdragen)->Unit(benchmark::kMillisecond);
BENCHMARK(einde)->Unit(benchmark::kMillisecond);
BENCHMARK(klik)->Unit(benchmark::kMillisecond);
BENCHMARK(klikgebonden)->Unit(benchmark::kMillisecond);
BENCHMARK(klikgebondengeschreven)->Unit(benchmark::kMillisecond);
BENCHMARK(uitslaggebonden)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    wp::bank::zonderscherm();
    QApplication app(argc, argv);
    QTemporaryDir map;
    schrijfmap = &map;
    // The warning that the largest schedule runs past midnight is collected, not shown.
    wp::meldingenverzamelaar meldingen;
    return wp::bank::draai(argc, argv);
}
