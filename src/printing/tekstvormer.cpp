#include "tekstvormer.h"

#include "basis/tekst.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace wp {

namespace {

// A font keeps at most this many texts beyond those of the last two pages: far more than a page
// draws or measures, so a list's recurring names, rounds and times are shaped once.
constexpr qsizetype werkset = 4096;

struct opgemaakt {
    QList<QGlyphRun> lopen;
    double hoogte = 0, stijging = 0, breedte = 0;
    bool geldig = false;
};

// Laid out as drawText lays out one line from a point: left to right, left-aligned, no wrap.
opgemaakt maakop(const QString& tekst, const QFont& font, QPaintDevice* apparaat,
                 Qt::LayoutDirection richting) {
    QTextLayout layout(tekst, font, apparaat);
    QTextOption optie;
    optie.setTextDirection(richting);
    optie.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    optie.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(optie);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    const QTextLine regel = layout.createLine();
    layout.endLayout();
    opgemaakt uit;
    uit.lopen = layout.glyphRuns();
    uit.geldig = regel.isValid();
    if (uit.geldig) {
        uit.hoogte = regel.height();
        uit.stijging = regel.ascent();
        uit.breedte = regel.horizontalAdvance();
    }
    return uit;
}

// Every text is clipped to its line: a glyph reaching far above or below it (a letter under a
// stack of hundreds of combining marks) is left out, so it cannot draw through a header, the next
// row or off the page. The margin keeps accents on capitals, which some fonts place a little above
// their ascent.
bool binnenregel(const QRectF& r, double regelhoogte) {
    const double marge = regelhoogte / 4;
    return r.isEmpty() || (r.top() >= -marge && r.bottom() <= regelhoogte + marge);
}

} // namespace

tekstvormer::tekstvormer(QPaintDevice* a, Qt::LayoutDirection r) : apparaat(a), richting(r) {}

void tekstvormer::zetvergroting(double f) {
    if (f == vergroting || f <= 0)
        return;
    // The texts measured so far were measured at the old sizes.
    vergroting = f;
    fonts.clear();
    actief = nullptr;
    losvan = nullptr;
}

const QFont& tekstvormer::lettertype(const QString& naam, int punten) {
    std::pair<QString, int> sleutel{naam, punten > 0 ? punten : 10};
    if (actief && actief != &vreemd && sleutel == actiefnaam)
        return font_;
    // No name: the system's own font, asked for as a sans-serif so the fallback is one too.
    QFont f = naam.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::GeneralFont) : QFont(naam);
    if (naam.isEmpty())
        f.setStyleHint(QFont::SansSerif);
    if (vergroting == 1)
        f.setPointSize(sleutel.second);
    else
        f.setPointSizeF(sleutel.second * vergroting);
    // The font size follows the device's resolution (printer or screen), as points should.
    font_ = QFont(f, apparaat);
    const auto [it, nieuw] = fonts.try_emplace(sleutel);
    if (nieuw)
        it->second.stijging = QFontMetricsF(font_, apparaat).ascent();
    actief = &it->second;
    actiefnaam = std::move(sleutel);
    return font_;
}

void tekstvormer::volg(const QFont& font) {
    if (actief && font.isCopyOf(font_))
        return;
    font_ = font;
    vreemd = {};
    losvan = nullptr;
    vreemd.stijging = QFontMetricsF(font_, apparaat).ascent();
    actief = &vreemd;
}

tekstvormer::fontvormen& tekstvormer::huidig() {
    if (!actief)
        lettertype({}, 10);
    return *actief;
}

tekstvormer::vorm tekstvormer::vormvan(fontvormen& f, const QString& tekst) const {
    opgemaakt o = maakop(tekst, font_, apparaat, richting);
    vorm v;
    v.breedte = o.breedte;
    v.verschuiving = f.stijging - (o.geldig ? o.stijging : 0.0);
    for (const QGlyphRun& run : o.lopen) {
        loop l{run.rawFont(), run.flags(), {}, {}};
        // A blank's glyph draws nothing but costs an operator on a PDF page: left out, its
        // neighbours keep their places.
        const QList<quint32> blank = l.font.glyphIndexesForString(QStringLiteral(" "));
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> plaatsen = run.positions();
        l.glyphs.reserve(glyphs.size());
        l.plaatsen.reserve(glyphs.size());
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            if (blank.size() == 1 && glyphs[i] == blank[0])
                continue;
            if (o.geldig && !binnenregel(l.font.boundingRect(glyphs[i]).translated(plaatsen[i]), o.hoogte))
                continue;
            l.glyphs.append(glyphs[i]);
            l.plaatsen.append(plaatsen[i]);
        }
        v.lopen.push_back(std::move(l));
    }
    return v;
}

const tekstvormer::cijfertabel& tekstvormer::cijfersvan(fontvormen& f) {
    if (f.cijfers)
        return *f.cijfers;
    // Assigned, not emplaced: clang cannot yet default-construct a nested struct with member
    // initialisers inside the optional of its enclosing class.
    f.cijfers = cijfertabel{};
    cijfertabel& t = *f.cijfers;
    if (richting != Qt::LeftToRight)
        return t;
    constexpr std::size_t n = std::size(cijfertekens) - 1;
    // Each character alone: one glyph of the same font at the start of the line.
    for (std::size_t i = 0; i < n; ++i) {
        const opgemaakt o = maakop(QString(QChar(cijfertekens[i])), font_, apparaat, richting);
        if (!o.geldig || o.lopen.size() != 1 || o.lopen[0].glyphIndexes().size() != 1)
            return t;
        const QGlyphRun& loop = o.lopen[0];
        const QPointF p = loop.positions()[0];
        if (i == 0) {
            t.font = loop.rawFont();
            t.vlaggen = loop.flags();
            t.basislijn = p.y();
            t.verschuiving = f.stijging - o.stijging;
        } else if (loop.rawFont() != t.font || loop.flags() != t.vlaggen || p.y() != t.basislijn ||
                   f.stijging - o.stijging != t.verschuiving) {
            return t;
        }
        const quint32 g = loop.glyphIndexes()[0];
        if (p.x() != 0 || !binnenregel(t.font.boundingRect(g).translated(p), o.hoogte))
            return t;
        t.glyph[i] = g;
        t.voortgang[i] = o.breedte;
    }
    // Every pair: the same glyphs, each at the sum of the advances before it (no kerning, no
    // ligature).
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j) {
            const QString paar = QString(QChar(cijfertekens[i])) + QChar(cijfertekens[j]);
            const opgemaakt o = maakop(paar, font_, apparaat, richting);
            if (!o.geldig || o.lopen.size() != 1 || o.breedte != t.voortgang[i] + t.voortgang[j])
                return t;
            const QList<quint32> g = o.lopen[0].glyphIndexes();
            const QList<QPointF> p = o.lopen[0].positions();
            if (g.size() != 2 || g[0] != t.glyph[i] || g[1] != t.glyph[j] ||
                p[0] != QPointF(0, t.basislijn) || p[1] != QPointF(t.voortgang[i], t.basislijn))
                return t;
        }
    t.bruikbaar = true;
    return t;
}

std::optional<tekstvormer::vorm> tekstvormer::uittabel(const cijfertabel& t, const QString& tekst) const {
    QList<quint32> glyphs;
    QList<QPointF> plaatsen;
    glyphs.reserve(tekst.size());
    plaatsen.reserve(tekst.size());
    double x = 0;
    for (const QChar c : tekst) {
        const char16_t* plek = std::find(std::begin(cijfertekens), std::end(cijfertekens) - 1, c.unicode());
        if (plek == std::end(cijfertekens) - 1)
            return std::nullopt;
        const std::size_t i = std::size_t(plek - std::begin(cijfertekens));
        if (c != QLatin1Char(' ')) {
            glyphs.append(t.glyph[i]);
            plaatsen.append(QPointF(x, t.basislijn));
        }
        x += t.voortgang[i];
    }
    vorm v;
    v.breedte = x;
    v.verschuiving = t.verschuiving;
    if (!glyphs.isEmpty())
        v.lopen.push_back({t.font, t.vlaggen, std::move(glyphs), std::move(plaatsen)});
    return v;
}

const tekstvormer::vorm& tekstvormer::gevormd(const QString& tekst) {
    fontvormen& f = huidig();
    if (const auto it = f.vormen.find(tekst); it != f.vormen.end()) {
        it->gebruikt = pagina;
        return *it;
    }
    std::optional<vorm> v;
    if (tekst.size() <= 32) {
        if (&f == losvan && tekst == losttekst)
            return los;
        // The table costs a few hundred layouts: made for a font only once a text could come
        // from it (a page of names at several sizes needs none).
        const bool uittekens = std::all_of(tekst.cbegin(), tekst.cend(), [](QChar c) {
            return std::find(std::begin(cijfertekens), std::end(cijfertekens) - 1, c.unicode()) !=
                   std::end(cijfertekens) - 1;
        });
        if (uittekens)
            if (const cijfertabel& t = cijfersvan(f); t.bruikbaar)
                v = uittabel(t, tekst);
        // A number from the table costs less to make again than to keep (match numbers come
        // once): the last one is kept for a number measured and then drawn. Times and scores come
        // back and are kept with the other texts.
        if (v && std::all_of(tekst.cbegin(), tekst.cend(), [](QChar c) { return c.isDigit(); })) {
            los = std::move(*v);
            losttekst = tekst;
            losvan = &f;
            return los;
        }
    }
    if (!v)
        v = vormvan(f, tekst);
    v->gebruikt = pagina;
    return *f.vormen.emplace(tekst, std::move(*v));
}

double tekstvormer::breedte(const QString& tekst) {
    // A text drawn as it is measured: both from one shaping.
    if (tekst.isEmpty() || !tekst.back().isSpace())
        return gevormd(tekst).breedte;
    QHash<QString, double>& breedtes = huidig().breedtes;
    if (const auto it = breedtes.constFind(tekst); it != breedtes.constEnd())
        return *it;
    if (breedtes.size() >= werkset)
        breedtes.clear();
    const double b = QFontMetricsF(font_, apparaat).horizontalAdvance(tekst);
    breedtes.insert(tekst, b);
    return b;
}

void tekstvormer::nieuwepagina() {
    ++pagina;
    auto ruim = [this](fontvormen& f) {
        if (f.vormen.size() > werkset)
            f.vormen.removeIf([this](const auto& e) { return e.value().gebruikt < pagina - 1; });
    };
    for (auto& [naam, f] : fonts)
        ruim(f);
    ruim(vreemd);
}

} // namespace wp
