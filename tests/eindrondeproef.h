#pragma once
// Tournaments for the final round's tests: pools that each play a single round robin, results
// that rank every pool in list order, and a bracket played out by a rule.
#include "model/eindronde.h"
#include "schema/eindrondeschema.h"
#include "schemaproef.h"

#include <functional>

namespace wp::proef {

// Pool p (1-based) of size groottes[p-1], teams named "<letter><position>" ("A1", "A2", ...); the
// matches of each pool one round each, pool after pool.
inline speelschema poules(const std::vector<int>& groottes) {
    std::vector<QStringList> teams;
    std::vector<proefwedstrijd> w;
    int ronde = 0;
    for (std::size_t p = 0; p < groottes.size(); ++p) {
        QStringList lijst;
        for (int t = 1; t <= groottes[p]; ++t)
            lijst.append(poulenaam(int(p) + 1) + QString::number(t));
        teams.push_back(lijst);
        for (int a = 1; a <= groottes[p]; ++a)
            for (int b = a + 1; b <= groottes[p]; ++b)
                w.push_back({int(p) + 1, a, b, 1, QStringLiteral("9:30"), ++ronde});
    }
    return maakschema(teams, w);
}

// Every pool match played: the team higher in the list wins, `winst` against `verlies`.
inline void speelpoules(const speelschema& s, uitslagen& u, int winst = 2, int verlies = 1) {
    for (const wedstrijdsleutel& k : s.sleutels)
        if (!iseindsleutel(k))
            u[k] = k.speler1 < k.speler2 ? uitslag{winst, verlies} : uitslag{verlies, winst};
}

// Every final-round match entered round by round, once its teams are known, the winner chosen by
// `eerstewint` (true: Speler 1).
inline void speeleindronde(const speelschema& s, uitslagen& u, const puntentelling& telling,
                           const std::function<bool(const eindwedstrijd&)>& eerstewint) {
    for (bool verder = true; verder;) {
        verder = false;
        const eindronde e = berekeneindronde(s, u, telling);
        for (const eindwedstrijd& w : e.wedstrijden)
            if (w.echt && w.team[0] && w.team[1] && !u.contains(w.sleutel())) {
                u[w.sleutel()] = eerstewint(w) ? uitslag{3, 0} : uitslag{0, 3};
                verder = true;
            }
    }
}

// Two pools of three, two through (kruis, derde), the pools played and the final round scheduled:
// semi-finals A1-B2 and B1-A2, then 3/4 and F.
inline speelschema halvefinales(uitslagen& u) {
    speelschema s = poules({3, 3});
    speelpoules(s, u);
    const leesuitkomst<speelschema> z = zeteindronde(s, {2, std::nullopt, eindplaatsen::derde}, {}, 2, u, {});
    if (!z)
        qFatal("%s", qPrintable(z.fout()));
    return *z;
}

} // namespace wp::proef
