#pragma once
// "Teamschema's": a slip for each team's captain with the team's name and pool and its matches
// in time order (time, field, opponent, "thuis" or "uit", the result when entered), several
// slips a page with dashed cutting lines between them, in a 21 by 29.7 system. A slip never
// straddles two pages: one that does not fit in what is left of a page starts the next. Only a
// slip taller than a whole page continues on the following pages, its name repeated with
// "(vervolg)".
#include "model/wedstrijdoverzicht.h"
#include "tekenen/tekenvlak.h"

#include <functional>
#include <vector>

namespace wp {

constexpr double teamschemaboven = 2.0;  // top of the first slip on a page
constexpr double teamschemaonder = 28.7; // no slip runs below this
constexpr double teamschemastap = 0.62;  // one match line

// Where the slips go: for each slip (teamoverzichten order) the page and top of each part; a
// slip that fits a page has one part.
struct teamschemadeel {
    std::size_t team = 0;               // index into the slips
    std::size_t eerste = 0, aantal = 0; // its matches on this part
    int pagina = 0;                     // 0-based
    double boven = 0, onder = 0;
    bool vervolg = false;
};
std::vector<teamschemadeel> teamschemaplan(const std::vector<teamoverzicht>& teams);

// Pages the slips take.
int teamschemapaginas(const std::vector<teamoverzicht>& teams);

// A team's QR code as rows of modules (true: dark), its quiet zone included; empty: none.
using qrmodules = std::vector<std::vector<bool>>;
using teamqrcode = std::function<qrmodules(const teamoverzicht&)>;

// Draws the slips, setting line width, the coordinate system and the font itself. False when the
// surface could not start a further page. No teams draw nothing. With `qr` each slip that has a
// code carries it at its right (the table made narrower for it), on the slip's first part.
bool tekenteamschemas(tekenvlak& vlak, const std::vector<teamoverzicht>& teams, const teamqrcode& qr = {});

} // namespace wp
