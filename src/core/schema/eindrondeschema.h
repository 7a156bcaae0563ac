#pragma once
// The final round in the schedule: its rows after the pool matches (numbers, rounds, times and
// fields going on from the pools), and the names in them as results come in.
#include "basis/uitkomst.h"
#include "bestanden/eindronderij.h"
#include "model/competitie.h"
#include "model/eindronde.h"
#include "model/uitslag.h"
#include "schema/rondeklok.h"

namespace wp {

// Appends the rows of the matches of `e` (the bracket of `s`) to `s`, whose rows end with the
// pools' and whose clock `klok` stands at the last pool round: each round of the final round
// starts a new schedule round, its matches take fields 1..velden in schedule order, a new round
// when the fields are full.
void planeindronde(speelschema& s, rondeklok klok, int velden, const eindronde& e);

// The schedule `s` with the final round of `instelling` in place of any earlier one: pool rows
// untouched, the clock going on from the last pool round under the options `o`, fields
// 1..velden, the names as far as the results `u` tell. Refused with the message when the
// settings do not fit the schedule's pools or an option box cannot be read. With aantal 0 the
// final round is taken away.
leesuitkomst<speelschema> zeteindronde(speelschema s, const eindrondeinstelling& instelling, const opties& o,
                                       int velden, const uitslagen& u, const puntentelling& telling);

} // namespace wp
