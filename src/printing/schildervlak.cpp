/*
 * Draws on a QPainter in user coordinates that are mapped onto `gebied`. Lines and rectangles
 * reach the painter at once, while texts are shaped by `vormen`, gathered per font in `wachtend`
 * and drawn by af() when the page turns or the surface is destroyed. The painter must therefore
 * still be active at that moment, unless af() was called before it ended and no text followed.
 */
#include "schildervlak.h"

#include "basis/tekst.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace wp {

schildervlak::schildervlak(QPainter& p, const QRectF& g, QPagedPaintDevice* pg)
    : painter(p), gebied(g), paginas(pg), vormen(p.device(), p.layoutDirection()) {
    painter.setBrush(Qt::NoBrush);
    // Until a caller sets its own system, one user unit is one device pixel.
    schaal(gebied.width(), gebied.height());
    zetpen();
}

schildervlak::~schildervlak() {
    af();
}

// The positions already are device pixels, so each run is drawn from the origin. Clearing the list
// makes a second call draw nothing.
void schildervlak::af() {
    for (const wachtloop& w : wachtend) {
        QGlyphRun loop;
        loop.setRawFont(w.font);
        loop.setFlags(w.vlaggen);
        loop.setGlyphIndexes(w.glyphs);
        loop.setPositions(w.plaatsen);
        painter.drawGlyphRun(QPointF(0, 0), loop);
    }
    wachtend.clear();
}

QRectF schildervlak::heelapparaat(const QPainter& p) {
    const QPaintDevice* d = p.device();
    return d ? QRectF(0, 0, d->width(), d->height()) : QRectF();
}

void schildervlak::schaal(double breedte, double hoogte) {
    // A degenerate system would divide by zero; keep the previous scale then.
    if (breedte > 0 && hoogte > 0) {
        // An area 5000 pixels wide with a system of 10000 units gives 0.5 pixel a unit.
        sx = gebied.width() / breedte;
        sy = gebied.height() / hoogte;
    }
}

void schildervlak::zetpen() {
    QPen pen(Qt::black);
    pen.setWidthF(dikte);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
}

void schildervlak::lijndikte(int pixels) {
    // At least 1, because streepjeslijn() divides by it.
    dikte = pixels < 1 ? 1 : pixels;
    zetpen();
}

QPointF schildervlak::naarapparaat(double x, double y) const {
    return {gebied.left() + x * sx, gebied.top() + y * sy};
}

void schildervlak::lijn(double x1, double y1, double x2, double y2) {
    painter.drawLine(naarapparaat(x1, y1), naarapparaat(x2, y2));
}

void schildervlak::rechthoek(double x1, double y1, double x2, double y2) {
    // Normalized, so the two corners may come in any order.
    painter.drawRect(QRectF(naarapparaat(x1, y1), naarapparaat(x2, y2)).normalized());
}

void schildervlak::vulvlak(double x1, double y1, double x2, double y2) {
    painter.fillRect(QRectF(naarapparaat(x1, y1), naarapparaat(x2, y2)).normalized(), Qt::black);
}

void schildervlak::lettertype(const QString& naam, int punten) {
    // A cell that shrinks a name sets the font back right after: nothing to do then.
    const QFont& font = vormen.lettertype(naam, punten);
    if (painter.font().isCopyOf(font))
        return;
    painter.setFont(font);
    // The shaper gets the font as the painter holds it, since volg() tests for a shared copy and
    // not for equal properties.
    vormen.zoalsgezet(painter.font());
}

tekstvormer& schildervlak::vormer() {
    vormen.volg(painter.font());
    return vormen;
}

void schildervlak::tekst(double x, double y, const QString& tekst) {
    // Trailing blanks draw nothing; left out, they cost no glyphs on the page.
    const QStringView getoond = kaal(QStringView(tekst));
    if (getoond.isEmpty())
        return;
    // The shape belongs to the shaper and may be replaced when another text is shaped, so it is
    // used up within this call.
    const tekstvormer::vorm& v =
        vormer().gevormd(getoond.size() == tekst.size() ? tekst : getoond.toString());
    const QPointF p = naarapparaat(x, y);
    // The shift puts every text's baseline at the font's own ascent below `y`, also when a
    // fallback font makes the line taller. With a font ascent of 40 and a line ascent of 46 it is
    // -6, and the baseline lands at 40.
    const QPointF oorsprong(p.x(), p.y() + v.verschuiving);
    for (const tekstvormer::loop& loop : v.lopen) {
        auto samen = std::find_if(wachtend.begin(), wachtend.end(), [&](const wachtloop& w) {
            return w.vlaggen == loop.vlaggen && w.font == loop.font;
        });
        if (samen == wachtend.end())
            samen = wachtend.insert(wachtend.end(), wachtloop{loop.font, loop.vlaggen, {}, {}});
        samen->glyphs.append(loop.glyphs);
        // Stored in device pixels, so a later schaal() does not move texts that still wait.
        for (const QPointF& q : loop.plaatsen)
            samen->plaatsen.append(q + oorsprong);
    }
}

double schildervlak::tekstbreedte(const QString& tekst) {
    return vormer().breedte(tekst) / sx;
}

void schildervlak::streepjeslijn(double x1, double x2, double y, double streep, double gat) {
    if (x2 <= x1 || streep <= 0 || gat <= 0)
        return;
    // One dashed line: the pattern counts in line widths.
    QPen pen = painter.pen();
    // A dash of 100 units at 0.5 pixel a unit is 50 pixels, which with a pen of 5 pixels counts as
    // 10.
    pen.setDashPattern({streep * sx / dikte, gat * sx / dikte});
    painter.setPen(pen);
    painter.drawLine(naarapparaat(x1, y), naarapparaat(x2, y));
    // Brings back the solid pen for the lines that follow.
    zetpen();
}

bool schildervlak::nieuwepagina() {
    // The waiting texts belong to the page being left; after the turn they would land on the next
    // one.
    af();
    vormen.nieuwepagina();
    // A picture has no device to turn pages, so the answer is false.
    return paginas && paginas->newPage();
}

} // namespace wp
