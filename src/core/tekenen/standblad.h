#pragma once
// The standings to hang on the wall: one table per pool in use (place, team, played, won, drawn,
// lost, for, against, difference, points) and the ranking rule under the last table, wrapped to
// the width of the tables, in a 21 by 29.7 system (portrait, one column of tables) or a 29.7 by
// 21 one (landscape, two columns). A table that does not fit in what is left of a column starts
// the next; only a table taller than a column continues, its title repeated with "(vervolg)" and
// its heads again. Every page has the title "Stand" and "blad n van m".
#include "model/eindronde.h"
#include "model/wedstrijdoverzicht.h"
#include "tekenen/tekenvlak.h"

#include <optional>
#include <vector>

namespace wp {

constexpr double standboven = 2.0;  // top of the first table on a page
constexpr double standonder = 28.7; // nothing runs below this (portrait; 1 cm above the foot)
constexpr double standstap = 0.6;   // one team's line at the smallest size

// How the tables take the page: across it (landscape) or down it, in one or two columns, and the
// size: fonts and heights `k` times the smallest (names at 11 points).
struct standindeling {
    bool liggend = false;
    int kolommen = 1;
    double k = 1;
    bool operator==(const standindeling&) const = default;
};

// The final ranking as the last table (or the only one): its lines, and how far it is decided
// ("Nog niet beslist: 5 van 26 plaatsen bekend."), which stands first under the tables.
struct eindstanddeel {
    std::vector<eindstandregel> regels;
    QString toelichting;
};

// The layout for tables of `regels` teams each: the fewest pages, then the largest size (at most
// names of 16 points), then portrait; everything on one page where that is possible at 11 points.
// `onderschrift`: characters of what else stands under the rule (the teams withdrawn). Two columns
// of tables only where a name of `langstenaam` characters keeps the names' size in their narrower
// tables when it would in one column: fewer columns on the page rather than smaller type.
standindeling kiesstandindeling(const std::vector<std::size_t>& regels, qsizetype onderschrift = 0,
                                qsizetype langstenaam = 0);
// The same for these standings, and the final ranking after them when given.
standindeling kiesstandindeling(const std::vector<poulestand>& standen, const eindstanddeel* eind = nullptr);

// The column heads of a table, left to right.
const std::vector<QString>& standkoppen();

// Draws the standings of `standen` and the rule, then `eind` when given; sets line width, the
// coordinate system and the font itself. False when the surface could not start a further page.
// Nothing to draw draws nothing. The tables are laid out as kiesstandindeling() says, or as
// `indeling` when given (the page's orientation must match). `bijschrift` (the points and the
// time) stands under the rule. Without pools: the final ranking alone, the prize list.
bool tekenstand(tekenvlak& vlak, const std::vector<poulestand>& standen, const QString& bijschrift = {},
                const std::optional<standindeling>& indeling = std::nullopt,
                const eindstanddeel* eind = nullptr);

} // namespace wp
