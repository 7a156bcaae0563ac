#pragma once
// What the command line needs for results: the results file of --uitslagen, the points of
// --punten and the standings text of --stand. Pure functions; the parser wires them up.
#include "avond/toernooiavond.h"
#include "basis/uitkomst.h"
#include "model/stand.h"
#include "model/uitslag.h"
#include "schema/uitslaginvoer.h"

#include <QString>

namespace wp {

// The results file's lines (UTF-8) entered into `huidige`: one match a line,
// "NR<TAB>SCORE1<TAB>SCORE2", NR the match number in `schema` (1..rows); blanks around fields
// and empty lines ignored; both scores empty clears the match's result. Later lines win. Any bad
// line refuses the whole file with a message naming the file and the line; nothing is entered.
leesuitkomst<uitslagen> voeruitslagenin(const QString& tekst, const QString& pad, const speelschema& schema,
                                        uitslagen huidige);

// Largest results file read: one line for each match of the largest schedule (67914 matches,
// "67914<TAB>999<TAB>999<CR><LF>" is 15 bytes) takes about 1 MB; twice that leaves room for blanks
// and corrections. A larger file is refused before it is read.
constexpr qint64 uitslagenbestandgrens = qint64(2) << 20;

// What entering a results file gives: the schedule (its final round's names filled in), the
// results, and the final-round results that no longer hold and were dropped.
struct ingevoerdeuitslagen {
    speelschema schema;
    uitslagen uitslag;
    std::vector<verlorenuitslag> vervallen;
};

// The results file's lines entered through the one entry path: "NR<TAB>SCORE1<TAB>SCORE2", and for
// a final-round match level on score two more fields, the decider. The lines may come in any order:
// a final-round line counts once its match's teams follow from the others (earlier matches first);
// a line whose match's teams never follow refuses the file like a bad line, naming it.
leesuitkomst<ingevoerdeuitslagen> voeruitslagenin(const QString& tekst, const QString& pad,
                                                  speelschema schema, uitslagen huidige,
                                                  const puntentelling& telling);
leesuitkomst<ingevoerdeuitslagen> leesuitslagenbestand(const QString& pad, speelschema schema,
                                                       uitslagen huidige, const puntentelling& telling);

// The same into the evening `avond`, each change through its entry path (a withdrawn team's
// forfeits are not followed here); the final-round results dropped. Refused: the evening may hold
// the lines before the refused one, and the run stops.
leesuitkomst<std::vector<verlorenuitslag>> voeruitslagenin(const QString& tekst, const QString& pad,
                                                           toernooiavond& avond);
leesuitkomst<std::vector<verlorenuitslag>> leesuitslagenbestand(const QString& pad, toernooiavond& avond);

// The same, reading the file at `pad`.
leesuitkomst<uitslagen> leesuitslagenbestand(const QString& pad, const speelschema& schema,
                                             uitslagen huidige);

// "W,G,V": three whole numbers puntentelling::minimum..maximum, blanks around them allowed.
leesuitkomst<puntentelling> leespunten(const QString& tekst);

// The standings of every pool of `schema`, pools in order, teams in ranking order, one team a
// line ending in "\n", TAB-separated: pool letter, place, name without trailing blanks, played,
// won, drawn, lost, for, against, difference, points.
QString standtekst(const toernooiavond& avond);
QString standtekst(const speelschema& schema, const uitslagen& u, const puntentelling& telling);

} // namespace wp
