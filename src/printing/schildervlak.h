#pragma once
// The drawing surface on a QPainter: printer pages, PDF pages and preview pictures. The user
// system is laid over `gebied` (device pixels of the painter: the printable area of a page, the
// inside of a picture); lines are drawn in device pixels, so their width does not depend on the
// coordinate system.
#include "tekenen/tekenvlak.h"
#include "tekstvormer.h"

#include <QGlyphRun>
#include <QList>
#include <QRawFont>
#include <QRectF>

#include <vector>

class QPainter;
class QPagedPaintDevice;

namespace wp {

class schildervlak : public tekenvlak {
public:
    // `paginas`: the device that turns pages (a QPrinter or QPdfWriter); null for a picture,
    // which has one page only.
    schildervlak(QPainter& painter, const QRectF& gebied, QPagedPaintDevice* paginas = nullptr);

    // Whole area of the painter's device, starting at (0, 0).
    static QRectF heelapparaat(const QPainter& painter);

    void schaal(double breedte, double hoogte) override;
    void lijndikte(int pixels) override;
    void lijn(double x1, double y1, double x2, double y2) override;
    void rechthoek(double x1, double y1, double x2, double y2) override;
    void vulvlak(double x1, double y1, double x2, double y2) override;
    void lettertype(const QString& naam, int punten) override;
    void tekst(double x, double y, const QString& tekst) override;
    double tekstbreedte(const QString& tekst) override;
    void streepjeslijn(double x1, double x2, double y, double streep, double gat) override;
    bool nieuwepagina() override;
    // Every font `f` times the size asked for (a poster on paper larger than A4).
    void letterschaal(double f) { vormen.zetvergroting(f); }

    // Draws the texts still waiting (see `wachtend`). Called before the painter ends while the
    // surface lives on; every other drawing call and the destructor do it themselves.
    void af();
    ~schildervlak() override;

    schildervlak(const schildervlak&) = delete;
    schildervlak& operator=(const schildervlak&) = delete;

private:
    QPointF naarapparaat(double x, double y) const;
    void zetpen();
    // The shaper on the painter's font: the one of the last lettertype(), or the painter's own
    // when it was changed behind the surface's back.
    tekstvormer& vormer();

    QPainter& painter;
    QRectF gebied;
    QPagedPaintDevice* paginas;
    double sx = 1;
    double sy = 1;
    int dikte = 1;
    tekstvormer vormen;
    // Texts drawn since the page began, gathered per font into one run: a PDF page pays its fixed
    // cost per run, not per text. Lines and rectangles go straight to the painter in between;
    // everything is drawn in one opaque black, so which of two overlapping marks comes first does
    // not change the picture.
    struct wachtloop {
        QRawFont font;
        QGlyphRun::GlyphRunFlags vlaggen;
        QList<quint32> glyphs;
        QList<QPointF> plaatsen;
    };
    std::vector<wachtloop> wachtend;
};

} // namespace wp
