#pragma once
// The one way a result goes into the tournament, however it is typed, sent or read: the checks,
// the results a corrected final-round winner drops, and the schedule's final-round names kept up.
#include "basis/uitkomst.h"
#include "model/eindronde.h"
#include "model/uitslag.h"

#include <optional>
#include <vector>

namespace wp {

// One change: the result for match `sleutel`, or clearing it (nullopt).
struct uitslagwijziging {
    wedstrijdsleutel sleutel;
    std::optional<uitslag> score;
    bool operator==(const uitslagwijziging&) const = default;
};

struct invoergevolg {
    // Final-round results that no longer hold and are dropped, in match order (the window asks
    // before, the command line lists them on the error stream).
    std::vector<verlorenuitslag> vervallen;
    // The bracket after the change. toetsinvoer() works it out only where final-round results are
    // at stake (a final-round entry, or final-round results a change could drop); else it is
    // empty.
    eindronde ronde;
};

// What the changes would do, or the refusal naming the match: a match the schedule lacks, a
// decider on a pool match, a final-round match whose teams are not known yet, a final-round
// result level without a decider, a decider that decides nothing. Nothing changes.
leesuitkomst<invoergevolg> toetsinvoer(const speelschema& s, const uitslagen& u, const puntentelling& telling,
                                       const std::vector<uitslagwijziging>& w);

// The same, and when it passes: the results stored or cleared, what no longer holds dropped, the
// final round's names in the schedule brought up to date. Refused: nothing changed.
leesuitkomst<invoergevolg> voerin(speelschema& s, uitslagen& u, const puntentelling& telling,
                                  const std::vector<uitslagwijziging>& w);

// The question before a change that drops results: "Daarmee gaat een ander team door. De
// uitslagen van wedstrijd 25 en 27 vervallen dan. Doorgaan?" (the window asks it, the venue's
// organiser page too).
QString vervalvraag(const std::vector<verlorenuitslag>& weg);

// Why a final-round match cannot be entered yet, or empty when it can: "Wedstrijd 25: nog niet
// bekend wie er speelt (Winnaar 21 tegen Poule B nr. 2)."
QString nietinvoerbaar(const eindronde& e, const speelschema& s, const wedstrijdsleutel& k);

} // namespace wp
