#pragma once
// Stroke lettering: a text drawn as straight strokes from the glyph table of recht.fnt and
// stretched over a box.
#include "tekenen/tekenvlak.h"

#include <QStringList>

namespace wp {

// `tekst` with every character that `lettervorm` lacks replaced by its base letters where it has
// them: the Unicode compatibility decomposition without its combining marks (é -> e, ç -> c,
// ﬁ -> fi), and ß -> ss, æ -> ae, œ -> oe, ø -> o and the like, which Unicode does not decompose.
// A character without a base letter in the table stays as it is, and so stays blank. Glyphs are
// looked up in lower case.
QString vouwtekst(const QStringList& lettervorm, const QString& tekst);

// An entry is its key character followed by point pairs "xy", one decimal digit each, in a 6 by 6
// glyph box (y up). Draws `tekst`, folded by vouwtekst, in the box (x, y, breedte, hoogte) on
// `vlak`, using its line width and coordinate system. `orientatie` 0 reads left to right; any
// other value runs top to bottom with the tops of the letters facing right. A control character
// takes a blank's place.
void tekentekst(tekenvlak& vlak, const QStringList& lettervorm, const QString& tekst, int orientatie,
                double x, double y, double breedte, double hoogte);

} // namespace wp
