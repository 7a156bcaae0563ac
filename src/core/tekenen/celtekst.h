#pragma once
// Texts in the cells of the venue printouts: control characters shown as blanks, and a text that
// is too wide for its cell shrunk step by step to a smallest size and, when even that is too
// wide, cut with an ellipsis, so it never runs into the next cell.
#include "tekenen/tekenvlak.h"

#include <QString>

#include <span>

namespace wp {

// The font family the venue printouts ask for: empty, which the painter surface resolves to the
// system's own font (a sans-serif).
QString drukletter();

// The longest start of `tekst` (cut between whole characters, emoji included) that, followed by
// "…", fits `breedte` in the surface's current font; just "…" when not even one character fits.
QString afgekapt(tekenvlak& vlak, const QString& tekst, double breedte);

// Draws zonderstuurtekens(`tekst`) in the cell from x to x + `breedte`, top at y: at `punten` when it
// fits, else at the largest size down to `minpunten` that fits, else at `minpunten` cut by
// afgekapt(). Against the cell's left edge, or its right edge when `rechts`. Leaves the font at
// `punten`. Returns the text as drawn.
QString tekenincel(tekenvlak& vlak, double x, double y, double breedte, const QString& tekst, int punten,
                   int minpunten, bool rechts = false);

// A column of a venue table: its left edge and width on the page, and its header.
struct tabelkolom {
    double x, breedte;
    const char16_t* kop;
};

// Every column's header drawn in its cell at height y, the cell `inkorting` narrower than the
// column, as tekenincel() draws a text.
void tekenkoppen(tekenvlak& vlak, std::span<const tabelkolom> kolommen, double y, double inkorting,
                 int punten, int minpunten);

// "blad 2 van 3".
QString bladnummer(int pagina, int paginas);

// The head of a venue page between x = `links` and `rechts`: `titel` at `punten` at the left,
// "blad n van m" at 11 points against the right, top at y. Leaves the font at 11 points.
void tekenkop(tekenvlak& vlak, double links, double rechts, double y, const QString& titel, int punten,
              int pagina, int paginas);

// A dashed line from (x1, y) to (x2, y): where to cut between two blocks.
void kniplijn(tekenvlak& vlak, double x1, double x2, double y);

// Words of `tekst` on as many lines as needed to keep each within `breedte` in the current font;
// a single word wider than that is cut by afgekapt().
QStringList afgebroken(tekenvlak& vlak, const QString& tekst, double breedte);

} // namespace wp
