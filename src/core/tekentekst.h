#pragma once
// Stroke lettering: a text drawn as straight strokes from the glyph table of recht.fnt and
// stretched over a box.
#include "tekenvlak.h"

#include <QStringList>

namespace wp {

// An entry is its key character followed by point pairs "xy", one decimal digit each, in a 6 by 6
// glyph box (y up). Draws `tekst` in the box (x, y, breedte, hoogte) on `vlak`, using its line
// width and coordinate system. `orientatie` 0 reads left to right; any other value runs top to
// bottom with the tops of the letters facing right. A control character takes a blank's place.
void tekentekst(tekenvlak& vlak, const QStringList& lettervorm, const QString& tekst, int orientatie, double x,
                double y, double breedte, double hoogte);

} // namespace wp
