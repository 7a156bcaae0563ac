// The tournament-day windows with the largest competition (7 pools of 99 teams, "Dubbel", 7
// fields: 67,914 matches): one result typed into the entry window with the standings window
// following its pool (the work between Enter and the next frame), Enter where the next match
// without a result is round at the top, and opening both windows.
#include "bankmain.h"
#include "frmstand.h"
#include "frmuitslagen.h"
#include "grootstecompetitie.h"
#include "schema/generatie.h"
#include "standmodel.h"
#include "uitslagmodel.h"

#include <QApplication>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

wp::staat& grootstaat() {
    static wp::staat s = [] {
        const wp::competitie c = wp::bank::grootste();
        wp::generatieuitkomst g = wp::stelschemaop(c, wp::werkmap(QStringLiteral(WP_DATAMAP)));
        wp::staat t;
        if (!g.gelukt)
            std::abort();
        t.laatsteschema = wp::maakspeelschema(c, g.schema, g.sleutels);
        t.schema = std::move(g.schema);
        // Every match of pool A but the last has a result: the standings are of a full pool.
        const auto& sl = t.laatsteschema->sleutels;
        for (std::size_t i = 0; i + 1 < sl.size(); ++i)
            if (sl[i].poule == 1)
                t.uitslag[sl[i]] = {int(i % 30), int(i % 17)};
        return t;
    }();
    return s;
}

void invoerenenstand(benchmark::State& state) {
    wp::staat& s = grootstaat();
    wp::frmuitslagen invoer(s);
    wp::frmstand stand(s);
    QObject::connect(&invoer, &wp::frmuitslagen::gewijzigd, &stand, [&stand](int p) { stand.vernieuw(p); });
    invoer.show();
    stand.show();
    QApplication::processEvents();
    // The last match of pool A in the shown list.
    int rij = 0;
    for (int r = 0; r < invoer.model()->rowCount(); ++r)
        if (s.laatsteschema->sleutels[invoer.model()->getoond()[std::size_t(r)]].poule == 1)
            rij = r;
    int k = 0;
    for (auto _ : state) {
        const QString tekst = QString::number(k++ % 50) + QStringLiteral("-7");
        if (!invoer.voerin(rij, tekst))
            state.SkipWithError("refused");
        stand.grdstand[0]->viewport()->repaint();
        invoer.grduitslagen->viewport()->repaint();
    }
}

// Enter on the largest tournament where every match but the first has a result, typed into the
// last row: the next match without one is found round at the top of 67,914 rows.
void naarvolgendeopen(benchmark::State& state) {
    static wp::staat s = [] {
        wp::staat t = grootstaat();
        const auto& sl = t.laatsteschema->sleutels;
        for (std::size_t i = 1; i < sl.size(); ++i)
            t.uitslag[sl[i]] = {int(i % 30), int(i % 17)};
        return t;
    }();
    wp::frmuitslagen invoer(s);
    invoer.show();
    QApplication::processEvents();
    const int rij = invoer.model()->rowCount() - 1;
    int k = 0;
    for (auto _ : state) {
        if (!invoer.voerin(rij, QString::number(k++ % 50) + QStringLiteral("-7")))
            state.SkipWithError("refused");
        invoer.grduitslagen->viewport()->repaint();
    }
}

void vensters(benchmark::State& state) {
    wp::staat& s = grootstaat();
    for (auto _ : state) {
        wp::frmuitslagen invoer(s);
        wp::frmstand stand(s);
        invoer.show();
        stand.show();
        QApplication::processEvents();
    }
}

} // namespace

BENCHMARK(invoerenenstand)->Unit(benchmark::kMillisecond);
BENCHMARK(naarvolgendeopen)->Unit(benchmark::kMillisecond);
BENCHMARK(vensters)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    wp::bank::zonderscherm();
    QApplication app(argc, argv);
    return wp::bank::draai(argc, argv);
}
