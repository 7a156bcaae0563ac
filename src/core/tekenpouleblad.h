#pragma once
// The score sheet of one pool: a cross table of its teams with crossed-out self cells, the names
// beside the rows and above the columns, the pool heading and the "punten" and "plaats" bands.
// Drawn in a 10000 by 20000 system, all lettering in strokes.
#include "tekenvlak.h"

#include <QString>
#include <QStringList>

namespace wp {

constexpr double bladbreedte = 10000;
constexpr double bladhoogte = 20000;

// Draws on a surface whose coordinate system (bladbreedte x bladhoogte) and line width the
// caller has set. `teams` in list order (team 1 first), any count; `poulenaam` the pool letter.
void tekenpouleblad(tekenvlak& vlak, const QStringList& lettervorm, const QStringList& teams,
                    const QString& poulenaam);

} // namespace wp
