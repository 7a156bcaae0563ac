// The results window with the largest schedule (67,914 matches, synthetic rows padded as the
// record fields are): filling and showing it offscreen, appending row by row, queries on it, and
// a jump to the end with a repaint.
#include "bankmain.h"
#include "result.h"
#include "schemamodel.h"

#include <QApplication>
#include <QScrollBar>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// Times the results window on one synthetic schedule, which groot() builds on its first call and
// then shares unchanged with the benchmarks. The two fill benchmarks make a new state and window
// in each iteration, so construction and teardown count as well. Selecting and scrolling prepare
// their window once, before the loop, and time only the operation with its repaint. toon() paints
// directly instead of queueing an update, so the drawing is done before it returns.
constexpr int aantal = 67914;

QString vast(const QString& t, int breedte) {
    return t.leftJustified(breedte, QLatin1Char(' '), true);
}

const wp::schematabel& groot() {
    static const wp::schematabel t = [] {
        wp::schematabel s;
        s.reserve(aantal);
        for (int i = 0; i < aantal; ++i) {
            const int poule = i % 7, veld = i % 7 + 1;
            const QString letter = wp::poulenaam(poule + 1);
            // Texts are padded or cut to a fixed width, so hour 9 becomes "9 " and the time reads
            // "9 :30". The second team number lies 37 places further, modulo 99, so no team meets
            // itself: i = 0 gives team 1 against team 38.
            s.push_back({vast(QString::number(i + 1), 5), vast(QString::number(i / 7 % 99 + 1), 5),
                         vast(QString::number(9 + i / 700 % 10), 2) + QLatin1Char(':') + QStringLiteral("30"),
                         letter, QString::number(veld),
                         vast(letter + QStringLiteral(" team ") + QString::number(i % 99 + 1), 25),
                         vast(letter + QStringLiteral(" team ") + QString::number((i + 37) % 99 + 1), 25)});
        }
        return s;
    }();
    return t;
}

void toon(wp::result& w) {
    w.show();
    QApplication::processEvents();
    w.grid()->viewport()->repaint();
}

void vulentoon(benchmark::State& state) {
    for (auto _ : state) {
        wp::staat s;
        wp::result w(s);
        w.vul(groot());
        toon(w);
        benchmark::DoNotOptimize(w.rijtal());
    }
    state.counters["rijen"] = aantal;
}

void regelperregel(benchmark::State& state) {
    for (auto _ : state) {
        wp::staat s;
        wp::result w(s);
        for (const wp::schemarij& r : groot())
            w.resultaatregel(r);
        toon(w);
        benchmark::DoNotOptimize(w.rijtal());
    }
}

void selectie(benchmark::State& state, wp::selectiekolom kolom, const QString& waarde) {
    wp::staat s;
    s.schema = groot();
    wp::result w(s);
    w.vul(groot());
    toon(w);
    int rijen = 0;
    for (auto _ : state) {
        w.toonselectie(kolom, waarde);
        w.grid()->viewport()->repaint();
        rijen = w.rijtal();
    }
    state.counters["rijtal"] = rijen;
}

void naareinde(benchmark::State& state) {
    wp::staat s;
    wp::result w(s);
    w.vul(groot());
    toon(w);
    QScrollBar* balk = w.grid()->verticalScrollBar();
    bool onder = false;
    for (auto _ : state) {
        // Alternates between end and top, because setting the value the scroll bar already has
        // would move nothing and leave only the repaint to time.
        balk->setValue(onder ? 0 : balk->maximum());
        onder = !onder;
        w.grid()->viewport()->repaint();
    }
}

} // namespace

BENCHMARK(vulentoon)->Unit(benchmark::kMillisecond);
BENCHMARK(regelperregel)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(selectie, alles, wp::selectiekolom::alles, QStringLiteral("0"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(selectie, poule, wp::selectiekolom::poule, QStringLiteral("C"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(selectie, speler, wp::selectiekolom::speler, QStringLiteral("D team 12"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(naareinde)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Has to come before QApplication, which picks its platform plugin when it is constructed.
    wp::bank::zonderscherm();
    QApplication app(argc, argv);
    return wp::bank::draai(argc, argv);
}
