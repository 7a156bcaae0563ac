#pragma once
// The drawing surface on a cairo PDF surface: the PDF files the program writes itself. Texts are
// shaped by Qt for a 300 dpi PDF device exactly as the painter surface shapes them for Qt's own
// PDF writer, so every width, every glyph and every place is the same; cairo writes the pages
// (each font embedded once as a subset). A glyph whose font file cannot be found is drawn as its
// outline.
#include "tekenen/tekenvlak.h"
#include "tekstvormer.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>
#include <QRawFont>
#include <QRectF>

#include <map>
#include <utility>
#include <vector>

class QIODevice;

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo_font_face cairo_font_face_t;
struct FT_FaceRec_;

namespace wp {

class cairovlak : public tekenvlak {
public:
    // Pages of `layout` (its margins as the drawable area), the document named `titel`.
    cairovlak(QIODevice& uit, const QPageLayout& layout, const QString& titel);
    ~cairovlak() override;

    void schaal(double breedte, double hoogte) override;
    void lijndikte(int pixels) override;
    void lijn(double x1, double y1, double x2, double y2) override;
    void rechthoek(double x1, double y1, double x2, double y2) override;
    void vulvlak(double x1, double y1, double x2, double y2) override;
    void streepjeslijn(double x1, double x2, double y, double streep, double gat) override;
    // A figure that recurs becomes one form in the file, placed wherever it is drawn again.
    void figuur(double x, double y, const std::vector<double>& stukken) override;
    void lettertype(const QString& naam, int punten) override;
    void tekst(double x, double y, const QString& tekst) override;
    double tekstbreedte(const QString& tekst) override;
    bool nieuwepagina() override;
    // Every font `f` times the size asked for (a poster on paper larger than A4).
    void letterschaal(double f) { vormen.zetvergroting(f); }

    // Ends the last page and the document. True when every byte was written.
    bool sluit();

    cairovlak(const cairovlak&) = delete;
    cairovlak& operator=(const cairovlak&) = delete;

private:
    struct wachtloop {
        QRawFont font;
        std::vector<quint32> glyphs;
        std::vector<QPointF> plaatsen;
    };
    // A font of Qt's as cairo draws it: its face, or none when only its outlines can be drawn;
    // per glyph its advance and the advance a reader of the file takes (see tekstplek).
    struct cairofont {
        QRawFont font;
        cairo_font_face_t* face = nullptr;
        FT_FaceRec_* ft = nullptr;                        // owned by `face`
        std::vector<std::pair<double, double>> voortgang; // by glyph; negative: not yet looked up
    };
    // Where cairo's text position stands on the page and where a reader's stands. cairo places a
    // run of glyphs by their advances with small corrections between them, but writes each width
    // into the file cut to a thousandth of the font size: a reader then places every glyph of a
    // long run a little further left than cairo meant. Following its placement, each glyph is
    // handed to cairo where it makes the reader put it at Qt's place.
    struct tekstplek {
        bool actief = false;
        double schaal = 0;     // device pixels an em
        double ox = 0, oy = 0; // where the run began, device pixels
        double cairox = 0;     // cairo's position in the run, em
        double lezerx = 0;     // the reader's
        double buffer = 0;     // what cairo compares a jump with, em
        int inbuffer = 0;
    };

    QPointF naarapparaat(double x, double y) const;
    void trek(); // strokes the lines gathered so far
    void tekenwachtend();
    cairofont& fontvan(const QRawFont& font);
    // The place to hand cairo for a glyph meant at `x`, `y` (device pixels).
    double plaatsvoorcairo(cairofont& f, quint32 glyph, double x, double y);
    bool fout() const;

    // Only the device Qt shapes for; nothing is ever painted on it, so it writes nothing.
    QBuffer niets;
    QPdfWriter maat;
    tekstvormer vormen;
    QRectF gebied;
    double sx = 1;
    double sy = 1;
    int dikte = 1;
    bool lijnen = false; // a path of lines waiting to be stroked
    int inpad = 0;       // lines and rectangles in it
    bool gesloten = false;
    bool schrijffout = false;
    QIODevice& uit;
    cairo_surface_t* oppervlak = nullptr;
    cairo_t* cr = nullptr;
    std::vector<wachtloop> wachtend;
    std::vector<cairofont> faces;
    // The figures seen, by line width and their lines around their point (in 1/1024 device
    // pixels), with their form once they recur.
    std::map<std::vector<qint32>, cairo_surface_t*> figuren;
    tekstplek plek;
    bool volgplaatsing = false; // the cairo whose placement tekstplek follows

    // The bytes cairo writes; false when the device took them not all.
    bool schrijf(const unsigned char* data, unsigned int lengte);
    friend struct cairostroom;
};

} // namespace wp
