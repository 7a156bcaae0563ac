#pragma once
// Standings of a pool from the results entered so far, and the rule that ranks them.
#include "model/uitslag.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace wp {

// One team's line of the standings.
struct standregel {
    int team = 0; // 1-based position in the pool's list
    QString naam; // as in the list
    int gespeeld = 0, gewonnen = 0, gelijk = 0, verloren = 0;
    int voor = 0, tegen = 0, saldo = 0;
    int punten = 0;
    int plaats = 0; // 1-based; equal teams share it (1, 2, 2, 4)
    // Among teams level on points, what put this team where it stands: "onderling" (the matches
    // among them), "saldo", "gescoord", "gelijk" (equal on everything, the place shared) or
    // "door loting" (equal on everything, settled by the organiser). Empty when no other team
    // has its points.
    QString beslistdoor;
    // Teams equal on everything (settled or not) share a number here, 1 for the first such group
    // of the pool; 0 for a team with no such tie.
    int gelijkgroep = 0;
    // The team withdrew; it keeps the place its results give it.
    bool teruggetrokken = false;
    // With the next team in the table on the same points: what put this team above it, as
    // beslistdoor says it ("onderling", "saldo", "gescoord", "door loting", or "gelijk" while the
    // two share the place). Empty when the next team has other points, or there is none.
    QString bovenvolgende{};
    bool operator==(const standregel&) const = default;
};

// The standings of pool `poule` with the list `teams` (every team, played or not), in ranking
// order: key (points, mini points, mini difference, mini scored, difference, scored), each
// descending. The mini figures count only the matches among the teams level on points, computed
// once per such group. Teams equal on the whole key share a place and keep list order. Results
// naming positions outside `teams` are ignored.
std::vector<standregel> berekenstand(const QStringList& teams, int poule, const uitslagen& u,
                                     const puntentelling& telling = {},
                                     const std::vector<gelijkbeslissing>& beslist = {});

// The standings of pool `poule` of `s`: its list and the ties settled in it. A settled order holds
// while its teams stay equal on everything; teams that break away leave it, the rest keep it.
std::vector<standregel> berekenstand(const speelschema& s, int poule, const uitslagen& u,
                                     const puntentelling& telling);

// The groups of teams (1-based positions) equal on everything in `stand`, in standings order.
std::vector<std::vector<int>> gelijkegroepen(const std::vector<standregel>& stand);

// How the teams on the same points were told apart, in one line for under the pool's table:
// "B boven C: onderling resultaat; D en E: gelijk, nog niet beslist". Empty when no two teams
// share their points.
QString gelijktoelichting(const std::vector<standregel>& stand);

// Whether teams equal on everything, the tie not settled, stand among the first `door` places of
// a pool whose every match is played: the list order would decide who goes on to the final round
// or in which place, so that waits for the organiser to decide it.
bool onbeslistegelijkstand(const std::vector<standregel>& stand, int door);

// "Poule D: gelijke stand, nog niet beslist"
QString onbeslisttekst(int poule);

// The mark of a withdrawn team beside its name in the standings: "teruggetrokken".
QString teruggetrokkentekst();
// What follows the name of `r` in a table: " (teruggetrokken)" for a withdrawn team, else nothing.
QString teruggetrokkenmerk(const standregel& r);

// The ranking order in one Dutch line, for the windows and printouts.
QString rangschikkingsregel();

} // namespace wp
