#pragma once
// The printed match list: a ruled table of the rows the results grid shows, header row first,
// in a 21 by 29.7 system (about centimetres on A4). A list longer than a page continues on
// further pages, each starting with the header row.
#include "tekenen/tekenvlak.h"

#include <QString>

#include <array>
#include <vector>

namespace wp {

using lijstrij = std::array<QString, 7>;

constexpr double lijstbreedte = 21;
constexpr double lijsthoogte = 29.7;
constexpr double lijstboven = 2.5;
constexpr double lijstrechts = 18.5;
constexpr double lijststap = 0.65;
constexpr double lijstinspring = 0.1;
constexpr std::array<double, 7> lijstkolommen{2.5, 3.5, 4.8, 6.5, 7.5, 8.5, 13.5};

// Matches under the header on one page: the last of them ends at 29.15, within the 29.7 page,
// so every list that fitted on one page still prints exactly as before.
constexpr int lijstrijenperpagina = 40;

// Number of pages for `aantalrijen` rows (header included).
int lijstpaginas(std::size_t aantalrijen);

// Draws the list; `rijen`[0] is the header row. Sets line width 1, the coordinate system and
// Arial 10 itself; control characters in a cell are drawn as blanks. Returns false when the
// surface could not start a further page (the pages drawn so far stand). An empty `rijen` draws
// nothing.
bool tekenlijst(tekenvlak& vlak, const std::vector<lijstrij>& rijen);

} // namespace wp
