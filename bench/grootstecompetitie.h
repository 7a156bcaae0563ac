#pragma once
// Shared by the benchmarks: the largest competition the program allows (7 pools of 99 teams,
// "Dubbel", 7 fields: 67,914 matches), a tournament of a competition played, and the process's
// peak memory.
#include "basis/werkmap.h"
#include "bestanden/toernooibestand.h"
#include "model/competitie.h"
#include "schema/generatie.h"

#include <QFile>
#include <QTemporaryDir>

namespace wp::bank {

// The 99 team names of pool p (1..7); `tussen` stands between the pool letter and the number.
inline QStringList grootsteteams(int p, const QString& tussen = QStringLiteral(" team ")) {
    QStringList t;
    for (int k = 1; k <= 99; ++k)
        t.append(poulenaam(p) + tussen + QString::number(k));
    return t;
}

inline competitie grootste(const QString& tussen = QStringLiteral(" team ")) {
    competitie c;
    c.aantalpoules = maxpoules;
    c.aantalvelden = maxvelden;
    for (int p = 1; p <= maxpoules; ++p)
        c.poules[std::size_t(p - 1)] = {grootsteteams(p, tussen), true};
    return c;
}

// The tournament of `c` with its schedule generated and every `elke`-th match played (no schedule
// where the generation fails). results.dat goes to a folder of its own, not into the data folder.
inline toernooi gespeeld(const competitie& c, std::size_t elke = 1) {
    const QTemporaryDir map;
    const generatieuitkomst g = stelschemaop(c, werkmap(QStringLiteral(WP_DATAMAP), map.path()));
    toernooi t;
    t.wedstrijd = c;
    if (!g.gelukt)
        return t;
    t.schema = maakspeelschema(c, g.schema, g.sleutels);
    for (std::size_t i = 0; i < g.sleutels.size(); i += elke)
        t.uitslag[g.sleutels[i]] = {int(i % 30), int(i * 7 % 30)};
    return t;
}

// VmHWM of /proc/self/status in MiB (0 where it cannot be read).
inline double piekgeheugenmb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& regel : f.readAll().split('\n'))
        if (regel.startsWith("VmHWM:"))
            return regel.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

} // namespace wp::bank
