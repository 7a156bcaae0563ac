#pragma once
// The schedule as the venue outputs read it: every match in time order (the schedule's row order,
// round by round) with its true number, its start time, pool, field, both full team names and its
// result when entered. Shared by the per-field lists, the team slips, the CSV files and the
// scoreboard page.
#include "model/eindronde.h"
#include "model/stand.h"
#include "model/uitslag.h"

#include <QString>

#include <optional>
#include <vector>

namespace wp {

struct overzichtwedstrijd {
    int nr = 0;        // row + 1: the number the results file and the windows use, never cut
    QString ronde;     // the round as the row holds it, blanks removed
    QString tijd;      // "9:30": the row's start time without its padding blanks
    int poule = 1;     // 1..7; eindrondepoule for a final-round match
    QString eindronde; // a final-round match's round as the pool column shows it ("HF", "3/4")
    int veld = 0;      // 1..7; 0 when the row's field text is no number
    wedstrijdsleutel sleutel;
    QString team1, team2; // names as typed, trailing blanks removed
    std::optional<uitslag> score;
    // A final-round match's two teams once known (see vuleindronde()).
    std::array<std::optional<eindteam>, 2> eindteams{};
};

// Every row of `s` that has a key, in row order. The names come from the pool lists at generation
// (so they are not cut to the record's width), falling back to the row's own texts for a position
// outside the list.
std::vector<overzichtwedstrijd> wedstrijdoverzicht(const speelschema& s, const uitslagen& u);

// Gives the final-round matches of `w` (wedstrijdoverzicht() of the bracket's schedule) the teams
// `e` knows for them, so a team's slip can list them.
void vuleindronde(std::vector<overzichtwedstrijd>& w, const eindronde& e);

// What the pool column shows: the pool letter, or a final-round match's round.
QString poulekolom(const overzichtwedstrijd& w);

// The fields that have matches, ascending.
std::vector<int> veldenmetwedstrijden(const std::vector<overzichtwedstrijd>& w);

// One team of a pool in use, with its matches in time order.
struct teamoverzicht {
    int poule = 1;
    int team = 1;                                       // 1-based position in the pool's list
    QString naam;                                       // trailing blanks removed
    std::vector<const overzichtwedstrijd*> wedstrijden; // into the vector passed in
    bool teruggetrokken = false;                        // the team withdrew
};

// Every team of every pool of `s`, pools in order, teams in list order; a final-round match counts
// for the teams vuleindronde() gave it.
std::vector<teamoverzicht> teamoverzichten(const speelschema& s, const std::vector<overzichtwedstrijd>& w);

// The standings of every pool of `s` that has teams, pools in order.
struct poulestand {
    int poule = 1;
    std::vector<standregel> regels;
};
std::vector<poulestand> allestanden(const speelschema& s, const uitslagen& u, const puntentelling& telling);

} // namespace wp
