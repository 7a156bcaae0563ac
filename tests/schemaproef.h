#pragma once
// Small schedules built by hand for the venue outputs: rows as generation writes them (record
// texts, padded), keys beside them, and the pool lists.
#include "bestanden/wedstrijdrecord.h"
#include "model/uitslag.h"

namespace wp::proef {

struct proefwedstrijd {
    int poule, speler1, speler2, veld;
    QString tijd; // "9:30"
    int ronde = 1;
    int keer = 1; // the leg: 2 for the second time the pair meets in the pool
};

inline QString vast(const QString& t, int breedte) {
    return t.leftJustified(breedte, QLatin1Char(' '), true);
}

// The schedule of `wedstrijden` in this order, over the pool lists `teams` (pool p is teams[p-1]).
inline speelschema maakschema(const std::vector<QStringList>& teams,
                              const std::vector<proefwedstrijd>& wedstrijden) {
    speelschema s;
    s.teams = teams;
    int nr = 0;
    for (const proefwedstrijd& w : wedstrijden) {
        ++nr;
        const QStringList uurmin = w.tijd.split(QLatin1Char(':'));
        const QStringList& lijst = teams[std::size_t(w.poule - 1)];
        s.rijen.push_back({vast(QString::number(nr), 3), vast(QString::number(w.ronde), 2),
                           vast(uurmin.value(0), 2) + QLatin1Char(':') + uurmin.value(1),
                           vast(poulenaam(w.poule), 2), vast(QString::number(w.veld), 2),
                           vast(lijst.value(w.speler1 - 1), 25), vast(lijst.value(w.speler2 - 1), 25)});
        s.sleutels.push_back({w.poule, w.speler1, w.speler2, w.keer});
    }
    return s;
}

// `aantal` matches of one pool of two teams, alternating home and away, on `velden` fields in
// turn, a round of 15 minutes per `velden` matches from 9:00.
inline speelschema reeks(int aantal, int velden = 1) {
    std::vector<proefwedstrijd> w;
    for (int i = 0; i < aantal; ++i) {
        const int minuten = 9 * 60 + (i / velden) * 15;
        w.push_back({1, i % 2 ? 2 : 1, i % 2 ? 1 : 2, i % velden + 1,
                     QStringLiteral("%1:%2").arg(minuten / 60).arg(minuten % 60, 2, 10, QLatin1Char('0')),
                     i / velden + 1});
    }
    return maakschema({{QStringLiteral("Rood"), QStringLiteral("Wit")}}, w);
}

} // namespace wp::proef
