#pragma once
// A result from the venue's network stored as one typed in the window is: through the one entry
// path, its consequences followed, the send kept in the history. The window and the command line's
// host both store through it.
#include "basis/uitkomst.h"
#include "model/uitslag.h"

#include <vector>

namespace wp {

// Stores `n.score` for `n.sleutel` and appends `n` to `geschiedenis`; gives every match whose
// result changed (the match itself, the final-round results it drops, the forfeits of withdrawn
// teams it makes due), or the refusal with nothing changed.
leesuitkomst<std::vector<wedstrijdsleutel>> voernetwerkin(speelschema& schema, uitslagen& uitslag,
                                                          const puntentelling& punten,
                                                          netwerkgeschiedenis& geschiedenis,
                                                          const netwerkinvoer& n);

} // namespace wp
