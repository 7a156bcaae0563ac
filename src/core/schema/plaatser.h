#pragma once
// The placer at the heart of schedule generation, apart from files and texts so that measuring
// and benchmarking run exactly the code that genereer runs.
#include <vector>

namespace wp {

// One match of a pool as the placer sees it: both teams as ids, equal ids for equal names.
struct teampaar {
    int team1 = 0;
    int team2 = 0;
};

// Where one match went. Matches come out in match-number order; the k-th placement of pool
// `poule` (0-based) is that pool's k-th match.
struct plaatsing {
    int ronde = 0; // from 1
    int veld = 0;  // 1..aantalvelden
    int poule = 0; // index into the pools passed in
};

// Places the matches of `poules` (each in its own play order; team ids 0..aantalteams-1) round
// by round onto `aantalvelden` fields. For every field the pools are ranked by progress (stable,
// so equal progress keeps pool order) and the first pool whose next match involves no team that
// already plays this round gets the field; without `meerdaneen` a pool that already plays this
// round is refused too. A field that no pool fits stays empty.
std::vector<plaatsing> plaats(const std::vector<std::vector<teampaar>>& poules, int aantalteams,
                              int aantalvelden, bool meerdaneen);

} // namespace wp
