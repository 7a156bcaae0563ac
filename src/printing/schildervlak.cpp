#include "schildervlak.h"

#include "bestanden/vastrecord.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace wp {

schildervlak::schildervlak(QPainter& p, const QRectF& g, QPagedPaintDevice* pg)
    : painter(p), gebied(g), paginas(pg) {
    painter.setBrush(Qt::NoBrush);
    schaal(gebied.width(), gebied.height());
    zetpen();
}

schildervlak::~schildervlak() {
    af();
}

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
    std::pair<QString, int> sleutel{naam, punten > 0 ? punten : 10};
    // A cell that shrinks a name sets the font back right after: nothing to do then.
    if (huidig && huidig != &vreemd && sleutel == huidignaam && painter.font().isCopyOf(vormfont))
        return;
    // No name: the system's own font, asked for as a sans-serif so the fallback is one too.
    QFont f = naam.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::GeneralFont) : QFont(naam);
    if (naam.isEmpty())
        f.setStyleHint(QFont::SansSerif);
    f.setPointSize(sleutel.second);
    // The font size follows the device's resolution (printer or screen), as points should.
    painter.setFont(QFont(f, painter.device()));
    vormfont = painter.font();
    const auto [it, nieuw] = fonts.try_emplace(sleutel);
    if (nieuw)
        it->second.stijging = QFontMetricsF(vormfont, painter.device()).ascent();
    huidig = &it->second;
    huidignaam = std::move(sleutel);
}

schildervlak::fontvormen& schildervlak::huidigevormen() {
    if (!huidig || !painter.font().isCopyOf(vormfont)) {
        vormfont = painter.font();
        vreemd = {};
        vreemd.stijging = QFontMetricsF(vormfont, painter.device()).ascent();
        huidig = &vreemd;
    }
    return *huidig;
}

const schildervlak::vorm& schildervlak::gevormd(const QString& tekst) {
    fontvormen& f = huidigevormen();
    QHash<QString, vorm>& vormen = f.vormen;
    if (const auto it = vormen.constFind(tekst); it != vormen.constEnd())
        return *it;
    // Most texts of a long list come back (names, rounds, times); the unique ones (match numbers)
    // must not make the table grow without bound.
    if (vormen.size() >= 20000)
        vormen.clear();
    // Laid out as drawText lays out one line from a point: left to right, left-aligned, no wrap.
    QTextLayout layout(tekst, vormfont, painter.device());
    QTextOption optie;
    optie.setTextDirection(painter.layoutDirection());
    optie.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    optie.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(optie);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    const QTextLine regel = layout.createLine();
    layout.endLayout();
    vorm v;
    v.lopen = layout.glyphRuns();
    // A blank's glyph draws nothing but costs an operator on a PDF page: left out, its neighbours
    // keep their places.
    for (QGlyphRun& loop : v.lopen) {
        const QList<quint32> blank = loop.rawFont().glyphIndexesForString(QStringLiteral(" "));
        if (blank.size() != 1)
            continue;
        const QList<quint32> glyphs = loop.glyphIndexes();
        const QList<QPointF> plaatsen = loop.positions();
        if (!glyphs.contains(blank[0]))
            continue;
        QList<quint32> houd;
        QList<QPointF> houdplaats;
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            if (glyphs[i] != blank[0]) {
                houd.append(glyphs[i]);
                houdplaats.append(plaatsen[i]);
            }
        loop.setGlyphIndexes(houd);
        loop.setPositions(houdplaats);
    }
    // Every text is clipped to its line: a glyph reaching far above or below it (a letter under a
    // stack of hundreds of combining marks) is left out, so it cannot draw through a header, the
    // next row or off the page. The margin keeps accents on capitals, which some fonts place a
    // little above their ascent.
    if (regel.isValid()) {
        const double marge = regel.height() / 4;
        const double boven = -marge, onder = regel.height() + marge;
        for (QGlyphRun& loop : v.lopen) {
            const QRawFont font = loop.rawFont();
            const QList<quint32> glyphs = loop.glyphIndexes();
            const QList<QPointF> plaatsen = loop.positions();
            QList<quint32> houd;
            QList<QPointF> houdplaats;
            for (qsizetype i = 0; i < glyphs.size(); ++i) {
                const QRectF r = font.boundingRect(glyphs[i]).translated(plaatsen[i]);
                if (r.isEmpty() || (r.top() >= boven && r.bottom() <= onder)) {
                    houd.append(glyphs[i]);
                    houdplaats.append(plaatsen[i]);
                }
            }
            if (houd.size() != glyphs.size()) {
                loop.setGlyphIndexes(houd);
                loop.setPositions(houdplaats);
            }
        }
    }
    v.verschuiving = f.stijging - (regel.isValid() ? regel.ascent() : 0.0);
    return *vormen.insert(tekst, std::move(v));
}

void schildervlak::tekst(double x, double y, const QString& tekst) {
    // Trailing blanks draw nothing; left out, they cost no glyphs on the page.
    const QStringView getoond = kaal(QStringView(tekst));
    if (getoond.isEmpty())
        return;
    const vorm& v = gevormd(getoond.size() == tekst.size() ? tekst : getoond.toString());
    const QPointF p = naarapparaat(x, y);
    const QPointF oorsprong(p.x(), p.y() + v.verschuiving);
    for (const QGlyphRun& loop : v.lopen) {
        auto samen = std::find_if(wachtend.begin(), wachtend.end(), [&loop](const wachtloop& w) {
            return w.font == loop.rawFont() && w.vlaggen == loop.flags();
        });
        if (samen == wachtend.end())
            samen = wachtend.insert(wachtend.end(), wachtloop{loop.rawFont(), loop.flags(), {}, {}});
        samen->glyphs.append(loop.glyphIndexes());
        for (const QPointF& q : loop.positions())
            samen->plaatsen.append(q + oorsprong);
    }
}

double schildervlak::tekstbreedte(const QString& tekst) {
    QHash<QString, double>& breedtes = huidigevormen().breedtes;
    if (const auto it = breedtes.constFind(tekst); it != breedtes.constEnd())
        return *it / sx;
    if (breedtes.size() >= 20000)
        breedtes.clear();
    const double b = QFontMetricsF(painter.font(), painter.device()).horizontalAdvance(tekst);
    breedtes.insert(tekst, b);
    return b / sx;
}

bool schildervlak::nieuwepagina() {
    af();
    return paginas && paginas->newPage();
}

} // namespace wp
