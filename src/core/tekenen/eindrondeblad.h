#pragma once
// The bracket of the final round drawn on a surface: a box per match with its two teams (or where
// they come from), their scores and a mark at the winner, lines from every match to the one its
// winner plays next, and each round's name over its column. The main bracket comes first, then
// the brackets for the lower places ("Plaatsen 5-8"), the match for third place in the free
// corner under the final where there is one.
//
// On paper: A4 landscape in a 29.7 by 21 system (about centimetres), "blad n van m" on every page;
// each page's parts scaled together, type and all, to fill the room under its head (a bracket of
// eight slots as large as one of sixteen). A name too long for its box keeps the size of the
// others and is cut with an ellipsis; a forfeit says "reglementair" over its box.
// A bracket of up to 16 slots takes one page; a larger one is cut into blocks of 16 slots with its
// later rounds as a block of their own, so a box never shrinks below legible size. Brackets that
// fit beside or below one another share a page. On screen the same drawing goes on one canvas of
// the page's width and whatever height it needs.
#include "model/eindronde.h"
#include "tekenen/tekenvlak.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace wp {

// One match of the bracket, as it is drawn.
struct eindrondevak {
    int beste = 1;   // best place its bracket plays for: 1 the main bracket, 3 for 3/4, 5 for 5-8...
    int grootte = 2; // slots of its bracket in this round: 2 the bracket's final, 4 its semis...
    int index = 0;   // 0-based position in that round, top to bottom
    QString ronde;   // the round's short name as the schedule shows it: "HF", "3/4", "5-8"
    int nr = 0;      // schedule number; 0 when it is not played (a bye)
    QString tijd;    // start time, "19:40"; empty when unknown
    int veld = 0;    // 0 when unknown
    std::array<QString, 2> naam;  // team, or where it comes from ("Winnaar 23"); empty: no team
    std::array<bool, 2> bekend{}; // the name is a team's, not where it comes from
    std::array<QString, 2> score; // "21", "21 (3)" with a decider; empty without a result
    int winnaar = -1;             // 0 or 1 once decided
    bool reglementair = false;    // a forfeit: the loser had withdrawn
};

// The matches of bracket `e` of schedule `s` as they are drawn: names where the teams are known,
// else where they come from, the scores (a decider in brackets), the time and field of the row.
std::vector<eindrondevak> eindrondevakken(const eindronde& e, const speelschema& s);

constexpr double eindrondebreedte = 29.7;
constexpr double eindrondehoogte = 21.0;
constexpr int eindronderijenperpagina = 8; // first-round matches one page holds

// Where a bracket, or a block of one, goes: its page (0-based), its top-left corner, and the
// first-round rows and round columns it spans.
struct eindrondedeel {
    int beste = 1;
    QString titel; // "Eindronde", "Plaatsen 5-8", "Eindronde (1/16 en AF, deel 2)"...
    int pagina = 0;
    double x = 0, y = 0;
    int rijen = 1, kolommen = 1;
    std::vector<std::size_t> vakken; // into the list given
};

// The parts of `vakken` on pages of `rijenperpagina` first-round rows (0: one canvas, no pages).
std::vector<eindrondedeel> eindrondeplan(const std::vector<eindrondevak>& vakken,
                                         int rijenperpagina = eindronderijenperpagina);

// Pages the bracket takes on paper (0 without matches).
int eindrondepaginas(const std::vector<eindrondevak>& vakken);

// Draws the bracket on A4 landscape pages, setting line width, coordinate system and font
// itself. False when the surface could not start a further page. No matches draw nothing.
bool tekeneindronde(tekenvlak& vlak, const std::vector<eindrondevak>& vakken);

// The size of the one canvas the window shows (at least a page wide; wider for a bracket of 32
// slots, whose five rounds stand side by side), and the drawing on it.
double eindrondedoekbreedte(const std::vector<eindrondevak>& vakken);
double eindrondedoekhoogte(const std::vector<eindrondevak>& vakken);
void tekeneindrondedoek(tekenvlak& vlak, const std::vector<eindrondevak>& vakken);

} // namespace wp
