#pragma once
// Results of the tournament: which match a result belongs to, the two scores, the collection of
// all results, the schedule that carries each match's key, and what happens to the results when
// the schedule is made again.
#include "basis/uitkomst.h"
#include "model/competitie.h"

#include <QString>
#include <QStringList>

#include <compare>
#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace wp {

constexpr int maxscore = 999;

// One match of a pool, told apart by positions, never by names (names may repeat in a pool).
struct wedstrijdsleutel {
    int poule = 1;   // pool number 1..7, as poulenaam()
    int speler1 = 1; // 1-based position of the first team in the pool's list, as the pairing table
    int speler2 = 2; // 1-based position of the second team
    int keer = 1;    // 1, or 2 for the second occurrence of the pair in the pool's table ("Dubbel")
    auto operator<=>(const wedstrijdsleutel&) const = default;
    bool operator==(const wedstrijdsleutel&) const = default;
};

// The two scores of one match, each 0..maxscore; score1 belongs to speler1. A final-round match
// level on score carries a decider (a shoot-out, an extra frame), which decides it.
struct uitslag {
    int score1 = 0;
    int score2 = 0;
    int beslissing1 = -1; // -1: no decider
    int beslissing2 = -1;
    bool heeftbeslissing() const { return beslissing1 >= 0 && beslissing2 >= 0; }
    bool operator==(const uitslag&) const = default;
};

// The matches of the final round are kept under keys of their own pool number: they sort before
// every pool, so no pool's range of results holds them. A final-round match is known by its place
// in the bracket: the best place its bracket plays for (1 for the main bracket, 3 for 3/4, 5 for
// 5-8), the slots of that bracket in the match's round (2 for the bracket's final, 4 for its
// semi-finals) and its 0-based position in that round.
constexpr int eindrondepoule = 0;
inline wedstrijdsleutel eindsleutel(int beste, int grootte, int index) {
    return {eindrondepoule, beste, grootte, index};
}
inline bool iseindsleutel(const wedstrijdsleutel& k) {
    return k.poule == eindrondepoule;
}

// Whether `u` can be the result of the match `k`: a pool match's without a decider; a final-round
// match's with a winner (unequal scores without a decider, or equal ones with an unequal decider).
inline bool kanuitslagzijn(const wedstrijdsleutel& k, const uitslag& u) {
    if (!iseindsleutel(k))
        return !u.heeftbeslissing();
    if (u.score1 != u.score2)
        return !u.heeftbeslissing();
    return u.heeftbeslissing() && u.beslissing1 != u.beslissing2;
}

// Points for a win, a draw and a loss; a setting of the tournament.
struct puntentelling {
    static constexpr int minimum = 0;
    static constexpr int maximum = 99;
    int winst = 2;
    int gelijk = 1;
    int verlies = 0;
    bool operator==(const puntentelling&) const = default;
};

// Every result entered, by match. Ordered by pool first, so one pool's results are one range.
using uitslagen = std::map<wedstrijdsleutel, uitslag>;

// The results of pool `poule` as a range of `u`.
std::pair<uitslagen::const_iterator, uitslagen::const_iterator> uitslagenvan(const uitslagen& u, int poule);

// A result as the user types it: "21-15" or "21 15", blanks around the numbers and the dash
// allowed, optionally followed by a decider in brackets: "21-21 (3-1)". Empty (or blanks only)
// means: clear the result (the value is then nullopt). Anything else is refused with a Dutch
// message for the window. Whether a decider belongs to the match is for the entry to check.
leesuitkomst<std::optional<uitslag>> leesuitslag(const QString& tekst);

// "21-15", or with a decider "21-21 (3-1)".
QString uitslagtekst(const uitslag& u);
// The result from one team's side: its own score first and how it went for it, "verloren 2-6",
// "gewonnen 21-21 (3-1)", "gelijk 4-4". `thuis`: the team is the match's first team.
QString teamuitslagtekst(const uitslag& u, bool thuis);

// Stores `nieuw` as the result of match `k`, or clears it when nullopt. Every result entered goes
// through here, whether typed in a window, sent from the network or read from a results file.
// True when `u` changed.
bool zetuitslag(uitslagen& u, const wedstrijdsleutel& k, const std::optional<uitslag>& nieuw);

// A result that came in over the network, as the tournament file keeps it: when, through which
// link ("Veld 3", "Organisator"; never the link's secret), from which address, for which match,
// what was stored (nullopt: cleared), and the id the sending device gave it.
struct netwerkinvoer {
    QString tijd; // local time, "2026-12-24T20:14:03"
    QString link;
    QString adres;
    wedstrijdsleutel sleutel;
    std::optional<uitslag> score;
    QString id;
    bool operator==(const netwerkinvoer&) const = default;
};
using netwerkgeschiedenis = std::vector<netwerkinvoer>;

// The schedule of one generation with what the results need: `rijen` as shown and written to
// results.dat, `sleutels` parallel to them (row i is the match sleutels[i]), and the team list of
// every generated pool as it stood at generation (teams[p - 1] for pool p), names as typed.
// A full tie in a pool's standings settled by the organiser (by lot or by hand): the teams, as
// 1-based positions in the pool's list, in the order decided.
struct gelijkbeslissing {
    int poule = 1;
    std::vector<int> volgorde;
    bool operator==(const gelijkbeslissing&) const = default;
};

// A team withdrawn from its pool: `team` (1-based position in the pool's list) plays no more; its
// matches without a result went to the opponent with `score`, the winner's score first. It keeps
// the place its results give it.
struct terugtrekking {
    int poule = 1;
    int team = 1;
    uitslag score{1, 0};
    bool operator==(const terugtrekking&) const = default;
};

// The final round, when set, follows the pool matches: its rows come after every pool row and
// carry eindsleutel()s; `eindronde` holds the settings they were made for.
struct speelschema {
    schematabel rijen;
    std::vector<wedstrijdsleutel> sleutels;
    std::vector<QStringList> teams;
    // Settled ties, by positions of this schedule's lists; a new schedule starts without.
    std::vector<gelijkbeslissing> beslist;
    eindrondeinstelling eindronde{};
    // The teams withdrawn, in the order they withdrew.
    std::vector<terugtrekking> teruggetrokken{};
    bool operator==(const speelschema&) const = default;
};

// Keeps `b` in `s`, in place of an earlier decision about any of its teams.
void zetbeslissing(speelschema& s, gelijkbeslissing b);

// The number of pool rows of `s` (the rows before the final round).
std::size_t poulewedstrijden(const speelschema& s);
// The pool rows only: what results.dat and the RTF export hold; a view of `s.rijen`.
std::span<const schemarij> poulerijen(const speelschema& s);

// The schedule of `rijen` and `sleutels` (from a generation of `c`) with the lists of pools
// 1..c.aantalpoules.
speelschema maakspeelschema(const competitie& c, schematabel rijen, std::vector<wedstrijdsleutel> sleutels);

// Row index of every match of `s`, found by key in constant time: a flat table by pool, both
// positions and leg. Where a key is twice in the schedule its first row counts.
class wedstrijdindex {
public:
    explicit wedstrijdindex(const speelschema& s);
    // The row of match `k`, or nothing when the schedule has no such match.
    std::optional<std::size_t> zoek(const wedstrijdsleutel& k) const;
    bool contains(const wedstrijdsleutel& k) const { return zoek(k).has_value(); }
    std::size_t at(const wedstrijdsleutel& k) const { return zoek(k).value(); } // a match it has

private:
    std::size_t plek(const wedstrijdsleutel& k) const;
    std::size_t posities = 0;                                   // the largest position of a team in a key
    std::vector<qint32> rijen;                                  // row + 1, or 0
    std::vector<std::pair<wedstrijdsleutel, std::size_t>> eind; // the final round's matches and rows
};

// A result that has no match in the new schedule.
struct verlorenuitslag {
    int nr = 0; // match number in the old schedule (row + 1); 0 when the old schedule lacked it
    wedstrijdsleutel sleutel;
    uitslag score;
    QString speler1, speler2; // the old names, trailing blanks removed
};

struct overdracht {
    uitslagen behouden;                    // keyed for the new schedule
    std::vector<verlorenuitslag> verloren; // in old match order
};

// Carries the results of `oud` over to `nieuw`: a result stays when the new schedule has a match
// with the same key (pool, both positions, leg) and the same two names at those positions
// (compared without trailing blanks); every other result is reported lost. A final-round result
// stays when the new schedule's bracket (points `telling`) gives its match the same two teams.
overdracht draaguitslagenover(const speelschema& oud, const uitslagen& u, const speelschema& nieuw,
                              const puntentelling& telling = {});

// The question before a generation that loses results: "... 3 uitslagen ... Doorgaan?".
QString verliesvraag(std::size_t aantal);

// One line about a lost result, for the error stream: "Uitslag vervalt: wedstrijd 12, poule A,
// Rood - Wit, 21-15."
QString verlorenregel(const verlorenuitslag& v);

} // namespace wp
