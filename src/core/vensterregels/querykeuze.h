#pragma once
// The query dialog's rules: which schedule column each kind of query searches and which values
// its list offers. The dialog only reads its option buttons and list and calls these.
#include "model/competitie.h"

#include <QStringList>

#include <array>

namespace wp {

// The column of the schedule a query searches (see selectie()): every match, or the column of
// the pool letter, the field number or the first team.
enum class selectiekolom { alles = 0, poule = 4, veld = 5, speler = 6 };

// The dialog's option buttons, in order: "Poule", "Veld", "Speler".
constexpr std::array<selectiekolom, 3> queryopties{selectiekolom::poule, selectiekolom::veld,
                                                   selectiekolom::speler};

// The values a query of `kolom` offers, in list order: the letters of the shown pools, the
// field numbers 1..aantalvelden, or every team of the shown pools (a name as often as it occurs).
// Sorted alphabetically, case-insensitive first and the exact text breaking ties, so the order
// never depends on where a name came from. `alles` offers nothing.
QStringList querylijst(const competitie& c, selectiekolom kolom);

} // namespace wp
