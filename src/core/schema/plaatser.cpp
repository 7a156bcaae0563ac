#include "schema/plaatser.h"

#include "schema/generatie.h"

#include <algorithm>

namespace wp {

std::vector<plaatsing> plaats(const std::vector<std::vector<teampaar>>& poules, int aantalteams,
                              int aantalvelden, bool meerdaneen) {
    const int aantal = int(poules.size());
    aantalvelden = std::max(aantalvelden, 1); // with no field at all no round would ever fill
    std::size_t totaal = 0;
    for (const auto& p : poules)
        totaal += p.size();

    std::vector<plaatsing> uit;
    uit.reserve(totaal);
    std::vector<int> gespeeld(std::size_t(aantal), 0);
    // "Busy in round r" is stored as the round number, so nothing is cleared between rounds.
    std::vector<int> bezet(std::size_t(aantalteams), 0);
    std::vector<int> poulesinronde(std::size_t(aantal), 0);
    // A pool's progress key changes only when the pool plays, so it is kept, not recomputed.
    std::vector<int> sleutel(std::size_t(aantal), 0);
    for (int p = 0; p < aantal; ++p)
        sleutel[std::size_t(p)] = voortgang(0, int(poules[std::size_t(p)].size()));
    std::vector<int> volgorde(std::size_t(aantal), 0);

    int ronde = 0;
    while (uit.size() < totaal) {
        ++ronde;
        for (int veld = 1; veld <= aantalvelden && uit.size() < totaal; ++veld) {
            // Keys 0..100 compare as their zero-padded texts do; insertion sort is stable, so
            // pools with equal progress stay in pool order.
            for (int p = 0; p < aantal; ++p) {
                int i = p;
                while (i > 0 &&
                       sleutel[std::size_t(volgorde[std::size_t(i - 1)])] > sleutel[std::size_t(p)]) {
                    volgorde[std::size_t(i)] = volgorde[std::size_t(i - 1)];
                    --i;
                }
                volgorde[std::size_t(i)] = p;
            }
            for (int i = 0; i < aantal; ++i) {
                const auto p = std::size_t(volgorde[std::size_t(i)]);
                if (std::size_t(gespeeld[p]) >= poules[p].size())
                    continue;
                const teampaar& m = poules[p][std::size_t(gespeeld[p])];
                if (bezet[std::size_t(m.team1)] == ronde || bezet[std::size_t(m.team2)] == ronde)
                    continue;
                if (!meerdaneen && poulesinronde[p] == ronde)
                    continue;
                bezet[std::size_t(m.team1)] = ronde;
                bezet[std::size_t(m.team2)] = ronde;
                poulesinronde[p] = ronde;
                ++gespeeld[p];
                sleutel[p] = voortgang(gespeeld[p], int(poules[p].size()));
                uit.push_back({ronde, veld, int(p)});
                break;
            }
        }
    }
    return uit;
}

} // namespace wp
