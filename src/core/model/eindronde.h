#pragma once
// The final round: the knock-out after the pools as a value. Who qualifies, how the bracket is
// filled, which matches follow from which, who is known so far, and the final ranking. Everything
// follows from the schedule, its settings and the results; nothing here is stored.
#include "basis/uitkomst.h"
#include "model/competitie.h"
#include "model/stand.h"
#include "model/uitslag.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>
#include <vector>

namespace wp {

// "kruis" / "rang", "geen" / "derde" / "alle": the words of the command line and the file.
QString eindschemanaam(eindschema s);
QString eindplaatsennaam(eindplaatsen p);
std::optional<eindschema> leeseindschema(QStringView t);
std::optional<eindplaatsen> leeseindplaatsen(QStringView t);

// The settings checked against the pools of `teams` (pool p's list at p - 1; a pool without teams
// does not play): the scheme in force, the default resolved, or the refusal in Dutch. With
// aantal 0 (no final round) every setting passes.
leesuitkomst<eindschema> toetseindronde(const eindrondeinstelling& e, const std::vector<QStringList>& teams);

// One team of a pool: 1-based position in the pool's list.
struct eindteam {
    int poule = 1;
    int team = 1;
    bool operator==(const eindteam&) const = default;
};

// Where the team of one slot comes from.
struct eindbron {
    enum class soort { leeg, poule, geplaatst, winnaar, verliezer };
    soort wat = soort::leeg; // leeg: no team can come here (a bye)
    int poule = 0;           // soort::poule: the `positie`-th of this pool ("Poule A nr. 1")
    int positie = 0;
    int geplaatst = 0;  // soort::geplaatst: the seed number ("Geplaatst nr. 3")
    int wedstrijd = -1; // soort::winnaar / verliezer: index into eindronde::wedstrijden
    bool operator==(const eindbron&) const = default;
};

struct eindwedstrijd {
    int ronde = 1; // round of the final round, 1 for the first
    // Bracket position, as eindsleutel(): the best place of its bracket, that bracket's slots in
    // this round, 0-based position in the round.
    int beste = 1;
    int grootte = 2;
    int index = 0;
    std::array<eindbron, 2> bron; // slot 0 is Speler 1
    // Both slots can hold a team, so the match is played and scheduled. Otherwise it is a bye
    // (the one team goes on without a match) or two empty slots; neither has a number.
    bool echt = false;
    int nr = 0;                                  // match number in the schedule (echt only)
    std::array<std::optional<eindteam>, 2> team; // the teams known so far
    std::optional<uitslag> score;                // entered for these two teams
    int winnaar = -1;                            // 0 or 1 once decided
    // Where the loser goes: on in a bracket for the places below (true), or out with place
    // beste + grootte / 2.
    bool verliezerspeeltdoor = false;
    wedstrijdsleutel sleutel() const { return eindsleutel(beste, grootte, index); }
    bool operator==(const eindwedstrijd&) const = default;
};

struct eindronde {
    eindrondeinstelling instelling;
    eindschema schema = eindschema::rang; // in force (the default resolved)
    int aantal = 0;                       // qualifiers n; 0: no final round
    int grootte = 0;                      // S, slots of the main bracket's first round
    // rang: the seeds in order (seed 1 first); kruis: the qualifiers, pools in order, each pool's
    // first N in its ranking.
    std::vector<eindteam> kwalificatie;
    std::vector<eindbron> slots;            // the main bracket's first-round slots, S of them
    std::vector<eindwedstrijd> wedstrijden; // every match, byes too, in schedule order
    bool poulesklaar = false;               // every pool match has a result
    // What the pools decided, kept so that a change of final-round results alone refills the
    // bracket without the pools' standings again: each playing pool's standings and whether all
    // its matches have a result, at pool - 1 (a pool that does not play: empty, false).
    std::vector<std::vector<standregel>> standen;
    std::vector<bool> pouleklaar;
    // The pools whose every match is played with teams equal on everything, the tie not settled,
    // among the places that go through (onbeslistegelijkstand): their list order fills the
    // bracket until the organiser decides it, so the windows say so.
    std::vector<int> gelijkstand;
    bool operator==(const eindronde&) const = default;
};

// The seed order of a bracket of `grootte` slots (a power of two): slot i holds seed result[i].
std::vector<int> plaatsingsvolgorde(int grootte);

// The bracket of `s` under its settings (s.eindronde) with the results `u`: qualifiers from the
// pool standings, teams filled in as far as the results allow, match numbers after the pool
// matches. Empty (aantal 0) without a final round or when the settings do not fit the schedule.
eindronde berekeneindronde(const speelschema& s, const uitslagen& u, const puntentelling& telling);

// The bracket `e` of berekeneindronde() with its teams and results filled in again from the
// final-round results of `u`, the pools' part kept: equal to berekeneindronde() on `u` as long as
// the pool results are those `e` was made with.
void vuleindronde(eindronde& e, const uitslagen& u);

// The bracket's match with key `k`, or nullptr.
const eindwedstrijd* eindwedstrijdvan(const eindronde& e, const wedstrijdsleutel& k);

// The pool column's text of a round: "F", "HF", "KF", "AF", "1/16" for the main bracket of 2..32
// slots; "3/4", "5/6" for a placement bracket of two, "5-8", "9-16" for more.
QString rondetekst(int beste, int grootte);

// What a slot shows until its team is known: "Poule A nr. 1", "Geplaatst nr. 3", "Winnaar 23",
// "Verliezer 23"; empty for a slot no team can reach.
QString plaatshouder(const eindronde& e, const eindbron& b);

// The name of a team without trailing blanks, as the schedule's lists hold it.
QString eindteamnaam(const speelschema& s, const eindteam& t);

// What a slot of match `w` shows: the team's name when known, else its placeholder.
QString slottekst(const eindronde& e, const speelschema& s, const eindwedstrijd& w, int slot);

// One line of the final ranking.
struct eindstandregel {
    int plaats = 0;
    eindteam team;
    QString naam; // without trailing blanks
    bool teruggetrokken = false;
    bool operator==(const eindstandregel&) const = default;
};

// The final ranking so far, only the teams whose place is decided: the bracket's places (a shared
// place in first-round slot order), then the teams that did not qualify once every pool match has
// a result, by position in their pool, then points, difference and scored per played match (equal
// keys share a place, in pool order), counting on from n + 1.
std::vector<eindstandregel> eindstand(const eindronde& e, const speelschema& s, const uitslagen& u,
                                      const puntentelling& telling);

// Drops from `u` every final-round result of `s` whose match no longer holds the two teams it was
// entered for, which are the teams of `voor` (the bracket the results were entered under, of the
// schedule `oud`, which may be `s`), and returns them in match order. Dropping one result can
// change later matches again; it goes on until every result left holds.
std::vector<verlorenuitslag> houdeindronde(const speelschema& s, uitslagen& u, const puntentelling& telling,
                                           const speelschema& oud, const eindronde& voor);
// The same with `na` the bracket of `s` and `u` as they stand (berekeneindronde()); on return it
// is the bracket after the drops.
std::vector<verlorenuitslag> houdeindronde(const speelschema& s, uitslagen& u, const speelschema& oud,
                                           const eindronde& voor, eindronde& na);

// "Er is geen eindronde om %1.", %1 for where ("af te drukken", "in <pad> te zetten").
QString geeneindronde();

// The final round has begun once the teams of a match to be played are known.
bool eindrondebegonnen(const eindronde& e);

// A line's team as the tables show it: "Rood (teruggetrokken)" for a withdrawn team.
QString eindstandnaam(const eindstandregel& r);

// Every place of the final ranking is decided.
bool eindstandbeslist(const eindronde& e, const speelschema& s, const std::vector<eindstandregel>& r);

// How far ranking `r` of bracket `e` is decided: "Alle plaatsen zijn beslist." or "Nog niet
// beslist: 5 van 16 plaatsen bekend."
QString eindstandtoelichting(const eindronde& e, const speelschema& s, const std::vector<eindstandregel>& r);

} // namespace wp
