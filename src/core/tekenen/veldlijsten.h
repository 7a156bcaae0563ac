#pragma once
// "Wedstrijden per veld": for each field's scorer one list of that field's matches in time
// order (number, time, pool, the two teams, two boxes for the scores or the result when
// entered), in a 21 by 29.7 system (about centimetres on A4). Each field starts on a page of its
// own; every page carries the title with the field number, the column heads and "blad n van m",
// counted within the field's list.
#include "model/wedstrijdoverzicht.h"
#include "tekenen/tekenvlak.h"

#include <vector>

namespace wp {

constexpr double veldlijstboven = 2.4;      // top of the column heads
constexpr double veldlijststap = 0.95;      // height of a row: room to write the scores
constexpr int veldlijstrijenperpagina = 26; // the last row ends at 28.05

// Pages of one field's list of `aantal` matches (at least one).
int veldlijstpaginas(std::size_t aantal);

// Pages of all lists of `w`.
int veldlijstenpaginas(const std::vector<overzichtwedstrijd>& w);

// Draws the list of every field of `w` (veldenmetwedstrijden order), setting line width, the
// coordinate system and the font itself. False when the surface could not start a further page
// (the pages drawn so far stand). No matches draw nothing.
bool tekenveldlijsten(tekenvlak& vlak, const std::vector<overzichtwedstrijd>& w);

} // namespace wp
