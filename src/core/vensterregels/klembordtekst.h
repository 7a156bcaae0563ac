#pragma once
// The texts the windows put on the clipboard: the results grid's clip format and the main
// window's copy of the pools.
#include "model/competitie.h"
#include "model/eindronde.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace wp {

// A rectangle of grid cells, bounds included (0-based rows of the shown matches, columns 0..6).
struct celbereik {
    int boven = 0;
    int onder = 0;
    int links = 0;
    int rechts = 0;
};

// The cells of `bereik` in the grid's clip format: the cells of a row separated by a tab, the
// rows by a carriage return, nothing after the last. Rows past the end of `rijen` (the grid's
// empty last row) and columns outside 0..6 give empty cells.
QString kliptekst(const schematabel& rijen, const celbereik& bereik);

// The teams of `poules` as a table: row r holds the r-th team of every pool, each followed by a
// tab; every row ends with a lone carriage return.
QString kopietekst(const std::vector<QStringList>& poules);

// The final ranking as a table to paste into a spreadsheet or a letter: "Plaats", "Team", "Poule",
// then a line per team (place, team as eindstandnaam() gives it, pool), the fields separated by a
// tab, every line ended by a line feed.
QString eindstandkliptekst(const std::vector<eindstandregel>& regels);

} // namespace wp
