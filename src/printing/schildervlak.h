#pragma once
// The drawing surface on a QPainter: printer pages, PDF pages and preview pictures. The user
// system is laid over `gebied` (device pixels of the painter: the printable area of a page, the
// inside of a picture); lines are drawn in device pixels, so their width does not depend on the
// coordinate system.
#include "tekenen/tekenvlak.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <QRectF>

#include <map>
#include <utility>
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
    void lettertype(const QString& naam, int punten) override;
    void tekst(double x, double y, const QString& tekst) override;
    double tekstbreedte(const QString& tekst) override;
    bool nieuwepagina() override;

    // Draws the texts still waiting (see `wachtend`). Called before the painter ends while the
    // surface lives on; every other drawing call and the destructor do it themselves.
    void af();
    ~schildervlak() override;

    schildervlak(const schildervlak&) = delete;
    schildervlak& operator=(const schildervlak&) = delete;

private:
    // A text laid out once: its glyph runs and how far its baseline lies below the point the
    // runs are drawn from.
    struct vorm {
        QList<QGlyphRun> lopen;
        double verschuiving = 0;
    };

    // What is known of one font: its ascent, the texts shaped in it and the widths measured in it
    // (a list repeats names, rounds and times on every page, and a cell measures a name at each
    // size it tries).
    struct fontvormen {
        double stijging = 0;
        QHash<QString, vorm> vormen;
        QHash<QString, double> breedtes; // device pixels
    };

    QPointF naarapparaat(double x, double y) const;
    void zetpen();
    // The forms of the painter's font: those of the last lettertype(), or fresh ones when the
    // painter's font was changed behind the surface's back.
    fontvormen& huidigevormen();
    // The shaped form of `tekst` in the painter's font, laid out on first use.
    const vorm& gevormd(const QString& tekst);

    QPainter& painter;
    QRectF gebied;
    QPagedPaintDevice* paginas;
    double sx = 1;
    double sy = 1;
    int dikte = 1;
    // Every font set through lettertype() keeps its forms, so going back to a size costs nothing;
    // `vormfont` is the painter's font they belong to.
    std::map<std::pair<QString, int>, fontvormen> fonts;
    fontvormen vreemd; // the painter's font when it was not set here
    fontvormen* huidig = nullptr;
    std::pair<QString, int> huidignaam;
    QFont vormfont;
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
