#pragma once
// A team that withdraws from the tournament: its matches without a result become forfeits, won by
// the opponent with one score the organiser sets; played matches stay as played. Every forfeit is
// a result like any other and goes through the one entry path.
#include "basis/uitkomst.h"
#include "model/uitslag.h"
#include "schema/uitslaginvoer.h"

#include <optional>
#include <vector>

namespace wp {

struct terugtrekgevolg {
    // The forfeits, pool matches first in schedule order, then the final round's.
    std::vector<uitslagwijziging> reglementair;
    // Final-round results that no longer hold once the forfeits change the standings.
    std::vector<verlorenuitslag> vervallen;
};

// Why `score` cannot be a forfeit score (empty when it can): the winner's score comes first and is
// higher, no decider.
QString reglementairfout(const uitslag& score);

// True when team `team` (1-based) of pool `poule` is withdrawn in `s`.
bool isteruggetrokken(const speelschema& s, int poule, int team);

// The 1-based position of the team called `naam` (compared without outer blanks) in pool `poule`
// of `s`; the first when the name is in the pool twice.
std::optional<int> teamvan(const speelschema& s, int poule, const QString& naam);

// What withdrawing team `team` of pool `poule` with forfeit score `score` would do, or the refusal
// (no such pool or team, already withdrawn, a score without a winner). Nothing changes.
leesuitkomst<terugtrekgevolg> toetsterugtrekking(const speelschema& s, const uitslagen& u,
                                                 const puntentelling& telling, int poule, int team,
                                                 const uitslag& score);

// The same, and when it passes: the forfeits entered, the team marked in s.teruggetrokken. A
// final-round match of the team whose two teams are known is forfeited too (the team loses it and
// goes no further). Refused: nothing changed.
leesuitkomst<terugtrekgevolg> trekterug(speelschema& s, uitslagen& u, const puntentelling& telling, int poule,
                                        int team, const uitslag& score);

// Takes the withdrawal of team `team` of pool `poule` back: the mark goes, and of the forfeits
// `reglementair` (as trekterug() gave them) those still standing as entered are cleared; a result
// entered since in place of a forfeit stays. What the clearing drops from the final round is told.
invoergevolg trekterugtrekkingin(speelschema& s, uitslagen& u, const puntentelling& telling, int poule,
                                 int team, const std::vector<uitslagwijziging>& reglementair);

// Final-round matches without a result in which a withdrawn team now meets a known opponent: each
// forfeited with that team's score, entered. Called after results that fill the bracket in.
terugtrekgevolg volgterugtrekkingen(speelschema& s, uitslagen& u, const puntentelling& telling);

// The withdrawals of `oud` carried to the schedule `nieuw` made from it: each follows its team
// (name without outer blanks), at the same position of the same pool when it is still there,
// else wherever it is now (a draw moves teams, and puts seeds first); a withdrawal whose team is
// no longer in the schedule, or is there more than once elsewhere, goes.
std::vector<terugtrekking> draagterugtrekkingenover(const speelschema& oud, const speelschema& nieuw);

// "Rood (poule A)".
QString teruggetrokkennaam(const speelschema& s, int poule, int team);

} // namespace wp
