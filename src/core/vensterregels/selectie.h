#pragma once
// Which schedule rows a query shows. The results window refills its grid with these rows; the
// rule lives here so it can be tested without a window.
#include "model/competitie.h"

#include <QString>
#include <QStringView>

#include <cstddef>
#include <vector>

namespace wp {

// Whether a row qualifies for kolom/waarde. kolom 0: every row. kolom 1..7 (a column of the
// schedule, 4 pool, 5 field, 6 player): the cell of column kolom or of column kolom + 1 equals
// waarde, trailing blanks removed on both sides. Any other kolom matches nothing.
// A final-round row (`eindrij`) holds its round in the pool column ("F" is also a pool letter):
// a pool query does not compare that cell.
bool voldoet(const schemarij& rij, int kolom, const QString& waarde, bool eindrij = false);

// Positions (0-based, in table order) of the qualifying rows; rows from `eindrondevanaf` on are
// the final round's.
std::vector<std::size_t> selectie(const schematabel& schema, int kolom, const QString& waarde,
                                  std::size_t eindrondevanaf = std::size_t(-1));

} // namespace wp
