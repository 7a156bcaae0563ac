#pragma once
// Draw of lots: redistributes the teams of the pools in use at random over those pools, each
// pool keeping its size.
#include <QStringList>

#include <cstdint>
#include <vector>

namespace wp {

// The program's one pseudo-random generator: uniform numbers in [0, 1), never seeded from a
// changing source. One instance lives for the whole run, so its sequence continues from draw to
// draw and starts the same at every program start.
class lotgenerator {
public:
    double volgende();

private:
    std::uint64_t toestand = 0x9E3779B97F4A7C15ull; // fixed start state
};

// Draws lots over `poules` (the lists of pools 1..aantalpoules, in pool order).
void loot(std::vector<QStringList>& poules, lotgenerator& generator);

} // namespace wp
