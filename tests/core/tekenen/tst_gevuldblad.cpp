// The filled pool sheet: which cell holds which score, the points and places, and where the
// strokes land on the recording surface.
#include "opnamevlak.h"
#include "proefteksten.h"
#include "tekenen/tekenpouleblad.h"

#include <QTest>

using namespace wp;

namespace {

using proef::lijst;

// Every digit and the dash as one diagonal stroke across its glyph box: one line per character.
QStringList streepglyphs() {
    QStringList g;
    for (const char c : QByteArrayLiteral("0123456789-"))
        if (c)
            g.append(QLatin1Char(c) + QStringLiteral("0066"));
    return g;
}

speelschema schemavan(const QStringList& teams, const std::vector<wedstrijdsleutel>& sleutels) {
    speelschema s;
    s.teams = {teams};
    s.sleutels = sleutels;
    s.rijen.resize(sleutels.size());
    return s;
}

struct vak {
    double x, y, b, h;
};

bool binnen(const opname& o, const vak& v) {
    const double e = 1e-6;
    return o.x1 >= v.x - e && o.x2 <= v.x + v.b + e && o.x1 <= o.x2 && std::min(o.y1, o.y2) >= v.y - e &&
           std::max(o.y1, o.y2) <= v.y + v.h + e;
}

// The lines drawn after those of the empty sheet, which must come first and unchanged.
std::vector<opname> extra(const QStringList& teams, const bladinvulling& b) {
    opnamevlak leeg, gevuld;
    tekenpouleblad(leeg, streepglyphs(), teams, QStringLiteral("A"));
    tekenpouleblad(gevuld, streepglyphs(), teams, QStringLiteral("A"), &b);
    if (gevuld.opnamen.size() < leeg.opnamen.size())
        return {};
    for (std::size_t i = 0; i < leeg.opnamen.size(); ++i) {
        const opname &a = leeg.opnamen[i], &g = gevuld.opnamen[i];
        if (a.wat != g.wat || a.x1 != g.x1 || a.y1 != g.y1 || a.x2 != g.x2 || a.y2 != g.y2)
            return {};
    }
    return {gevuld.opnamen.begin() + qsizetype(leeg.opnamen.size()), gevuld.opnamen.end()};
}

} // namespace

class tst_gevuldblad : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void vierteams();
    void dubbel();
    void eenteam();
    void geeninvulling();
};

void tst_gevuldblad::vierteams() {
    const QStringList teams = lijst({"a", "b", "c", "d"});
    const speelschema s = schemavan(
        teams, {{1, 1, 2, 1}, {1, 3, 4, 1}, {1, 1, 3, 1}, {1, 2, 4, 1}, {1, 1, 4, 1}, {1, 2, 3, 1}});
    // a beats b 21-15; b loses 3-7 to d (b is speler1); c plays nothing. A result of pool B is
    // not on this sheet.
    const uitslagen u{{{1, 1, 2, 1}, {21, 15}}, {{1, 2, 4, 1}, {3, 7}}, {{2, 1, 2, 1}, {9, 9}}};
    const std::optional<bladinvulling> b = maakinvulling(s, 1, teams, u, {});
    QVERIFY(b);
    const std::vector<std::vector<QString>> cellen{{{}, QStringLiteral("21-15"), {}, {}},
                                                   {QStringLiteral("15-21"), {}, {}, QStringLiteral("3-7")},
                                                   {{}, {}, {}, {}},
                                                   {{}, QStringLiteral("7-3"), {}, {}}};
    QCOMPARE(b->cellen, cellen);
    QCOMPARE(b->punten, lijst({"2", "0", "0", "2"}));
    QCOMPARE(b->plaatsen, lijst({"1", "4", "3", "2"}));

    // Each character one stroke, inside its cell: row k is y (k + 2) rh, column j is x (n - j) cw.
    const std::vector<opname> l = extra(teams, *b);
    const double n = 4, cw = 10000.0 / 7, rh = 2000;
    const auto cel = [&](int k, int j) { return vak{(n - j) * cw, (k + 2) * rh, cw, rh}; };
    std::vector<std::pair<vak, int>> verwacht{{cel(1, 2), 5}, {cel(2, 1), 5}, {cel(2, 4), 3}, {cel(4, 2), 3}};
    for (int k = 1; k <= 4; ++k) {
        verwacht.push_back({{(n - k) * cw, (n + 3) * rh, cw, 1.5 * rh}, 1});   // "punten"
        verwacht.push_back({{(n - k) * cw, (n + 4.5) * rh, cw, 1.5 * rh}, 1}); // "plaats"
    }
    std::size_t i = 0;
    for (const auto& [v, tekens] : verwacht)
        for (int t = 0; t < tekens; ++t, ++i) {
            QVERIFY(i < l.size());
            QCOMPARE(l[i].wat, opname::soort::lijn);
            QVERIFY2(binnen(l[i], v), qPrintable(QStringLiteral("line %1").arg(i)));
        }
    QCOMPARE(i, l.size());
}

void tst_gevuldblad::dubbel() {
    // Pair 1-2 comes back as 2-1; pair 1-3 comes back as 1-3 again.
    const QStringList teams = lijst({"a", "b", "c"});
    const speelschema s = schemavan(
        teams, {{1, 1, 2, 1}, {1, 2, 3, 1}, {1, 1, 3, 1}, {1, 2, 1, 2}, {1, 3, 2, 2}, {1, 1, 3, 2}});
    const uitslagen u{{{1, 1, 2, 1}, {1, 0}},
                      {{1, 2, 1, 2}, {5, 4}},
                      {{1, 1, 3, 1}, {2, 2}},
                      {{1, 1, 3, 2}, {6, 0}},
                      {{1, 3, 2, 2}, {0, 3}}};
    const std::optional<bladinvulling> b = maakinvulling(s, 1, teams, u, {});
    QVERIFY(b);
    // Row k, column j: the match where k is speler1; leg 2 of 1-3 takes the mirrored cell, seen
    // from c. Pair 2-3 has only its second leg played.
    const std::vector<std::vector<QString>> cellen{{{}, QStringLiteral("1-0"), QStringLiteral("2-2")},
                                                   {QStringLiteral("5-4"), {}, {}},
                                                   {QStringLiteral("0-6"), QStringLiteral("0-3"), {}}};
    QCOMPARE(b->cellen, cellen);
    // a: W, L, D, W = 5; b: L, W, W = 4; c: D, L, L = 1.
    QCOMPARE(b->punten, lijst({"5", "4", "1"}));
    QCOMPARE(b->plaatsen, lijst({"1", "2", "3"}));
    QCOMPARE(extra(teams, *b).size(), std::size_t(3 + 3 + 3 + 3 + 3 + 3 * 2));
}

void tst_gevuldblad::eenteam() {
    // One team has no match, so no results: the sheet stays empty.
    const QStringList teams = lijst({"a"});
    QVERIFY(!maakinvulling(schemavan(teams, {}), 1, teams, {{{2, 1, 2, 1}, {1, 0}}}, {}));
    // Drawn with its points and place: one stroke each, in the bands of the only column, a single
    // digit kept about square around the middle of the wide cell.
    bladinvulling b;
    b.cellen = {{QString()}};
    b.punten = lijst({"0"});
    b.plaatsen = lijst({"1"});
    const std::vector<opname> l = extra(teams, b);
    QCOMPARE(l.size(), std::size_t(2));
    const double cw = 2500, rh = 20000.0 / 7;
    QVERIFY(binnen(l[0], {0, 4 * rh, cw, 1.5 * rh}));
    QVERIFY(binnen(l[1], {0, 5.5 * rh, cw, 1.5 * rh}));
    for (const opname& o : l) {
        QVERIFY(std::abs((o.x1 + o.x2) / 2 - cw / 2) < cw * 0.1);
        // Printed on A4: about as wide as high.
        const double breed = (o.x2 - o.x1) * 210 / 10000, hoog = std::abs(o.y2 - o.y1) * 297 / 20000;
        QVERIFY(hoog >= breed * 0.99 && hoog <= breed * 1.51);
    }
}

void tst_gevuldblad::geeninvulling() {
    const QStringList teams = lijst({"a", "b"});
    const speelschema s = schemavan(teams, {{1, 1, 2, 1}});
    const uitslagen u{{{1, 1, 2, 1}, {2, 1}}};
    QVERIFY(maakinvulling(s, 1, teams, u, {}));
    // No result in this pool; other teams than those of the schedule; a pool the schedule lacks.
    QVERIFY(!maakinvulling(s, 1, teams, {{{2, 1, 2, 1}, {1, 0}}}, {}));
    QVERIFY(!maakinvulling(s, 1, lijst({"a", "x"}), u, {}));
    QVERIFY(!maakinvulling(s, 1, lijst({"a", "b", "c"}), u, {}));
    QVERIFY(!maakinvulling(s, 2, teams, u, {}));
    // Trailing blanks (as a competition file pads names) do not count.
    QVERIFY(maakinvulling(s, 1, lijst({"a   ", "b"}), u, {}));
}

QTEST_APPLESS_MAIN(tst_gevuldblad)
#include "tst_gevuldblad.moc"
