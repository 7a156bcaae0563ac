// Pool sheet layout on a recording surface: the table of a four-team pool, the
// empty and one-team pools, and where the names go.
#include "opnamevlak.h"
#include "tekenen/tekenpouleblad.h"

#include <QLineF>
#include <QTest>

using namespace wp;

namespace {

bool dicht(double p, double q) {
    return std::abs(p - q) < 1e-6;
}

bool gelijk(const opname& o, double x1, double y1, double x2, double y2) {
    return dicht(o.x1, x1) && dicht(o.y1, y1) && dicht(o.x2, x2) && dicht(o.y2, y2);
}

// With a table of one glyph, "x" as the diagonal 00-66 of its glyph box, a one-letter name is one
// line from which its box can be read back. Horizontal: the stroke starts at 5 % of the width and
// 75 % of the height; vertical: at 25 % of the width and 5 % of the height.
const QStringList kruisglyph{QStringLiteral("x0066")};

struct vak {
    double x, y, b, h;
};

vak vakvan(const opname& o, bool staand) {
    if (!staand) {
        const double b = (o.x2 - o.x1) / 0.72;
        const double h = (o.y1 - o.y2) / 0.5;
        return {o.x1 - 0.05 * b, o.y1 - 0.75 * h, b, h};
    }
    const double b = (o.x2 - o.x1) / 0.5;
    const double h = (o.y2 - o.y1) / 0.72;
    return {o.x1 - 0.25 * b, o.y1 - 0.05 * h, b, h};
}

bool zelfdevak(const vak& a, const vak& b) {
    return dicht(a.x, b.x) && dicht(a.y, b.y) && dicht(a.b, b.b) && dicht(a.h, b.h);
}

} // namespace

class tst_pouleblad : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tabelvoorvierteams();
    void nameninrijenenkolommen();
    void legepoule();
    void eenteam();
    void slotspatiesweg_voorloopspatiesblijven();
    void veelteamsblijvenbinnen();
};

void tst_pouleblad::tabelvoorvierteams() {
    opnamevlak vlak;
    // No glyphs: only the table's own lines are drawn.
    tekenpouleblad(vlak, {},
                   {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")},
                   QStringLiteral("A"));
    const double cw = 10000.0 / 7;
    const double rh = 2000;
    QCOMPARE(vlak.opnamen.front().wat, opname::soort::rechthoek);
    QVERIFY(gelijk(vlak.opnamen.front(), 0, 0, 10000, 20000));
    const std::vector<opname> l = vlak.van(opname::soort::lijn);
    // 5 verticals and 5 horizontals interleaved, the band divider, the long diagonal, 4 self diagonals.
    QCOMPARE(l.size(), std::size_t(5 * 2 + 1 + 1 + 4));
    for (int k = 0; k <= 4; ++k) {
        QVERIFY(gelijk(l[2 * k], k * cw, 0, k * cw, 20000));
        QVERIFY(gelijk(l[2 * k + 1], 0, 6000 + k * rh, 10000, 6000 + k * rh));
    }
    QVERIFY(gelijk(l[10], 0, 17000, 10000, 17000)); // "punten" 14000..17000, "plaats" 17000..20000
    QVERIFY(gelijk(l[11], 5714.285714285, 6000, 0, 14000));
    // Pass k crosses the self cell in column k - 1, which is team 5 - k's row, top-left to bottom-right.
    for (int k = 1; k <= 4; ++k)
        QVERIFY(gelijk(l[11 + k], (k - 1) * cw, (7 - k) * rh, k * cw, (8 - k) * rh));
    // Together the two diagonals cross every self cell: the long one passes through each cell's
    // bottom-left and top-right corners.
    const QLineF lang(l[11].x1, l[11].y1, l[11].x2, l[11].y2);
    for (int k = 1; k <= 4; ++k) {
        const double t = ((k + 3) * rh - 6000) / 8000.0;
        QVERIFY(dicht(lang.pointAt(t).x(), (4 - k) * cw));
    }
}

void tst_pouleblad::nameninrijenenkolommen() {
    opnamevlak vlak;
    const QStringList teams{QStringLiteral("x"), QStringLiteral("X"), QString(), QStringLiteral("x")};
    tekenpouleblad(vlak, kruisglyph, teams, QStringLiteral("X"));
    const double n = 4, cw = 10000.0 / 7, rh = 2000;
    std::vector<opname> l = vlak.van(opname::soort::lijn);
    l.erase(l.begin(), l.begin() + 12); // the table
    // Per team: self diagonal, name in its row, name above its column; the empty name draws nothing.
    QCOMPARE(l.size(), std::size_t(4 + 3 * 2 + 1));
    std::size_t i = 0;
    for (int k = 1; k <= 4; ++k) {
        QVERIFY(gelijk(l[i++], (k - 1) * cw, (n + 3 - k) * rh, k * cw, (n + 4 - k) * rh));
        if (k == 3)
            continue;
        QVERIFY(zelfdevak(vakvan(l[i++], false), {n * cw, (k + 2) * rh, 3 * cw, rh}));
        QVERIFY(zelfdevak(vakvan(l[i++], true), {(n - k) * cw, 0, cw, 3 * rh}));
    }
    // Heading: the pool letter over two column widths, then "poule" (no strokes here).
    QVERIFY(zelfdevak(vakvan(l[i++], true), {n * cw, 0, 2 * cw, 3 * rh}));
    QCOMPARE(i, l.size());
}

void tst_pouleblad::legepoule() {
    opnamevlak vlak;
    const QStringList woorden{QStringLiteral("p0066")}; // "poule", "punten", "plaats" start with a stroke
    tekenpouleblad(vlak, woorden, {}, QStringLiteral("A"));
    const std::vector<opname> l = vlak.van(opname::soort::lijn);
    QVERIFY(gelijk(l[0], 0, 0, 0, 20000));
    QVERIFY(gelijk(l[1], 0, 10000, 10000, 10000)); // 3 rh, rh = 20000 / 6
    QVERIFY(gelijk(l[2], 0, 15000, 10000, 15000));
    QVERIFY(gelijk(l[3], 0, 10000, 0, 10000)); // the diagonal shrinks to a point
    QCOMPARE(l.size(), std::size_t(4 + 3));
    // "poule" vertical in the last column width; the band labels over the whole name column.
    // (No glyph for "a": the letter draws nothing.) The p of "poule" starts a quarter of the width
    // in and 5 % down, and is half the width high.
    QVERIFY(gelijk(l[4], 20000.0 / 3 + 10000.0 / 12, 500, 20000.0 / 3 + 10000.0 / 12 + 5000.0 / 3,
                   500 + 0.72 * 10000 / 5));
    // Box length is 3 cw = W; "punten" has six cells, the p in the first.
    const opname& punten = l[5];
    QVERIFY(dicht(punten.x1, 500));
    QVERIFY(dicht(punten.y1, 10000 + 0.75 * 5000));
    const opname& plaats = l[6];
    QVERIFY(dicht(plaats.y1, 15000 + 0.75 * 5000));
}

void tst_pouleblad::eenteam() {
    opnamevlak vlak;
    tekenpouleblad(vlak, kruisglyph, {QStringLiteral("x")}, QStringLiteral("A"));
    const std::vector<opname> l = vlak.van(opname::soort::lijn);
    const double cw = 2500, rh = 20000.0 / 7;
    QVERIFY(gelijk(l[0], 0, 0, 0, 20000));
    QVERIFY(gelijk(l[1], 0, 3 * rh, 10000, 3 * rh));
    QVERIFY(gelijk(l[2], cw, 0, cw, 20000));
    QVERIFY(gelijk(l[3], 0, 4 * rh, 10000, 4 * rh));
    QVERIFY(gelijk(l[4], 0, 5.5 * rh, 10000, 5.5 * rh));
    // The single result cell carries both diagonals.
    QVERIFY(gelijk(l[5], cw, 3 * rh, 0, 4 * rh));
    QVERIFY(gelijk(l[6], 0, 3 * rh, cw, 4 * rh));
    QVERIFY(zelfdevak(vakvan(l[7], false), {cw, 3 * rh, 3 * cw, rh}));
    QVERIFY(zelfdevak(vakvan(l[8], true), {0, 0, cw, 3 * rh}));
    QCOMPARE(l.size(), std::size_t(9));
}

void tst_pouleblad::slotspatiesweg_voorloopspatiesblijven() {
    opnamevlak achter;
    tekenpouleblad(achter, kruisglyph, {QStringLiteral("x   ")}, QStringLiteral("A"));
    opnamevlak kaalnaam;
    tekenpouleblad(kaalnaam, kruisglyph, {QStringLiteral("x")}, QStringLiteral("A"));
    QCOMPARE(achter.van(opname::soort::lijn).size(), kaalnaam.van(opname::soort::lijn).size());
    for (std::size_t i = 0; i < achter.opnamen.size(); ++i)
        QVERIFY(gelijk(achter.opnamen[i], kaalnaam.opnamen[i].x1, kaalnaam.opnamen[i].y1,
                       kaalnaam.opnamen[i].x2, kaalnaam.opnamen[i].y2));

    opnamevlak voor;
    tekenpouleblad(voor, kruisglyph, {QStringLiteral(" x")}, QStringLiteral("A"));
    const opname naam = voor.van(opname::soort::lijn)[7];
    // Two cells in the box (2500, 3 rh, 7500, rh): the x starts in the second, half as wide.
    QVERIFY(dicht(naam.x1, 2500 + 375 + 3375));
    QVERIFY(dicht(naam.x2 - naam.x1, 0.36 * 7500));
}

void tst_pouleblad::veelteamsblijvenbinnen() {
    QStringList teams;
    for (int i = 0; i < 99; ++i)
        teams.append(QStringLiteral("x"));
    opnamevlak vlak;
    tekenpouleblad(vlak, kruisglyph, teams, QStringLiteral("G"));
    const std::vector<opname> l = vlak.van(opname::soort::lijn);
    QCOMPARE(l.size(), std::size_t(2 * 100 + 2 + 99 * 3));
    for (const opname& o : l) {
        QVERIFY(o.x1 >= -1e-6 && o.x2 <= 10000 + 1e-6 && o.x2 >= -1e-6 && o.x1 <= 10000 + 1e-6);
        QVERIFY(o.y1 >= -1e-6 && o.y2 <= 20000 + 1e-6 && o.y2 >= -1e-6 && o.y1 <= 20000 + 1e-6);
    }
}

QTEST_APPLESS_MAIN(tst_pouleblad)
#include "tst_pouleblad.moc"
