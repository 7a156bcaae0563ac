// The bracket on a recording surface: every match box on its page and inside it, no two boxes on
// top of one another, one page up to 16 slots with the match for third place beside the final,
// blocks for 32 slots, the lines between rounds, the texts of a box, and a surface that runs out
// of pages.
#include "opnamevlak.h"
#include "tekenen/eindrondeblad.h"

#include <QTest>

#include <functional>

using namespace wp;

namespace {

// A bracket for places `beste` .. `beste + grootte - 1`, and with `alle` the brackets its
// losers play on in, as the final round makes them. Numbers count on from `nr`.
void bracket(std::vector<eindrondevak>& uit, int beste, int grootte, bool alle, int& nr) {
    for (int g = grootte; g >= 2; g /= 2) {
        for (int i = 0; i < g / 2; ++i) {
            eindrondevak v;
            v.beste = beste;
            v.grootte = g;
            v.index = i;
            v.ronde = g == 2 ? QStringLiteral("F") : QStringLiteral("R%1").arg(g);
            v.nr = ++nr;
            v.tijd = QStringLiteral("19:40");
            v.veld = 1 + i % 4;
            v.naam = {QStringLiteral("Winnaar %1").arg(nr), QStringLiteral("Verliezer %1").arg(nr)};
            uit.push_back(v);
        }
        if (alle && g >= 4)
            bracket(uit, beste + g / 2, g / 2, true, nr);
    }
}

enum class plaatsen { geen, derde, alle };

std::vector<eindrondevak> schema(int grootte, plaatsen p) {
    std::vector<eindrondevak> uit;
    int nr = 40;
    bracket(uit, 1, grootte, p == plaatsen::alle, nr);
    if (p == plaatsen::derde && grootte >= 4) {
        eindrondevak v;
        v.beste = 3;
        v.grootte = 2;
        v.ronde = QStringLiteral("3/4");
        v.nr = ++nr;
        v.naam = {QStringLiteral("Verliezer 1"), QStringLiteral("Verliezer 2")};
        uit.push_back(v);
    }
    return uit;
}

// The calls of one kind with their coordinates on the page's own 29.7 by 21 system, whatever
// system each page's parts were scaled to; `vergroting` is how much larger than that the system
// the call was made in is (1 where none was set).
std::vector<opname> oppagina(const opnamevlak& vlak, opname::soort wat,
                             std::vector<double>* vergroting = nullptr) {
    std::vector<opname> uit;
    double f = 1;
    for (const opname& o : vlak.opnamen) {
        if (o.wat == opname::soort::schaal)
            f = o.x1 > 0 ? eindrondebreedte / o.x1 : 1;
        if (o.wat != wat)
            continue;
        opname p = o;
        p.x1 *= f;
        p.y1 *= f;
        p.x2 *= f;
        p.y2 *= f;
        uit.push_back(p);
        if (vergroting)
            vergroting->push_back(f);
    }
    return uit;
}

// The match boxes on the page: rectangles drawn at width 2 that are as tall as a box.
std::vector<opname> vakken(const opnamevlak& vlak, std::vector<double>* vergroting = nullptr) {
    std::vector<opname> uit;
    std::vector<double> f;
    const std::vector<opname> alle = oppagina(vlak, opname::soort::rechthoek, &f);
    for (std::size_t i = 0; i < alle.size(); ++i)
        if (std::abs((alle[i].y2 - alle[i].y1) / f[i] - 1.3) < 1e-9) {
            uit.push_back(alle[i]);
            if (vergroting)
                vergroting->push_back(f[i]);
        }
    return uit;
}

bool overlappen(const opname& a, const opname& b) {
    return a.pagina == b.pagina && a.x1 < b.x2 - 1e-9 && b.x1 < a.x2 - 1e-9 && a.y1 < b.y2 - 1e-9 &&
           b.y1 < a.y2 - 1e-9;
}

} // namespace

class tst_eindrondeblad : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void paginas_data() {
        QTest::addColumn<int>("grootte");
        QTest::addColumn<int>("plaatsing");
        QTest::addColumn<int>("paginas");
        QTest::newRow("2 slots") << 2 << int(plaatsen::geen) << 1;
        QTest::newRow("4 slots, 3/4") << 4 << int(plaatsen::derde) << 1;
        QTest::newRow("8 slots, 3/4") << 8 << int(plaatsen::derde) << 1;
        QTest::newRow("8 slots, every place") << 8 << int(plaatsen::alle) << 1;
        QTest::newRow("16 slots") << 16 << int(plaatsen::geen) << 1;
        QTest::newRow("16 slots, 3/4") << 16 << int(plaatsen::derde) << 1;
        QTest::newRow("16 slots, every place") << 16 << int(plaatsen::alle) << 3;
        QTest::newRow("32 slots, 3/4") << 32 << int(plaatsen::derde) << 3;
        QTest::newRow("32 slots, every place") << 32 << int(plaatsen::alle) << 7;
    }
    // Every match once, inside the page, apart from every other box on its page.
    void paginas() {
        QFETCH(int, grootte);
        QFETCH(int, plaatsing);
        QFETCH(int, paginas);
        const std::vector<eindrondevak> v = schema(grootte, plaatsen(plaatsing));
        opnamevlak vlak;
        QVERIFY(tekeneindronde(vlak, v));
        QCOMPARE(vlak.paginas(), paginas);
        QCOMPARE(eindrondepaginas(v), paginas);
        const std::vector<opname> b = vakken(vlak);
        QCOMPARE(b.size(), v.size());
        for (std::size_t i = 0; i < b.size(); ++i) {
            QVERIFY2(b[i].x1 >= 1.0 - 1e-9 && b[i].x2 <= 28.7 + 1e-9, qPrintable(QString::number(i)));
            QVERIFY2(b[i].y1 >= 2.0 && b[i].y2 <= 20.5, qPrintable(QString::number(b[i].y2)));
            for (std::size_t j = i + 1; j < b.size(); ++j)
                QVERIFY2(!overlappen(b[i], b[j]), qPrintable(QStringLiteral("%1 %2").arg(i).arg(j)));
        }
        for (const opname& t : oppagina(vlak, opname::soort::tekst))
            QVERIFY(t.x1 >= 1.0 - 1e-9 && t.y1 >= 0.5 && t.y1 < 20.5);
        // Every match number once, and each page's head.
        for (const eindrondevak& m : v) {
            int keer = 0;
            for (const opname& t : vlak.van(opname::soort::tekst))
                keer += t.tekst == QStringLiteral("Wedstrijd %1").arg(m.nr) ||
                        t.tekst.startsWith(QStringLiteral("Wedstrijd %1,").arg(m.nr));
            QCOMPARE(keer, 1);
        }
        int koppen = 0;
        for (const opname& t : vlak.van(opname::soort::tekst))
            koppen += t.tekst == QStringLiteral("blad %1 van %2").arg(t.pagina + 1).arg(paginas);
        QCOMPARE(koppen, paginas);
    }

    // A winner's box is joined to the box it goes on to: three lines from the right edge of the
    // one to the left edge of the other; 8 slots have six such joins, each of three lines.
    void lijnen() {
        const std::vector<eindrondevak> v = schema(8, plaatsen::geen);
        opnamevlak vlak;
        QVERIFY(tekeneindronde(vlak, v));
        const std::vector<opname> b = vakken(vlak);
        int joins = 0;
        for (const opname& l : oppagina(vlak, opname::soort::lijn)) {
            if (std::abs(l.y1 - l.y2) > 1e-9)
                continue;
            const bool uitvak = std::any_of(b.begin(), b.end(), [&](const opname& r) {
                return std::abs(r.x2 - l.x1) < 1e-6 && std::abs((r.y1 + r.y2) / 2 - l.y1) < 1e-6;
            });
            joins += uitvak;
        }
        QCOMPARE(joins, 6);
    }

    // The texts of one box: names of teams, where a team comes from, the scores, and the line
    // over the box; a bye says "vrij" and has no number.
    void vaktekst() {
        eindrondevak finale;
        finale.beste = 1;
        finale.grootte = 2;
        finale.ronde = QStringLiteral("F");
        finale.nr = 23;
        finale.tijd = QStringLiteral("21:10");
        finale.veld = 2;
        finale.naam = {QStringLiteral("De Zwaluwen"), QStringLiteral("Rood-Wit")};
        finale.bekend = {true, true};
        finale.score = {QStringLiteral("21 (3)"), QStringLiteral("21 (1)")};
        finale.winnaar = 0;
        eindrondevak halve = finale;
        halve.grootte = 4;
        halve.ronde = QStringLiteral("HF");
        halve.nr = 0;
        halve.naam = {QStringLiteral("Poule A nr. 1"), QString()};
        halve.bekend = {false, false};
        halve.score = {};
        halve.winnaar = -1;
        opnamevlak vlak;
        QVERIFY(tekeneindronde(vlak, {halve, finale}));
        QStringList t;
        for (const opname& o : vlak.van(opname::soort::tekst))
            t.append(o.tekst);
        const QStringList verwacht{QStringLiteral("Wedstrijd 23, 21:10, veld 2"),
                                   QStringLiteral("De Zwaluwen"),
                                   QStringLiteral("Rood-Wit"),
                                   QStringLiteral("21 (3)"),
                                   QStringLiteral("21 (1)"),
                                   QStringLiteral("Poule A nr. 1"),
                                   QStringLiteral("vrij"),
                                   QStringLiteral("Finale"),
                                   QStringLiteral("Halve finale")};
        for (const QString& s : verwacht)
            QVERIFY2(t.contains(s), qPrintable(s + u' ' + t.join(u'|')));
        QCOMPARE(t.filter(QStringLiteral("Wedstrijd")).size(), 1);
        // The winner's mark: one thick line.
        int dik = 0;
        for (const opname& l : vlak.van(opname::soort::lijn))
            dik += l.dikte == 8;
        QCOMPARE(dik, 1);
    }

    // 32 slots: the main bracket in two blocks of 16 and its final as a block of its own; the
    // window's canvas holds all five rounds side by side.
    void blokken() {
        const std::vector<eindrondevak> v = schema(32, plaatsen::geen);
        const std::vector<eindrondedeel> d = eindrondeplan(v);
        QCOMPARE(d.size(), std::size_t(3));
        QCOMPARE(d[0].titel, QStringLiteral("Hoofdschema, deel 1 van 3"));
        QCOMPARE(d[0].vakken.size(), std::size_t(8 + 4 + 2 + 1));
        QCOMPARE(d[1].vakken.size(), std::size_t(15));
        QCOMPARE(d[2].vakken.size(), std::size_t(1));
        QCOMPARE(d[0].pagina, 0);
        QCOMPARE(d[1].pagina, 1);
        const std::vector<eindrondedeel> doek = eindrondeplan(v, 0);
        QCOMPARE(doek.size(), std::size_t(1));
        QCOMPARE(doek[0].kolommen, 5);
        QVERIFY(eindrondedoekbreedte(v) > eindrondebreedte);
        QVERIFY(eindrondedoekhoogte(v) > 16 * 2.1);
        opnamevlak vlak;
        tekeneindrondedoek(vlak, v);
        QCOMPARE(vlak.paginas(), 1);
        QCOMPARE(vakken(vlak).size(), v.size());
    }

    // A page's parts scaled together to fill the room under its head: eight slots as large as the
    // page allows, type and boxes alike, sixteen as they were; every page's head and foot in the
    // page's own system.
    void vullend_data() {
        QTest::addColumn<int>("grootte");
        QTest::addColumn<double>("minste"); // the smallest scale on the page
        QTest::newRow("4 slots") << 4 << 1.4;
        QTest::newRow("8 slots") << 8 << 1.4;
        QTest::newRow("16 slots") << 16 << 1.0;
    }
    void vullend() {
        QFETCH(int, grootte);
        QFETCH(double, minste);
        opnamevlak vlak;
        QVERIFY(tekeneindronde(vlak, schema(grootte, plaatsen::derde)));
        std::vector<double> f;
        const std::vector<opname> b = vakken(vlak, &f);
        double onder = 0, rechts = 0, boven = 21;
        for (std::size_t i = 0; i < b.size(); ++i) {
            QVERIFY2(f[i] >= minste - 1e-9 && f[i] <= 2.5 + 1e-9, qPrintable(QString::number(f[i])));
            onder = std::max(onder, b[i].y2);
            rechts = std::max(rechts, b[i].x2);
            boven = std::min(boven, b[i].y1);
            QVERIFY(b[i].x1 >= 1.0 - 1e-6 && b[i].x2 <= 28.7 + 1e-6 && b[i].y1 >= 2.0 &&
                    b[i].y2 <= 20.5 + 1e-6);
        }
        // It fills the page one way or the other.
        QVERIFY2(onder > 18.5 || rechts - 1.0 > 26.5,
                 qPrintable(QStringLiteral("%1 %2").arg(onder).arg(rechts)));
        // The type grows with the boxes: where a team comes from at 9 points on the page's scale.
        int herkomst = 0;
        for (const opname& t : vlak.van(opname::soort::tekst))
            if (t.tekst.startsWith(QStringLiteral("Winnaar ")))
                herkomst = t.getal;
        QCOMPARE(herkomst, int(9 * f.front() + 0.5));
        // The last system set is the page's own, for the foot.
        const std::vector<opname> schalen = vlak.van(opname::soort::schaal);
        QCOMPARE(schalen.back().x1, eindrondebreedte);
        QCOMPARE(schalen.front().x1, eindrondebreedte);
    }

    // A long name keeps the size of the other names and is cut; a forfeit says so over its box.
    void langenaamenreglementair() {
        eindrondevak v;
        v.nr = 9;
        v.naam = {QStringLiteral("Thuis"), QStringLiteral("De Snelle Jongens uit Zuid-Oost")};
        v.bekend = {true, true};
        v.score = {QStringLiteral("1"), QStringLiteral("0")};
        v.winnaar = 0;
        v.reglementair = true;
        opnamevlak vlak;
        QVERIFY(tekeneindronde(vlak, {v}));
        int thuis = 0, lang = 0;
        for (const opname& t : vlak.van(opname::soort::tekst)) {
            if (t.tekst == QStringLiteral("Thuis"))
                thuis = t.getal;
            if (t.tekst.startsWith(QStringLiteral("De Snelle"))) {
                lang = t.getal;
                QVERIFY2(t.tekst.endsWith(QChar(0x2026)), qPrintable(t.tekst));
            }
        }
        QVERIFY(thuis > 0);
        QCOMPARE(lang, thuis);
        QStringList teksten;
        for (const opname& t : vlak.van(opname::soort::tekst))
            teksten.append(t.tekst);
        QVERIFY2(teksten.contains(QStringLiteral("Wedstrijd 9, reglementair")),
                 qPrintable(teksten.join(u'|')));
    }

    void geenpaginameer() {
        opnamevlak vlak;
        vlak.paginasmogelijk = false;
        QVERIFY(!tekeneindronde(vlak, schema(32, plaatsen::derde)));
        QCOMPARE(vlak.paginas(), 1);
        opnamevlak leeg;
        QVERIFY(tekeneindronde(leeg, {}));
        QVERIFY(leeg.opnamen.empty());
    }
};

QTEST_GUILESS_MAIN(tst_eindrondeblad)
#include "tst_eindrondeblad.moc"
