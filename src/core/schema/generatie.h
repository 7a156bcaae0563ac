#pragma once
// Schedule generation: turns a competition into the match schedule, writes results.dat and
// returns the schedule table. The windows only gather the competition and show the outcome.
#include "basis/werkmap.h"
#include "model/competitie.h"
#include "model/uitslag.h"

#include <QStringList>

namespace wp {

struct generatieuitkomst {
    // Messages to show, one box each, in order (missing pairing tables in pool order, a box that
    // is not a whole number, results.dat that cannot be written).
    QStringList meldingen;
    // False when an option box could not be read: then nothing at all changed (no box rewritten,
    // grid not emptied, results.dat untouched).
    bool gestart = false;
    // The option texts after normalisation (empty time boxes set to "0", a break duration of "0"
    // emptied); the dialog takes these over whenever `gestart` is true.
    opties genormaliseerd;
    // True when the schedule was made and results.dat written; `schema` then holds it.
    bool gelukt = false;
    schematabel schema;
    // The key of every row of `schema`, in the same order.
    std::vector<wedstrijdsleutel> sleutels;
};

// Generates the schedule of `c` (pools 1..aantalpoules) with the pairing tables in `map` and
// writes results.dat there (map.resultaten()). results.dat is replaced whole; when the schedule
// is refused or the file cannot be written, the previous file stays as it was.
generatieuitkomst genereer(const competitie& c, const werkmap& map);

// Everything genereer does except writing results.dat: reads the boxes and the pairing tables and
// places the matches. `gelukt` then means the schedule is made (in `schema`).
generatieuitkomst stelschemaop(const competitie& c, const werkmap& map);

// 100 * gespeeld / wedstrijden rounded to the nearest integer, halves to even.
int voortgang(int gespeeld, int wedstrijden);

} // namespace wp
