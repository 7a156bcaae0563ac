/*
 * Turns drawing calls in the caller's units into device pixels and lets cairo write them as PDF
 * pages to the caller's QIODevice. Lines and rectangles gather in cairo's current path until trek
 * strokes them, while texts wait in wachtend, grouped by font, until the page ends; nieuwepagina
 * and sluit therefore flush both before the page goes out. At that flush fontvan finds a face for
 * each font and plaatsvoorcairo shifts the glyphs, using a position in plek that runs on from
 * glyph to glyph. A failed write sets schrijffout, which stays set and turns the results of
 * nieuwepagina and sluit false.
 */
#include "cairovlak.h"

#include "basis/tekst.h"

#include <QIODevice>
#include <QPainterPath>

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cmath>

namespace wp {

namespace {

constexpr int resolutie = 300; // device pixels an inch, as Qt's PDF writer is set up

// FreeType for the faces cairo draws with; one library for the process, as cairo keeps faces.
FT_Library freetype() {
    // Initialised at the first call only. A failure is kept as null too, and zoekface then finds
    // no face, so texts are drawn as outlines.
    static FT_Library bib = [] {
        FT_Library b = nullptr;
        return FT_Init_FreeType(&b) == 0 ? b : nullptr;
    }();
    return bib;
}

// Reads a whole table in two calls: with no buffer and length 0 FreeType only reports the size,
// the second call fills the buffer. A missing or unreadable table gives an empty array, which
// zoekface can never take for a match because it has refused empty tables of Qt's before.
QByteArray sfnttabel(FT_Face face, FT_ULong tag) {
    FT_ULong lengte = 0;
    if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &lengte) != 0 || lengte == 0)
        return {};
    QByteArray uit(qsizetype(lengte), Qt::Uninitialized);
    if (FT_Load_Sfnt_Table(face, tag, 0, reinterpret_cast<FT_Byte*>(uit.data()), &lengte) != 0)
        return {};
    return uit;
}

// Has the signature cairo wants for a destroy callback; zoekface attaches it to the cairo face.
void facevrij(void* face) {
    FT_Done_Face(static_cast<FT_Face>(face));
}

// The face of the file fontconfig names for Qt's font, when it is that very file: its 'head' and
// 'maxp' tables (checksum, dates, glyph count) equal Qt's. Null otherwise.
cairo_font_face_t* zoekface(const QRawFont& font, FT_Face& ft) {
    if (!freetype())
        return nullptr;
    const QByteArray head = font.fontTable("head");
    const QByteArray maxp = font.fontTable("maxp");
    if (head.isEmpty() || maxp.isEmpty())
        return nullptr;
    FcPattern* vraag = FcPatternCreate();
    FcPatternAddString(vraag, FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(font.familyName().toUtf8().constData()));
    FcPatternAddString(vraag, FC_STYLE,
                       reinterpret_cast<const FcChar8*>(font.styleName().toUtf8().constData()));
    // Both substitutions must come before the match: fontconfig expects a pattern with the
    // configuration's rules and the defaults filled in.
    FcConfigSubstitute(nullptr, vraag, FcMatchPattern);
    FcDefaultSubstitute(vraag);
    FcResult r = FcResultNoMatch;
    // fontconfig gives the nearest font it has, not necessarily the one asked for; hence the
    // comparison of tables further down.
    FcPattern* gevonden = FcFontMatch(nullptr, vraag, &r);
    FcPatternDestroy(vraag);
    if (!gevonden)
        return nullptr;
    FcChar8* bestand = nullptr;
    int index = 0;
    FT_Face face = nullptr;
    if (FcPatternGetString(gevonden, FC_FILE, 0, &bestand) == FcResultMatch) {
        FcPatternGetInteger(gevonden, FC_INDEX, 0, &index);
        if (FT_New_Face(freetype(), reinterpret_cast<const char*>(bestand), index, &face) != 0)
            face = nullptr;
    }
    // `bestand` points into this pattern, so the pattern may go only after FT_New_Face has used
    // the name.
    FcPatternDestroy(gevonden);
    if (!face)
        return nullptr;
    if (sfnttabel(face, TTAG_head) != head || sfnttabel(face, TTAG_maxp) != maxp) {
        FT_Done_Face(face);
        return nullptr;
    }
    cairo_font_face_t* c = cairo_ft_font_face_create_for_ft_face(face, 0);
    // Its address is the key of the user data. cairo does not free a FreeType face handed to it,
    // so facevrij is attached to do that when the last reference to the cairo face is gone. Until
    // that has succeeded the face is still ours, which is why the failure branch frees it by hand.
    static cairo_user_data_key_t sleutel;
    if (cairo_font_face_status(c) != CAIRO_STATUS_SUCCESS ||
        cairo_font_face_set_user_data(c, &sleutel, face, facevrij) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(c);
        FT_Done_Face(face);
        return nullptr;
    }
    ft = face;
    return c;
}

// Appends the outline to cairo's current path, moved by `bij`; filling is left to the caller, so
// many glyphs can share one fill.
void padnaarcairo(cairo_t* cr, const QPainterPath& pad, QPointF bij) {
    for (int i = 0; i < pad.elementCount(); ++i) {
        const QPainterPath::Element e = pad.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            cairo_move_to(cr, e.x + bij.x(), e.y + bij.y());
            break;
        case QPainterPath::LineToElement:
            cairo_line_to(cr, e.x + bij.x(), e.y + bij.y());
            break;
        case QPainterPath::CurveToElement: {
            // Qt stores a curve as three elements: the first control point here, then the second
            // control point and the end point as data elements. Both are taken now and skipped by
            // the `i += 2` below.
            const QPainterPath::Element b = pad.elementAt(i + 1), c = pad.elementAt(i + 2);
            cairo_curve_to(cr, e.x + bij.x(), e.y + bij.y(), b.x + bij.x(), b.y + bij.y(), c.x + bij.x(),
                           c.y + bij.y());
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
}

} // namespace

// The stream cairo writes the document to: the surface's device.
struct cairostroom {
    // `vlak` is the `this` the constructor gave to cairo, so the surface object has to stay at its
    // address as long as the stream is open. An error returned here puts the cairo surface in an
    // error state.
    static cairo_status_t schrijf(void* vlak, const unsigned char* data, unsigned int lengte) {
        return static_cast<cairovlak*>(vlak)->schrijf(data, lengte) ? CAIRO_STATUS_SUCCESS
                                                                    : CAIRO_STATUS_WRITE_ERROR;
    }
};

cairovlak::cairovlak(QIODevice& u, const QPageLayout& layout, const QString& titel)
    : maat(&niets), vormen(&maat, Qt::LeftToRight), uit(u) {
    maat.setResolution(resolutie);
    maat.setPageLayout(layout);
    // As Qt's PDF writer: the page in whole points, the drawable area its margins' rectangle in
    // device pixels.
    const QRect pagina = layout.fullRectPoints();
    const QRect binnen = layout.paintRectPixels(resolutie);
    gebied = QRectF(0, 0, binnen.width(), binnen.height());
    oppervlak =
        cairo_pdf_surface_create_for_stream(&cairostroom::schrijf, this, pagina.width(), pagina.height());
    cairo_pdf_surface_set_metadata(oppervlak, CAIRO_PDF_METADATA_TITLE, titel.toUtf8().constData());
    cairo_pdf_surface_set_metadata(oppervlak, CAIRO_PDF_METADATA_CREATOR, "wedstrijdplanner");
    cr = cairo_create(oppervlak);
    // The text placement followed is that of cairo 1.16.
    volgplaatsing =
        cairo_version() >= CAIRO_VERSION_ENCODE(1, 16, 0) && cairo_version() < CAIRO_VERSION_ENCODE(1, 17, 0);
    // After this, one unit in cairo is one device pixel: 300 pixels become 72 points. The
    // translation by the margins follows the scaling because `binnen` is in pixels as well.
    cairo_scale(cr, 72.0 / resolutie, 72.0 / resolutie);
    cairo_translate(cr, binnen.left(), binnen.top());
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, dikte);
    // Starts with one caller's unit to a pixel, until the caller sets a system of its own.
    schaal(gebied.width(), gebied.height());
}

cairovlak::~cairovlak() {
    // Must come first: ending the document still draws waiting text with the faces, and may still
    // write to `uit`. An entry of figuren seen only once holds null, which cairo_surface_destroy
    // accepts.
    sluit();
    for (const auto& [sleutel, vorm] : figuren)
        cairo_surface_destroy(vorm);
    for (const cairofont& f : faces)
        if (f.face)
            cairo_font_face_destroy(f.face);
}

bool cairovlak::schrijf(const unsigned char* data, unsigned int lengte) {
    // A short write counts as a failure. After the first one nothing more is written, so no later
    // bytes land behind a gap.
    if (!schrijffout && uit.write(reinterpret_cast<const char*>(data), lengte) != qint64(lengte))
        schrijffout = true;
    return !schrijffout;
}

// Needs `cr` and `oppervlak` alive, so it can be asked only before sluit.
bool cairovlak::fout() const {
    return schrijffout || cairo_status(cr) != CAIRO_STATUS_SUCCESS ||
           cairo_surface_status(oppervlak) != CAIRO_STATUS_SUCCESS;
}

bool cairovlak::sluit() {
    if (!gesloten) {
        gesloten = true;
        // Works although `gesloten` is already set, since trek and tekenwachtend look at `cr` and
        // not at that flag. Both must therefore run before `cr` is destroyed.
        trek();
        tekenwachtend();
        cairo_destroy(cr);
        cr = nullptr;
        // Finishing writes what is left of the document, so the status tells about the last bytes
        // only after this call. A second sluit skips all this and returns the stored result.
        cairo_surface_finish(oppervlak);
        schrijffout = schrijffout || cairo_surface_status(oppervlak) != CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(oppervlak);
        oppervlak = nullptr;
    }
    return !schrijffout;
}

void cairovlak::schaal(double breedte, double hoogte) {
    // A degenerate system would divide by zero; keep the previous scale then.
    if (breedte > 0 && hoogte > 0) {
        // Coordinates become pixels at the moment of each call, so a new scale leaves lines
        // already gathered where they are. Example: 2400 pixels for a width of 2000 gives sx =
        // 1.2, and x = 500 lands on pixel 600.
        sx = gebied.width() / breedte;
        sy = gebied.height() / hoogte;
    }
}

QPointF cairovlak::naarapparaat(double x, double y) const {
    return {gebied.left() + x * sx, gebied.top() + y * sy};
}

void cairovlak::trek() {
    if (!lijnen || !cr)
        return;
    cairo_stroke(cr);
    lijnen = false;
    inpad = 0;
}

void cairovlak::lijndikte(int pixels) {
    const int nieuw = pixels < 1 ? 1 : pixels;
    if (nieuw == dikte)
        return;
    // cairo uses the width in force when it strokes, so the lines waiting must go out with the old
    // one first. The width counts in device pixels and does not follow schaal; anything below 1
    // becomes 1.
    trek();
    dikte = nieuw;
    cairo_set_line_width(cr, dikte);
}

// Lines of one width gather into one path, stroked at once: all is drawn in one opaque black, so
// the picture is the same as line by line.
void cairovlak::lijn(double x1, double y1, double x2, double y2) {
    if (gesloten)
        return;
    const QPointF a = naarapparaat(x1, y1), b = naarapparaat(x2, y2);
    cairo_move_to(cr, a.x(), a.y());
    cairo_line_to(cr, b.x(), b.y());
    lijnen = true;
    // Keeps a path to 64 pieces at most; rechthoek counts in the same path.
    if (++inpad >= 64)
        trek();
}

void cairovlak::rechthoek(double x1, double y1, double x2, double y2) {
    if (gesloten)
        return;
    // The corners may come in any order; normalized makes width and height positive.
    const QRectF r = QRectF(naarapparaat(x1, y1), naarapparaat(x2, y2)).normalized();
    cairo_rectangle(cr, r.x(), r.y(), r.width(), r.height());
    lijnen = true;
    if (++inpad >= 64)
        trek();
}

void cairovlak::vulvlak(double x1, double y1, double x2, double y2) {
    if (gesloten)
        return;
    // cairo_fill takes the whole current path, so waiting lines would be filled along with the
    // rectangle and lost as strokes.
    trek();
    const QRectF r = QRectF(naarapparaat(x1, y1), naarapparaat(x2, y2)).normalized();
    cairo_rectangle(cr, r.x(), r.y(), r.width(), r.height());
    cairo_fill(cr);
}

void cairovlak::streepjeslijn(double x1, double x2, double y, double streep, double gat) {
    if (gesloten || x2 <= x1 || streep <= 0 || gat <= 0)
        return;
    // The dash pattern applies at stroking: this call keeps the earlier lines solid, and the one
    // after lijn strokes the dashed line before the pattern is reset. With sx = 1.2 a dash of 10
    // and a gap of 5 become 12 and 6 pixels.
    trek();
    const double patroon[] = {streep * sx, gat * sx};
    cairo_set_dash(cr, patroon, 2, 0);
    lijn(x1, y, x2, y);
    trek();
    cairo_set_dash(cr, nullptr, 0, 0);
}

// `stukken` holds lines as x1, y1, x2, y2 in the same units as x and y, not relative to the point.
// The first time a figure is met it is drawn as lines, the second time its form is made, and later
// times only place that form.
void cairovlak::figuur(double x, double y, const std::vector<double>& stukken) {
    if (gesloten || stukken.size() < 4)
        return;
    // Around the point in whole 1/1024 device pixels: far below what a printer shows, and the same
    // figure elsewhere on the page gives the same numbers.
    constexpr double fijn = 1024;
    const QPointF o = naarapparaat(x, y);
    std::vector<qint32> sleutel;
    sleutel.reserve(stukken.size() + 1);
    // The width belongs to the key because the form is stroked with it. The offsets are in pixels,
    // so another schaal normally gives another key too; an offset of 2.5 pixels is stored as 2560.
    sleutel.push_back(dikte);
    double links = 0, boven = 0, rechts = 0, onder = 0;
    for (std::size_t i = 0; i + 1 < stukken.size(); i += 2) {
        const QPointF p = naarapparaat(stukken[i], stukken[i + 1]) - o;
        const auto qx = qint32(std::lround(p.x() * fijn)), qy = qint32(std::lround(p.y() * fijn));
        sleutel.push_back(qx);
        sleutel.push_back(qy);
        links = std::min(links, qx / fijn);
        rechts = std::max(rechts, qx / fijn);
        boven = std::min(boven, qy / fijn);
        onder = std::max(onder, qy / fijn);
    }
    auto [plek, nieuw] = figuren.try_emplace(std::move(sleutel), nullptr);
    if (nieuw) {
        // Seen once: plain lines, as most names are; a form costs more than that once.
        for (std::size_t i = 0; i + 3 < stukken.size(); i += 4)
            lijn(stukken[i], stukken[i + 1], stukken[i + 2], stukken[i + 3]);
        return;
    }
    if (!plek->second) {
        // Room for the round ends of the lines.
        const double rand = dikte;
        const cairo_rectangle_t maat{links - rand, boven - rand, rechts - links + 2 * rand,
                                     onder - boven + 2 * rand};
        cairo_surface_t* vorm = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &maat);
        cairo_t* c = cairo_create(vorm);
        cairo_set_source_rgb(c, 0, 0, 0);
        cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(c, dikte);
        // Drawn from the rounded numbers in the key, so the form does not depend on which
        // occurrence made it. The index starts at 1 to pass over the line width.
        const std::vector<qint32>& k = plek->first;
        for (std::size_t i = 1; i + 3 < k.size(); i += 4) {
            cairo_move_to(c, k[i] / fijn, k[i + 1] / fijn);
            cairo_line_to(c, k[i + 2] / fijn, k[i + 3] / fijn);
        }
        cairo_stroke(c);
        cairo_destroy(c);
        plek->second = vorm;
    }
    // The lines waiting would otherwise be stroked with the form as their source.
    trek();
    cairo_set_source_surface(cr, plek->second, o.x(), o.y());
    cairo_paint(cr);
    // Other drawing counts on black being the source and does not set it itself.
    cairo_set_source_rgb(cr, 0, 0, 0);
}

void cairovlak::lettertype(const QString& naam, int punten) {
    vormen.lettertype(naam, punten);
}

// The reference points into `faces` and holds only until a call that adds a font. A font without a
// face is stored as well, so the search is not repeated for it.
cairovlak::cairofont& cairovlak::fontvan(const QRawFont& font) {
    for (cairofont& f : faces)
        if (f.font == font)
            return f;
    // Another size of a font already found shares its face.
    for (const cairofont& f : faces)
        if (f.face && f.font.familyName() == font.familyName() && f.font.styleName() == font.styleName() &&
            f.font.fontTable("head") == font.fontTable("head")) {
            // Takes its own reference on the shared face, as the destructor releases one for each
            // entry. The advances start empty and are looked up again.
            cairofont nieuw{font, cairo_font_face_reference(f.face), f.ft, {}};
            faces.push_back(std::move(nieuw));
            return faces.back();
        }
    FT_Face ft = nullptr;
    cairo_font_face_t* face = zoekface(font, ft);
    faces.push_back({font, face, face ? ft : nullptr, {}});
    return faces.back();
}

// Must be called once for each glyph, in the order cairo gets them, because every call moves the
// position in `plek` on. Without a face to ask or with another cairo the place is returned
// unchanged.
double cairovlak::plaatsvoorcairo(cairofont& f, quint32 glyph, double x, double y) {
    if (!volgplaatsing || !f.ft)
        return x;
    if (glyph >= f.voortgang.size()) {
        if (glyph >= quint32(f.ft->num_glyphs))
            return x;
        f.voortgang.resize(std::size_t(f.ft->num_glyphs), {-1, -1});
    }
    std::pair<double, double>& v = f.voortgang[glyph];
    if (v.first < 0) {
        // cairo's advance is the glyph's own in ems; the file's is cut to thousandths of an em.
        FT_Fixed eenheden = 0;
        // Set before the question, so a glyph whose advance cannot be read counts as 0 and is not
        // asked for again.
        v = {0, 0};
        if (FT_Get_Advance(f.ft, glyph, FT_LOAD_NO_SCALE, &eenheden) == 0 && f.ft->units_per_EM > 0) {
            // Example: 1139 units of 2048 is 0.55615 em, cut to 0.556. At 40 pixels an em the
            // reader falls behind about 0.006 pixel a glyph, or 0.6 pixel after a hundred.
            const double em = double(eenheden) / f.ft->units_per_EM;
            v = {em, double(long(em * 1000)) / 1000};
        }
    }
    const auto [cairoadvance, lezeradvance] = v;
    const double schaal = f.font.pixelSize();
    tekstplek& p = plek;
    double gegeven = x, inrun = 0;
    const auto begin = [&](double bx) {
        p = {true, schaal, bx, y, 0, 0, 0, 0};
        gegeven = bx;
        inrun = 0;
    };
    if (!p.actief || p.schaal != schaal) {
        // A new text object or another size: cairo sets its text matrix at this glyph.
        begin(x);
    } else {
        const double xt = (x - p.ox) / schaal, yt = (y - p.oy) / schaal;
        // Adds what the reader lags behind cairo. With cairox 10.02, lezerx 10.00 and a wanted
        // place of 10.30, cairo is asked for 10.32; it writes a step of 0.30, which brings the
        // reader to 10.30.
        const double gevraagd = xt + (p.cairox - p.lezerx);
        // Off the baseline, or more than 10 em from the expected place, a new run begins at this
        // glyph and all positions count from there.
        if (std::abs(yt) > 0.001 || std::abs(xt - p.buffer) > 10) {
            begin(x);
        } else if (std::abs(gevraagd - p.buffer) > 10) {
            begin(p.ox + gevraagd * schaal);
        } else {
            gegeven = p.ox + gevraagd * schaal;
            inrun = gevraagd;
        }
    }
    // The correction cairo writes before the glyph, in thousandths of an em; small ones it leaves
    // out.
    long stap = std::lround(-1000 * (inrun - p.cairox));
    if (std::abs(stap) < 3)
        stap = 0;
    // Both positions take the same written step but each its own advance. A step left out is not
    // lost: cairox stays behind, so a lack of 2 thousandths now and 2 more at the next glyph is
    // written there as 4.
    p.cairox += double(stap) / -1000 + cairoadvance;
    p.lezerx += double(stap) / -1000 + lezeradvance;
    p.buffer += cairoadvance;
    if (++p.inbuffer == 200) {
        // Within 200 glyphs `buffer` sums bare advances without the corrections; here it catches
        // up with cairo's real position.
        p.buffer = p.cairox;
        p.inbuffer = 0;
    }
    return gegeven;
}

// Only gathers the glyphs; they are drawn at the end of the page, so text lies over all lines and
// fills of that page, also those drawn after it.
void cairovlak::tekst(double x, double y, const QString& tekst) {
    if (gesloten)
        return;
    // Trailing blanks draw nothing; left out, they cost no glyphs on the page.
    const QStringView getoond = kaal(QStringView(tekst));
    if (getoond.isEmpty())
        return;
    const tekstvormer::vorm& v = vormen.gevormd(getoond.size() == tekst.size() ? tekst : getoond.toString());
    const QPointF p = naarapparaat(x, y);
    const QPointF oorsprong(p.x(), p.y() + v.verschuiving);
    for (const tekstvormer::loop& loop : v.lopen) {
        auto samen = std::find_if(wachtend.begin(), wachtend.end(),
                                  [&](const wachtloop& w) { return w.font == loop.font; });
        if (samen == wachtend.end())
            samen = wachtend.insert(wachtend.end(), wachtloop{loop.font, {}, {}});
        // tekenwachtend pairs glyphs[i] with plaatsen[i], so both lists must grow by the same
        // number.
        samen->glyphs.insert(samen->glyphs.end(), loop.glyphs.begin(), loop.glyphs.end());
        for (const QPointF& q : loop.plaatsen)
            samen->plaatsen.push_back(q + oorsprong);
    }
}

void cairovlak::tekenwachtend() {
    if (!cr)
        return;
    // A page begins a new text object.
    plek.actief = false;
    std::vector<cairo_glyph_t> g;
    for (const wachtloop& w : wachtend) {
        cairofont& f = fontvan(w.font);
        if (!f.face) {
            // No file for this font: its glyphs as filled outlines, at the same places. The fill
            // ends cairo's text object.
            cairo_new_path(cr);
            // All glyphs of the font go into one path. With the winding rule, glyphs that overlap
            // and run the same way stay filled where they overlap; the even-odd rule would leave
            // holes there.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            for (std::size_t i = 0; i < w.glyphs.size(); ++i)
                padnaarcairo(cr, w.font.pathForGlyph(w.glyphs[i]), w.plaatsen[i]);
            cairo_fill(cr);
            plek.actief = false;
            continue;
        }
        g.resize(w.glyphs.size());
        for (std::size_t i = 0; i < w.glyphs.size(); ++i) {
            const QPointF& p = w.plaatsen[i];
            g[i] = {w.glyphs[i], plaatsvoorcairo(f, w.glyphs[i], p.x(), p.y()), p.y()};
        }
        cairo_set_font_face(cr, f.face);
        // The size is in pixels because cairo's units here are pixels; plaatsvoorcairo reckons its
        // ems with the same size.
        cairo_set_font_size(cr, w.font.pixelSize());
        cairo_show_glyphs(cr, g.data(), int(g.size()));
    }
    wachtend.clear();
}

double cairovlak::tekstbreedte(const QString& tekst) {
    // Back from pixels to the caller's units: 600 pixels at sx = 1.2 is 500. Unlike tekst, this
    // passes the text on with its trailing blanks.
    return vormen.breedte(tekst) / sx;
}

bool cairovlak::nieuwepagina() {
    if (gesloten)
        return false;
    // Lines and texts must be on the page before cairo_show_page ends it. The scale, the line
    // width and the forms in figuren carry over to the next page.
    trek();
    tekenwachtend();
    vormen.nieuwepagina();
    cairo_show_page(cr);
    return !fout();
}

} // namespace wp
