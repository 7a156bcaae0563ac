#include "schildervlak.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

namespace wp {

schildervlak::schildervlak(QPainter& p, const QRectF& g, QPagedPaintDevice* pg)
    : painter(p), gebied(g), paginas(pg) {
    painter.setBrush(Qt::NoBrush);
    schaal(gebied.width(), gebied.height());
    zetpen();
}

QRectF schildervlak::heelapparaat(const QPainter& p) {
    const QPaintDevice* d = p.device();
    return d ? QRectF(0, 0, d->width(), d->height()) : QRectF();
}

void schildervlak::schaal(double breedte, double hoogte) {
    // A degenerate system would divide by zero; keep the previous scale then.
    if (breedte > 0 && hoogte > 0) {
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
    painter.drawRect(QRectF(naarapparaat(x1, y1), naarapparaat(x2, y2)).normalized());
}

void schildervlak::lettertype(const QString& naam, int punten) {
    // No name: the system's own font, asked for as a sans-serif so the fallback is one too.
    QFont f = naam.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::GeneralFont) : QFont(naam);
    if (naam.isEmpty())
        f.setStyleHint(QFont::SansSerif);
    f.setPointSize(punten > 0 ? punten : 10);
    // The font size follows the device's resolution (printer or screen), as points should.
    painter.setFont(QFont(f, painter.device()));
}

void schildervlak::tekst(double x, double y, const QString& tekst) {
    if (tekst.isEmpty())
        return;
    const QFontMetricsF maat(painter.font(), painter.device());
    const QPointF p = naarapparaat(x, y);
    painter.drawText(QPointF(p.x(), p.y() + maat.ascent()), tekst);
}

double schildervlak::tekstbreedte(const QString& tekst) {
    return QFontMetricsF(painter.font(), painter.device()).horizontalAdvance(tekst) / sx;
}

bool schildervlak::nieuwepagina() {
    return paginas && paginas->newPage();
}

} // namespace wp
