#pragma once
// The score sheet of one pool: a cross table of its teams with crossed-out self cells, the names
// beside the rows and above the columns, the pool heading and the "punten" and "plaats" bands.
// Drawn in a 10000 by 20000 system, all lettering in strokes.
#include "model/stand.h"
#include "model/uitslag.h"
#include "tekenen/tekenvlak.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace wp {

constexpr double bladbreedte = 10000;
constexpr double bladhoogte = 20000;

// What a filled sheet adds to the empty one: cellen[k - 1][j - 1] the text in the cell of team
// k's row and team j's column (k's score first, empty for none), and per team its points and
// place for the two bands (empty for none).
struct bladinvulling {
    std::vector<std::vector<QString>> cellen;
    QStringList punten;
    QStringList plaatsen;
};

// The filling of pool `poule` for a sheet of the list `teams`: nothing when the pool has no result
// yet, or when `teams` is not the list the schedule was made with (names compared without
// trailing blanks), so a sheet never shows results against other teams. For "Dubbel" the cell of
// row k and column j holds the match where k is speler1, the mirrored cell the other leg.
std::optional<bladinvulling> maakinvulling(const speelschema& schema, int poule, const QStringList& teams,
                                           const uitslagen& u, const puntentelling& telling);

// Draws on a surface whose coordinate system (bladbreedte x bladhoogte) and line width the
// caller has set. `teams` in list order (team 1 first), any count; `poulenaam` the pool letter.
// With `invulling` the results, points and places are drawn after the empty sheet, in strokes.
void tekenpouleblad(tekenvlak& vlak, const QStringList& lettervorm, const QStringList& teams,
                    const QString& poulenaam, const bladinvulling* invulling = nullptr);

} // namespace wp
