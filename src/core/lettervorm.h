#pragma once
// The stroke-font glyph table: 37 text items read from recht.fnt. Items are separated by commas
// or line ends; an item in double quotes may hold commas.
#include <QString>
#include <QStringList>

namespace wp {

constexpr int aantalglyphs = 37; // 26 letters + 11

struct lettervormlezing {
    QStringList lettervorm; // exactly 37 items on success
    QString fout;           // names the file and the problem; empty on success
};

lettervormlezing leeslettervorm(const QString& pad);

// Splits font text into its items (exposed for tests).
QStringList lettervormitems(const QString& tekst);

} // namespace wp
