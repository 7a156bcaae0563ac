/*
 * Turns a text into straight strokes: tekentekst folds the text, divides the box into equal cells,
 * one per character, and hands the strokes of all cells to the surface in a single figuur call.
 * vouwtekst decides per character whether the table has a glyph and otherwise tries base letters;
 * zoekglyph and punten read the table entries. No state is kept between calls. Folding has to come
 * before the cells are measured, since a letter such as ß can become two characters and then needs
 * two cells.
 */
#include "tekenen/tekentekst.h"

#include "basis/tekst.h"

#include <algorithm>
#include <vector>

namespace wp {

namespace {

constexpr double marge = 5.0 / 100.0; // along the text, each end
constexpr double dwarsfactor = 5.0;   // across the text the margin is 5 times larger
constexpr double raster = 6.0;
// Shares of a cell's length for the glyph and the gap after it; they must add up to 1, or the text
// would no longer fill the length between its margins.
constexpr double glyphdeel = 0.8;
constexpr double tussendeel = 0.2;

struct punt {
    int dx;
    int dy;
};

bool iscijfer(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The points of an entry, up to its first pair that is not two digits (a damaged entry still
// shows what it can) and without an odd character left at the end.
std::vector<punt> punten(const QString& ingang) {
    std::vector<punt> uit;
    // Position 0 is the key character, so pairs start at 1: "a0060" gives (0, 0) and (6, 0).
    for (qsizetype i = 1; i + 1 < ingang.size(); i += 2) {
        const QChar cx = ingang.at(i);
        const QChar cy = ingang.at(i + 1);
        if (!iscijfer(cx) || !iscijfer(cy))
            break;
        uit.push_back({cx.unicode() - u'0', cy.unicode() - u'0'});
    }
    return uit;
}

// The result points into `lettervorm` and holds only as long as that list is unchanged. Of two
// entries for one character the first wins.
const QString* zoekglyph(const QStringList& lettervorm, QChar teken) {
    for (const QString& ingang : lettervorm)
        if (!ingang.isEmpty() && ingang.at(0) == teken)
            return &ingang;
    return nullptr;
}

// Letters Unicode gives no decomposition, written as the letters they are read as.
struct eigenletter {
    char16_t letter;
    const char16_t* basis;
};

// Lower case only: vouwtekst looks up the lowered character and restores the capitals afterwards,
// so Æ gives AE.
constexpr eigenletter eigenletters[] = {
    {u'ß', u"ss"}, {u'æ', u"ae"}, {u'œ', u"oe"}, {u'ø', u"o"}, {u'ł', u"l"},
    {u'đ', u"d"},  {u'ð', u"d"},  {u'þ', u"th"}, {u'ı', u"i"},
};

QString eigenbasis(QChar c) {
    for (const eigenletter& e : eigenletters)
        if (e.letter == c.unicode())
            return QString::fromUtf16(e.basis);
    return {};
}

} // namespace

QString vouwtekst(const QStringList& lettervorm, const QString& tekst) {
    QString uit;
    uit.reserve(tekst.size());
    for (const QChar c : tekst) {
        const QChar klein = c.toLower();
        if (zoekglyph(lettervorm, klein)) {
            uit.append(c);
            continue;
        }
        QString basis = eigenbasis(klein);
        if (basis.isEmpty()) {
            for (const QChar d : QString(klein).normalized(QString::NormalizationForm_KD))
                if (!d.isMark())
                    basis.append(d);
        }
        if (c.isUpper())
            basis = basis.toUpper();
        // One base letter with a glyph is enough to take the whole base. An empty base, from a
        // lone combining mark, keeps the character itself.
        const bool bekend = std::any_of(basis.cbegin(), basis.cend(),
                                        [&](QChar d) { return zoekglyph(lettervorm, d.toLower()); });
        uit.append(bekend ? basis : QString(c));
    }
    return uit;
}

void tekentekst(tekenvlak& vlak, const QStringList& lettervorm, const QString& oorspronkelijk, int orientatie,
                double x, double y, double breedte, double hoogte) {
    const QString tekst = vouwtekst(lettervorm, zonderstuurtekens(oorspronkelijk));
    const qsizetype lengte = tekst.size();
    if (lengte == 0)
        return;
    const bool horizontaal = orientatie == 0;
    const double f = marge;
    const double a = dwarsfactor;
    double x0, y0, e, u;
    if (horizontaal) {
        x0 = x + f * breedte;
        y0 = y + a * f * hoogte;
        e = (breedte - 2 * f * breedte) / (raster * static_cast<double>(lengte));
        // The margin across is 5 * 0.05, a quarter of the height at each side, so the glyph box
        // gets half the height and u is hoogte / 12.
        u = (hoogte - 2 * a * f * hoogte) / raster;
    } else {
        x0 = x + a * f * breedte;
        y0 = y + f * hoogte;
        e = (hoogte - 2 * f * hoogte) / (raster * static_cast<double>(lengte));
        u = (breedte - 2 * a * f * breedte) / raster;
    }
    // Two letters in a box 100 wide: e = 90 / 12 = 7.5, s = 6 and g = 1.5, so a glyph box is 36
    // wide and the next letter starts 45 further on.
    const double g = tussendeel * e;
    const double s = glyphdeel * e;
    // The whole text is one figure around its first letter's corner: the same text in the same
    // box size elsewhere is the same figure.
    const double fx = x0, fy = horizontaal ? y0 + raster * u : y0;
    std::vector<double> stukken;
    stukken.reserve(std::size_t(lengte) * 24);

    for (qsizetype i = 0; i < lengte; ++i) {
        const QString* ingang = zoekglyph(lettervorm, tekst.at(i).toLower());
        if (ingang) {
            const std::vector<punt> pt = punten(*ingang);
            auto kaart = [&](const punt& p, double& px, double& py) {
                if (horizontaal) {
                    px = x0 + s * p.dx;
                    py = y0 + raster * u - u * p.dy;
                } else {
                    px = x0 + u * p.dy;
                    py = y0 + s * p.dx;
                }
            };
            // Successive points are joined without lifting the pen: n points give n - 1 strokes,
            // and a single point draws nothing.
            for (std::size_t j = 1; j < pt.size(); ++j) {
                double xa, ya, xb, yb;
                kaart(pt[j - 1], xa, ya);
                kaart(pt[j], xb, yb);
                stukken.insert(stukken.end(), {xa, ya, xb, yb});
            }
        }
        // A character without a glyph moves on just as far, which leaves its cell blank. The
        // figure's own point was taken before the loop because x0 and y0 change here.
        if (horizontaal)
            x0 = x0 + raster * (s + g);
        else
            y0 = y0 + raster * (s + g);
    }
    if (!stukken.empty())
        vlak.figuur(fx, fy, stukken);
}

} // namespace wp
