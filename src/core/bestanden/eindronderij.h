#pragma once
// The final round's rows as the schedule holds them: the round's text in the pool column, the
// team or where it comes from in the player columns, cut and filled as the record's fields.
#include "model/eindronde.h"
#include "model/uitslag.h"

namespace wp {

// The row of match `w` of the bracket `e` of `s`, with its number, round, time and field cells
// as given.
schemarij eindronderij(const eindronde& e, const speelschema& s, const eindwedstrijd& w, QString ronde,
                       QString tijd, QString veld);

// The final round's player cells of `s` brought in line with the bracket `e`: the team's name
// when known, else where it comes from.
void werkeindrondebij(speelschema& s, const eindronde& e);

} // namespace wp
