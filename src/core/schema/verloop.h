#pragma once
// The evening as it runs: which match is called to which field when, what is played, and when
// every match that waits is expected. The printed schedule never changes; this is the layer on
// top of it. The input is plain values (matches, settings, steps), so the rules do not depend on
// how the schedule is stored; verloopinvoervan() makes it from the program's schedule.
//
// The rules, as the code below follows them (times are whole minutes):
//  1. Begin. Nothing is called before the evening begins; a second begin changes nothing. A match
//     is waiting, called (on a field, since a minute) or played (at a minute).
//  2. Moments. At each moment t (a step, the begin, the end of a break, a team's rest running out,
//     the end of a postponement) first the steps at t are applied in their order, then the calls
//     at t are made.
//  3. A result for a called match ends it at t and frees its field. A result for a waiting match
//     plays it at t without a field (played on paper elsewhere). A correction of a played match
//     changes nothing in the queue.
//  4. Calls at t. None while t lies in a break window [start, start + duration): the break of the
//     options (when its duration is above 0) and every break called on the spot. Otherwise each
//     free field in use, in field order, takes the first eligible match in number order: under
//     `vast` only among the matches planned on that field, under `vrij` among all. Eligible:
//     waiting, not postponed past t, both teams known (a final-round match whose teams are not
//     known yet waits), neither team (by name, trailing blanks removed) in a called match, and
//     each team's last match ended at least `rust` minutes before t.
//  5. By hand. roep NR VELD: the match called on that field goes back to waiting, NR leaves a
//     field it was called on, and NR is called on VELD at t, its postponement ended (no check
//     beyond a waiting or called match with known teams and a field in use). veld-uit VELD: its
//     called match goes back to waiting and the field takes no call until veld-in VELD. pauze MIN:
//     a break window [t, t + MIN). uitstel NR MIN: NR (waiting, or called: its field is freed) is
//     not called before t + MIN.
//  6. Estimates at the current minute N: a called match is expected to end at the later of N and
//     its call + step; from there the same rules run forward, each call ending a step later, until
//     no match can be called any more. A final-round match whose teams are not known becomes
//     eligible once every match it depends on is expected done (its rest counted from the last of
//     them). A match that can never be called (its planned field out of use under `vast`) has no
//     estimate.
#include "basis/uitkomst.h"
#include "model/competitie.h"
#include "model/eindronde.h"
#include "model/uitslag.h"
#include "model/verloopstap.h"
#include "schema/rondeklok.h"

#include <QHash>
#include <QString>

#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

namespace wp {

// One match of the schedule as the rules see it.
struct verloopwedstrijd {
    int nr = 0;
    int veld = 1;  // planned field 1..7
    int begin = 0; // planned start, minutes since midnight
    // The two teams' names without trailing blanks; empty while not known (a final-round slot).
    QString team1, team2;
    // The matches (by number) whose results decide this match's teams; its teams count as known
    // only once every one of them is played.
    std::vector<int> afhankelijk;
    // Played before the steps: a result that no step brought (entered before the evening).
    bool vooraf = false;
};

struct verloopinstelling {
    veldtoewijzing toewijzing = veldtoewijzing::vast;
    int rust = 0;
    int stap = 0;   // match duration plus time between matches, as generation uses it
    int velden = 1; // fields in use: 1..velden
    // The break of the options: a window [pauzebegin, pauzebegin + pauzeduur), none at duration 0.
    int pauzebegin = 0;
    int pauzeduur = 0;
};

struct verloopinvoer {
    std::vector<verloopwedstrijd> wedstrijden; // in number order
    verloopinstelling instelling;
};

constexpr int geenminuut = INT_MIN;

enum class wedstrijdfase : std::uint8_t { wacht, geroepen, gespeeld };

// Where a match stands: `veld` and `sinds` while called, and for a played match the field and
// minute of its call (0 and geenminuut when it was played without one) and `einde` (geenminuut
// for one played before the steps).
struct wedstrijdtoestand {
    wedstrijdfase fase = wedstrijdfase::wacht;
    int veld = 0;
    int sinds = geenminuut;
    int einde = geenminuut;
    int uitsteltot = geenminuut; // not called before this minute
};

// What rule 6 expects of one match: a waiting match's field, call and end, a called match's end
// (its field and call as they stand). `bekend` false: no estimate.
struct verwachting {
    bool bekend = false;
    int veld = 0;
    int roep = geenminuut;
    int einde = geenminuut;
};

class verloop {
public:
    explicit verloop(const verloopinvoer& invoer);
    verloop(const verloop&);
    verloop& operator=(const verloop&);
    ~verloop();

    // Applies step `s` (not before nu(); the calls at a minute wait for the next minute's step or
    // naar()). Refused with the reason in Dutch, and nothing changed, when the state does not
    // allow it: an unknown match or field, a match already played, teams not known yet, a call
    // before the begin.
    uitkomst verwerk(const verloopstap& s);
    // The teams of match `nr` as they stand now (a final-round match whose teams a result made
    // known, or changed by a correction), names as in verloopwedstrijd; a called match keeps its
    // field. What becomes possible is called at nu() on the next naar().
    uitkomst zetteams(int nr, const QString& team1, const QString& team2);
    // Runs every moment up to `minuut` (not before nu()) and makes the calls there.
    void naar(int minuut);

    int nu() const;
    bool begonnen() const;
    std::size_t aantal() const;
    // The index of match `nr`, or -1.
    int index(int nr) const;
    // After naar(): where match `i` (an index) stands.
    const wedstrijdtoestand& toestand(std::size_t i) const;
    // The match called on field `veld` (an index), or -1; whether the field is out of use.
    int opveld(int veld) const;
    bool velduit(int veld) const;
    // Rule 6 at nu(), for every match by index; nothing is expected before the begin.
    std::vector<verwachting> verwachtingen() const;

private:
    struct vast;
    struct kern;
    std::shared_ptr<const vast> v;
    std::unique_ptr<kern> k;
};

// What the command line's --live prints: one line per match in number order,
// "NR<TAB>STATUS<TAB>VELD<TAB>BEGIN<TAB>EINDE\n", times as the schedule shows them. Before the
// begin every line is `gepland` with the planned field, time and time + step; then `gespeeld`
// (field and call, empty when played without one, and the end), `bezig` (field, call, expected
// end), `wacht` (the expected field, call and end) or `open` (no estimate: three empty cells).
QString verloopregels(const verloopinvoer& in, const verloop& l);

// The settings of the rules from the options' times, the fields in use and the evening's settings.
verloopinstelling verloopinstellingvan(const tijdinstelling& t, int velden, const avondinstelling& a);

// The rules' input from the schedule `s` (rows as texts), its results `u`, its bracket `e`
// (berekeneindronde() of s and u) and the evening's steps so far: a result that none of the
// `uitslag` steps brought counts as played before.
verloopinvoer verloopinvoervan(const speelschema& s, const uitslagen& u, const eindronde& e,
                               const verloopstappen& stappen, const verloopinstelling& instelling);

} // namespace wp
