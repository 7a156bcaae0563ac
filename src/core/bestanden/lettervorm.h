#pragma once
// The stroke-font glyph table: 37 text items read from recht.fnt. Items are separated by commas
// or line ends; an item in double quotes may hold commas.
#include "basis/uitkomst.h"

#include <QString>
#include <QStringList>

namespace wp {

constexpr int aantalglyphs = 37; // 26 letters + 11

// The first 37 items of the font file at `pad`; fewer items give a message, and so does a file
// larger than lettervormgrens.
constexpr qint64 lettervormgrens = qint64(1) << 20; // the installed file is about 2 KB
leesuitkomst<QStringList> leeslettervorm(const QString& pad);

// Splits font text into its items (exposed for tests).
QStringList lettervormitems(const QString& tekst);

} // namespace wp
