#pragma once
// The abstract drawing surface the sheet and list layouts draw on. A surface lays a user
// coordinate system over its drawable area (origin top-left, y down, both axes scaled on their
// own, so units need not be square); every coordinate passed in is in those user units.
// Implementations: schildervlak, on a QPainter, for printer pages, previews and the program's PDF
// (src/printing); cairovlak, the command line's PDF writer (src/printing); voetvlak, which adds
// the tournament's footer line to any other (tekenen/toernooiregel.h); and, for tests and
// benchmarks, opnamevlak (records the calls, tests/opnamevlak.h), meetvlak (measures text,
// tests/printing) and kaalpdf (a lean PDF writer to compare with, bench/kaalpdf.h).
#include <QString>

#include <algorithm>
#include <vector>

namespace wp {

class tekenvlak {
public:
    virtual ~tekenvlak() = default;

    // The drawable area becomes `breedte` by `hoogte` user units.
    virtual void schaal(double breedte, double hoogte) = 0;
    // Line width in device pixels, whatever the coordinate system.
    virtual void lijndikte(int pixels) = 0;
    virtual void lijn(double x1, double y1, double x2, double y2) = 0;
    // Outline of the rectangle with opposite corners (x1, y1) and (x2, y2).
    virtual void rechthoek(double x1, double y1, double x2, double y2) = 0;
    // A dashed line from (x1, y) to (x2, y): dashes `streep` long with gaps of `gat` between
    // them, the first at x1, the last cut at x2. By default each dash is a line of its own; a
    // surface that can stroke a dash pattern draws it as one line.
    virtual void streepjeslijn(double x1, double x2, double y, double streep, double gat) {
        if (streep <= 0 || gat <= 0)
            return;
        for (double x = x1; x < x2; x += streep + gat)
            lijn(x, y, std::min(x + streep, x2), y);
    }
    // The rectangle with opposite corners (x1, y1) and (x2, y2) filled black (a QR code's modules).
    // By default its outline; a surface that can fill draws it filled.
    virtual void vulvlak(double x1, double y1, double x2, double y2) { rechthoek(x1, y1, x2, y2); }
    // Lines that belong together as one figure (a stroke-lettered text): `stukken` holds x1, y1,
    // x2, y2 of each line, (x, y) is the figure's own point. The same as lijn() for each; a surface
    // that can place a figure drawn once again elsewhere (a PDF form) keeps figures with the same
    // lines around their point as one.
    virtual void figuur(double x, double y, const std::vector<double>& stukken) {
        (void)x;
        (void)y;
        for (std::size_t i = 0; i + 3 < stukken.size(); i += 4)
            lijn(stukken[i], stukken[i + 1], stukken[i + 2], stukken[i + 3]);
    }
    virtual void lettertype(const QString& naam, int punten) = 0;
    // Text with its top-left corner at (x, y), drawn in full (never cut).
    virtual void tekst(double x, double y, const QString& tekst) = 0;
    // Width of `tekst` in the current font, in user units across: lets a layout keep a text
    // inside its cell.
    virtual double tekstbreedte(const QString& tekst) = 0;
    // Ends the current page and starts the next one with the same settings. False when the
    // surface has no further pages or its device failed; the caller then stops drawing.
    virtual bool nieuwepagina() = 0;
};

} // namespace wp
