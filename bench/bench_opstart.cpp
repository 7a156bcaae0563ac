// Start-up time: from launching the process until its main window is exposed on screen, for
// wedstrijdplanner and, side by side, for the smallest Qt Widgets program showing a window.
// Both run headless (offscreen platform) and report once their first frame is painted; the
// target is at most twice the reference.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <chrono>

namespace {
void meet(benchmark::State& state, const QString& programma, const QStringList& argumenten) {
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    omgeving.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    omgeving.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.qpa.*=false"));
    for (auto _ : state) {
        QProcess p;
        p.setProcessEnvironment(omgeving);
        p.setProcessChannelMode(QProcess::SeparateChannels);
        QElapsedTimer klok;
        klok.start();
        p.start(programma, argumenten);
        bool gezien = false;
        while (!gezien && p.waitForReadyRead(10000))
            gezien = p.readAll().contains("blootgesteld");
        const auto verstreken = klok.nsecsElapsed();
        p.waitForFinished(10000);
        if (!gezien) {
            state.SkipWithError("the window was never exposed");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::nanoseconds(verstreken)).count());
    }
}

void BM_opstart_wedstrijdplanner(benchmark::State& state) {
    meet(state, QStringLiteral(WP_PROGRAMMA),
         {QStringLiteral("--meetopstart"), QStringLiteral("--werkmap"), QStringLiteral(WP_DATAMAP)});
}
void BM_opstart_referentie(benchmark::State& state) { meet(state, QStringLiteral(WP_REFERENTIE), {}); }
// The same window with one label: shows how much of the difference is loading the fonts.
void BM_opstart_referentie_tekst(benchmark::State& state) {
    meet(state, QStringLiteral(WP_REFERENTIE), {QStringLiteral("--tekst")});
}
} // namespace

BENCHMARK(BM_opstart_referentie)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_opstart_referentie_tekst)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_opstart_wedstrijdplanner)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

BENCHMARK_MAIN();
