#pragma once
// The end of a benchmark's main once its Qt application object exists: run the benchmarks named
// on the command line.
#include <QByteArray>
#include <QtGlobal>

#include <benchmark/benchmark.h>

namespace wp::bank {

// Windows and fonts without a screen, unless QT_QPA_PLATFORM says otherwise; call before the
// application object is made.
inline void zonderscherm() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

inline int draai(int& argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace wp::bank
