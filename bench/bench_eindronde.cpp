// One result entered on the largest competition (7 pools of 99 teams, "Dubbel": 67,914 pool
// matches) with a final round of 4 a pool (28 qualifiers, 32 slots, every place played out), as
// the program does it between Enter and the next frame: the entry window's check and the one
// entry path, then what the bracket window (its boxes) and the final ranking recompute.
//
//   poule:      a pool result corrected when every pool is complete, so the qualifiers move
//   eerste:     a first-round result whose winner changes, later rounds unplayed, so the
//               winner's and the loser's next matches follow
//   correctie:  the same with the whole bracket played: the later results that no longer hold
//               the same teams are dropped (the state is put back outside the measurement)
#include "bankmain.h"
#include "basis/werkmap.h"
#include "grootstecompetitie.h"
#include "model/eindronde.h"
#include "model/stand.h"
#include "schema/generatie.h"
#include "schema/uitslaginvoer.h"
#include "tekenen/eindrondeblad.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

struct toestand {
    wp::speelschema schema;
    wp::uitslagen uitslag;
    wp::puntentelling punten;
};

// The largest competition with its final round generated and every pool match played.
const toestand& gespeeld() {
    static const toestand t = [] {
        wp::competitie c = wp::bank::grootste();
        c.eindronde = {4, wp::eindschema::rang, wp::eindplaatsen::alle};
        // results.dat goes to a folder of its own, not into the data folder.
        const QTemporaryDir map;
        const wp::generatieuitkomst g =
            wp::stelschemaop(c, wp::werkmap(QStringLiteral(WP_DATAMAP), map.path()));
        if (!g.gelukt)
            std::abort();
        toestand s{wp::maakspeelschema(c, g.schema, g.sleutels), {}, {}};
        for (std::size_t i = 0; i < s.schema.sleutels.size(); ++i)
            if (!wp::iseindsleutel(s.schema.sleutels[i]))
                s.uitslag[s.schema.sleutels[i]] = {int(i * 7 % 31), int(i * 13 % 29)};
        if (!wp::voerin(s.schema, s.uitslag, s.punten, {}))
            std::abort();
        return s;
    }();
    return t;
}

// What the program does with one typed result: the number of results it dropped, nothing when
// it was refused.
std::optional<std::size_t> voerin(toestand& t, const wp::uitslagwijziging& w) {
    const wp::leesuitkomst<wp::invoergevolg> proef = wp::toetsinvoer(t.schema, t.uitslag, t.punten, {w});
    if (!proef)
        return std::nullopt;
    const wp::leesuitkomst<wp::invoergevolg> g = wp::voerin(t.schema, t.uitslag, t.punten, {w});
    if (!g)
        return std::nullopt;
    // The bracket window draws the boxes; the ranking window and the standings' ranking follow.
    const wp::eindronde e = wp::berekeneindronde(t.schema, t.uitslag, t.punten);
    benchmark::DoNotOptimize(wp::eindrondevakken(e, t.schema));
    const wp::eindronde f = wp::berekeneindronde(t.schema, t.uitslag, t.punten);
    benchmark::DoNotOptimize(wp::eindstand(f, t.schema, t.uitslag, t.punten));
    return g->vervallen.size();
}

void melden(benchmark::State& state, const toestand& t) {
    const wp::eindronde e = wp::berekeneindronde(t.schema, t.uitslag, t.punten);
    state.counters["geplaatst"] = e.aantal;
    state.counters["slots"] = e.grootte;
    state.counters["uitslagen"] = double(t.uitslag.size());
}

// Pool A's first four in order, which the qualifiers follow.
std::vector<int> eerstevier(const toestand& t) {
    std::vector<int> uit;
    for (const wp::standregel& r : wp::berekenstand(t.schema, 1, t.uitslag, t.punten))
        if (uit.size() < 4)
            uit.push_back(r.team);
    return uit;
}

// A match between two of pool A's first five whose result, 0-60 one way and 60-0 the other,
// changes who goes through or in what order.
void poule(benchmark::State& state) {
    toestand t = gespeeld();
    const std::vector<wp::standregel> stand = wp::berekenstand(t.schema, 1, t.uitslag, t.punten);
    const auto bovenin = [&](int team) {
        for (std::size_t i = 0; i < 5; ++i)
            if (stand[i].team == team)
                return true;
        return false;
    };
    const wp::uitslag heen{0, 60}, terug{60, 0};
    std::optional<wp::wedstrijdsleutel> gekozen;
    for (const wp::wedstrijdsleutel& k : t.schema.sleutels) {
        if (k.poule != 1 || !bovenin(k.speler1) || !bovenin(k.speler2))
            continue;
        const wp::uitslag was = t.uitslag.at(k);
        t.uitslag[k] = heen;
        const std::vector<int> a = eerstevier(t);
        t.uitslag[k] = terug;
        const bool beweegt = a != eerstevier(t);
        t.uitslag[k] = was;
        if (beweegt) {
            gekozen = k;
            break;
        }
    }
    if (!gekozen) {
        state.SkipWithError("no pool result moves the qualifiers");
        return;
    }
    bool om = false;
    for (auto _ : state)
        if (!voerin(t, {*gekozen, (om = !om) ? heen : terug}))
            state.SkipWithError("refused");
    melden(state, t);
}

// The first real first-round match of the main bracket.
std::optional<wp::wedstrijdsleutel> eerstewedstrijd(const toestand& t) {
    for (const wp::eindwedstrijd& w : wp::berekeneindronde(t.schema, t.uitslag, t.punten).wedstrijden)
        if (w.echt && w.ronde == 1 && w.beste == 1)
            return w.sleutel();
    return std::nullopt;
}

void eerste(benchmark::State& state) {
    toestand t = gespeeld();
    const std::optional<wp::wedstrijdsleutel> k = eerstewedstrijd(t);
    if (!k) {
        state.SkipWithError("no first-round match");
        return;
    }
    bool om = false;
    for (auto _ : state)
        if (!voerin(t, {*k, (om = !om) ? wp::uitslag{21, 15} : wp::uitslag{15, 21}}))
            state.SkipWithError("refused");
    melden(state, t);
}

// Every final-round match played, the winner of a first-round match changed.
void correctie(benchmark::State& state) {
    toestand t = gespeeld();
    const std::optional<wp::wedstrijdsleutel> k = eerstewedstrijd(t);
    if (!k) {
        state.SkipWithError("no first-round match");
        return;
    }
    // Round by round: each match's teams follow from the results before it.
    for (bool verder = true; verder;) {
        verder = false;
        for (const wp::eindwedstrijd& w : wp::berekeneindronde(t.schema, t.uitslag, t.punten).wedstrijden)
            if (w.echt && w.team[0] && w.team[1] && !w.score) {
                if (!wp::voerin(t.schema, t.uitslag, t.punten, {{w.sleutel(), wp::uitslag{21, 15}}})) {
                    state.SkipWithError("a final-round result refused");
                    return;
                }
                verder = true;
            }
    }
    const toestand vol = t;
    std::size_t vervallen = 0;
    for (auto _ : state) {
        if (const std::optional<std::size_t> weg = voerin(t, {*k, wp::uitslag{15, 21}}))
            vervallen = *weg;
        else
            state.SkipWithError("refused");
        // Back as it was: the final round's results and rows (the pools' are untouched).
        state.PauseTiming();
        for (auto it = vol.uitslag.begin(); it != vol.uitslag.end() && wp::iseindsleutel(it->first); ++it)
            t.uitslag[it->first] = it->second;
        for (std::size_t i = wp::poulewedstrijden(vol.schema); i < vol.schema.rijen.size(); ++i)
            t.schema.rijen[i] = vol.schema.rijen[i];
        state.ResumeTiming();
    }
    if (t.uitslag != vol.uitslag || t.schema.rijen != vol.schema.rijen)
        state.SkipWithError("not put back");
    state.counters["vervallen"] = double(vervallen);
    melden(state, t);
}

} // namespace

BENCHMARK(poule)->Unit(benchmark::kMillisecond);
BENCHMARK(eerste)->Unit(benchmark::kMillisecond);
BENCHMARK(correctie)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return wp::bank::draai(argc, argv);
}
