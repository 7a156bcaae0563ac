// The live evening on the largest competition (7 pools of 99 teams, "Dubbel", 7 fields: 67,914
// matches), half of it played: one result as the program takes it, the field freed and the next
// match called, and then every estimate of the evening made again.
//
//   uitslag/vast, uitslag/vrij:  the step and the estimates, under either field assignment
//   rust:                        the same under vrij with ten minutes' rest between matches
//   stap:                        the step alone (the field freed, the next call), without
//                                the estimates: what the queue itself costs
//   heropenen:                   the evening opened again: the input made from the schedule
//                                and every step so far replayed
//   invoer:                      the rules' input made from the schedule (once, when the
//                                evening is opened)
#include "bankmain.h"
#include "grootstecompetitie.h"
#include "model/eindronde.h"
#include "schema/verloop.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

const wp::toernooi& schema() {
    static const wp::toernooi t = wp::bank::gespeeld(wp::bank::grootste(), 1u << 30);
    if (!t.schema)
        std::abort();
    return t;
}

wp::verloopinvoer invoer(wp::veldtoewijzing toewijzing, int rust) {
    const wp::toernooi& t = schema();
    const wp::leesuitkomst<wp::tijdinstelling> tijden = wp::leestijden(t.wedstrijd.optie);
    if (!tijden)
        std::abort();
    const wp::verloopinstelling instelling =
        wp::verloopinstellingvan(*tijden, t.wedstrijd.aantalvelden, {toewijzing, rust});
    return wp::verloopinvoervan(*t.schema, {}, {}, {}, instelling);
}

// The evening begun at the first planned minute and played until half the matches are in: each
// time the match called longest ago ends two minutes before its step is over.
struct avond {
    wp::verloopinvoer in;
    wp::verloop l;
    int stap = 0;
    explicit avond(wp::verloopinvoer i) : in(std::move(i)), l(in), stap(in.instelling.stap) {
        stappen.push_back({in.wedstrijden.front().begin, wp::verloopsoort::begin});
        if (!l.verwerk(stappen.back()))
            std::abort();
        for (std::size_t gespeeld = 0; gespeeld < in.wedstrijden.size() / 2; ++gespeeld)
            if (!volgende())
                std::abort();
    }
    std::vector<wp::verloopstap> stappen; // every step taken, in order
    // The next result; false when nothing is called.
    bool volgende() {
        l.naar(l.nu());
        int eerste = -1;
        for (int veld = 1; veld <= wp::maxvelden; ++veld) {
            const int i = l.opveld(veld);
            if (i >= 0 &&
                (eerste < 0 || l.toestand(std::size_t(i)).sinds < l.toestand(std::size_t(eerste)).sinds))
                eerste = i;
        }
        if (eerste < 0)
            return false;
        const int einde = std::max(l.nu(), l.toestand(std::size_t(eerste)).sinds + stap - 2);
        stappen.push_back({einde, wp::verloopsoort::uitslag, in.wedstrijden[std::size_t(eerste)].nr});
        return bool(l.verwerk(stappen.back()));
    }
};

void uitslag(benchmark::State& state, wp::veldtoewijzing toewijzing, int rust) {
    const avond half(invoer(toewijzing, rust));
    std::size_t bekend = 0;
    for (auto _ : state) {
        // The copy is made and let go outside the measurement.
        state.PauseTiming();
        auto a = std::make_unique<avond>(half);
        state.ResumeTiming();
        if (!a->volgende())
            std::abort();
        a->l.naar(a->l.nu());
        std::vector<wp::verwachting> v = a->l.verwachtingen();
        benchmark::DoNotOptimize(v.data());
        state.PauseTiming();
        bekend =
            std::size_t(std::count_if(v.begin(), v.end(), [](const wp::verwachting& e) { return e.bekend; }));
        a.reset();
        v = {};
        state.ResumeTiming();
    }
    state.counters["wedstrijden"] = double(half.in.wedstrijden.size());
    state.counters["verwacht"] = double(bekend);
}

void BM_uitslag_vast(benchmark::State& state) {
    uitslag(state, wp::veldtoewijzing::vast, 0);
}
void BM_uitslag_vrij(benchmark::State& state) {
    uitslag(state, wp::veldtoewijzing::vrij, 0);
}
void BM_rust(benchmark::State& state) {
    uitslag(state, wp::veldtoewijzing::vrij, 10);
}

void BM_stap(benchmark::State& state) {
    const avond half(invoer(wp::veldtoewijzing::vrij, 0));
    for (auto _ : state) {
        state.PauseTiming();
        auto a = std::make_unique<avond>(half);
        state.ResumeTiming();
        if (!a->volgende())
            std::abort();
        a->l.naar(a->l.nu());
        benchmark::DoNotOptimize(a->l.opveld(1));
        state.PauseTiming();
        a.reset();
        state.ResumeTiming();
    }
}

void BM_heropenen(benchmark::State& state) {
    const avond half(invoer(wp::veldtoewijzing::vrij, 0));
    const wp::toernooi& t = schema();
    const wp::verloopinstelling instelling = half.in.instelling;
    for (auto _ : state) {
        const wp::verloopinvoer in = wp::verloopinvoervan(*t.schema, {}, {}, half.stappen, instelling);
        wp::verloop l(in);
        for (const wp::verloopstap& s : half.stappen)
            if (!l.verwerk(s))
                std::abort();
        l.naar(l.nu());
        benchmark::DoNotOptimize(l.opveld(1));
    }
    state.counters["stappen"] = double(half.stappen.size());
}

void BM_invoer(benchmark::State& state) {
    const wp::toernooi& t = schema();
    for (auto _ : state)
        benchmark::DoNotOptimize(wp::verloopinvoervan(*t.schema, t.uitslag, {}, {}, {}));
}

} // namespace

BENCHMARK(BM_uitslag_vast)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_uitslag_vrij)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_rust)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_stap)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_heropenen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_invoer)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return wp::bank::draai(argc, argv);
}
