// Start-up time, each program side by side with the smallest Qt program of its kind, all headless
// (offscreen platform):
// - the program, from launching the process until its main window's first frame is painted,
//   against the smallest Qt Widgets program showing a window (target: at most twice);
// - wedstrijdplanner-cli --version, from launching until the process has ended, against the
//   smallest Qt Core program printing a line (target: at most 1.5 times).
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <chrono>

namespace {

QProcessEnvironment omgeving() {
    QProcessEnvironment o = QProcessEnvironment::systemEnvironment();
    o.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    o.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.qpa.*=false"));
    return o;
}

void zettijd(benchmark::State& state, qint64 nanoseconden) {
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::nanoseconds(nanoseconden)).count());
}

// Until the program prints that its window is exposed.
void totvenster(benchmark::State& state, const QString& programma, const QStringList& argumenten) {
    const QProcessEnvironment o = omgeving();
    for (auto _ : state) {
        QProcess p;
        p.setProcessEnvironment(o);
        p.setProcessChannelMode(QProcess::SeparateChannels);
        QElapsedTimer klok;
        klok.start();
        p.start(programma, argumenten);
        bool gezien = false;
        while (!gezien && p.waitForReadyRead(10000))
            gezien = p.readAll().contains("blootgesteld");
        const qint64 verstreken = klok.nsecsElapsed();
        p.waitForFinished(10000);
        if (!gezien) {
            state.SkipWithError("the window was never exposed");
            break;
        }
        zettijd(state, verstreken);
    }
}

// Until the process has ended, having printed its line.
void toteinde(benchmark::State& state, const QString& programma, const QStringList& argumenten) {
    const QProcessEnvironment o = omgeving();
    for (auto _ : state) {
        QProcess p;
        p.setProcessEnvironment(o);
        QElapsedTimer klok;
        klok.start();
        p.start(programma, argumenten);
        const bool klaar = p.waitForFinished(10000);
        const qint64 verstreken = klok.nsecsElapsed();
        if (!klaar || p.exitCode() != 0 || p.readAllStandardOutput().isEmpty()) {
            state.SkipWithError("the program did not print its line and end");
            break;
        }
        zettijd(state, verstreken);
    }
}

void BM_opstart_wedstrijdplanner(benchmark::State& state) {
    totvenster(state, QStringLiteral(WP_PROGRAMMA),
               {QStringLiteral("--werkmap"), QStringLiteral(WP_DATAMAP)});
}
void BM_opstart_referentie(benchmark::State& state) {
    totvenster(state, QStringLiteral(WP_REFERENTIE), {});
}
// The same window with one label: shows how much of the difference is loading the fonts.
void BM_opstart_referentie_tekst(benchmark::State& state) {
    totvenster(state, QStringLiteral(WP_REFERENTIE), {QStringLiteral("--tekst")});
}

void BM_versie_cli(benchmark::State& state) {
    toteinde(state, QStringLiteral(WP_CLI), {QStringLiteral("--version")});
}
void BM_versie_kernreferentie(benchmark::State& state) {
    toteinde(state, QStringLiteral(WP_KERNREFERENTIE), {});
}

} // namespace

BENCHMARK(BM_opstart_referentie)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_opstart_referentie_tekst)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_opstart_wedstrijdplanner)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_versie_kernreferentie)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_versie_cli)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

BENCHMARK_MAIN();
