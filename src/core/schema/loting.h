#pragma once
// Draw of lots: redistributes the teams of the pools in use at random over those pools, each
// pool keeping its size.
#include <QStringList>

#include <cstdint>
#include <optional>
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

// Undo of the last draw: the pools before it, for as long as the pools stand as the draw left
// them. Any edit since (a team added or removed, a pool added or removed, a file opened, a new
// competition) leaves other pools, and then there is nothing to undo. Compared by value, so no
// window has to report its edits.
class lotingherstel {
public:
    // A draw turned `voor` into `na` (both the pools in use, in pool order).
    void onthoud(std::vector<QStringList> voor, std::vector<QStringList> na);
    // Whether `nu` (the pools in use now) is still what the last draw left.
    bool kanherstellen(const std::vector<QStringList>& nu) const;
    // The pools to put back when kanherstellen(nu); nothing otherwise. Either way the undo is
    // used up: a draw is undone once.
    std::optional<std::vector<QStringList>> herstel(const std::vector<QStringList>& nu);

private:
    std::vector<QStringList> voorloting;
    std::optional<std::vector<QStringList>> naloting;
};

} // namespace wp
