#pragma once
// The standings to hang on the wall: one table per pool in use (place, team, played, won, drawn,
// lost, for, against, difference, points) and the ranking rule under the last table, wrapped to
// the width of the tables, in a 21 by 29.7 system. A table that does not fit in what is left of
// a page starts the next; only a table taller than a page continues, its title repeated with
// "(vervolg)" and its heads again. Every page has the title "Stand" and "blad n van m".
#include "model/wedstrijdoverzicht.h"
#include "tekenen/tekenvlak.h"

#include <vector>

namespace wp {

constexpr double standboven = 2.0;  // top of the first table on a page
constexpr double standonder = 28.7; // nothing runs below this
constexpr double standstap = 0.6;   // one team's line

// The column heads of a table, left to right.
const std::vector<QString>& standkoppen();

// Draws the standings of `standen` and the rule; sets line width, the coordinate system and the
// font itself. False when the surface could not start a further page. No pools draw nothing.
// The tables take the largest size at which they all fit on one page. `bijschrift` (the points
// and the time) stands under the rule.
bool tekenstand(tekenvlak& vlak, const std::vector<poulestand>& standen, const QString& bijschrift = {});

} // namespace wp
