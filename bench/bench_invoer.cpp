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
#include <memory>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

wp::staat& grootstaat() {
    static std::unique_ptr<wp::staat> s = [] {
        const wp::competitie c = wp::bank::grootste();
        wp::generatieuitkomst g = wp::stelschemaop(c, wp::werkmap(QStringLiteral(WP_DATAMAP)));
        auto t = std::make_unique<wp::staat>();
        if (!g.gelukt)
            std::abort();
        wp::speelschema sp = wp::maakspeelschema(c, g.schema, g.sleutels);
        t->schema = std::move(g.schema);
        // Every match of pool A but the last has a result: the standings are of a full pool.
        wp::uitslagen u;
        for (std::size_t i = 0; i + 1 < sp.sleutels.size(); ++i)
            if (sp.sleutels[i].poule == 1)
                u[sp.sleutels[i]] = {int(i % 30), int(i % 17)};
        t->avond.zetschema(std::move(sp), std::move(u));
        return t;
    }();
    return *s;
}

void invoerenenstand(benchmark::State& state) {
    wp::staat& s = grootstaat();
    wp::frmuitslagen invoer(s);
    wp::frmstand stand(s);
    // Both windows follow the evening's notification by themselves.
    invoer.show();
    stand.show();
    QApplication::processEvents();
    // The last match of pool A in the shown list.
    int rij = 0;
    for (int r = 0; r < invoer.model()->rowCount(); ++r)
        if (s.avond.schema()->sleutels[invoer.model()->getoond()[std::size_t(r)]].poule == 1)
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
    static std::unique_ptr<wp::staat> s = [] {
        auto t = std::make_unique<wp::staat>();
        const wp::staat& groot = grootstaat();
        t->schema = groot.schema;
        wp::uitslagen u = groot.avond.uitslag();
        const auto& sl = groot.avond.schema()->sleutels;
        for (std::size_t i = 1; i < sl.size(); ++i)
            u[sl[i]] = {int(i % 30), int(i % 17)};
        t->avond.zetschema(groot.avond.schema(), std::move(u));
        return t;
    }();
    wp::frmuitslagen invoer(*s);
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
