// The printed match list on a recording surface: the ruling of a one-page list to the figure,
// texts in their cells, and long lists continuing on further pages with nothing lost.
#include "opnamevlak.h"
#include "proefteksten.h"
#include "tekenen/lijstopmaak.h"

#include <QSet>
#include <QTest>

using namespace wp;

namespace {

using proef::dicht;

// The seven header cells, in the column order that the checks below index by.
lijstrij kop() {
    return {QStringLiteral("Nr."),     QStringLiteral("Ronde"), QStringLiteral("Tijd"),
            QStringLiteral("Poule"),   QStringLiteral("Veld"),  QStringLiteral("Speler 1"),
            QStringLiteral("Speler 2")};
}

// Builds the header plus `wedstrijden` numbered matches, so 0 gives a list of the header alone.
// The number in the first cell and in both names ties a drawn text back to its match.
std::vector<lijstrij> lijst(int wedstrijden) {
    std::vector<lijstrij> rijen{kop()};
    for (int i = 1; i <= wedstrijden; ++i)
        rijen.push_back({QString::number(i), QStringLiteral("1"), QStringLiteral("9:30"), QStringLiteral("A"),
                         QStringLiteral("1"), QStringLiteral("thuis %1").arg(i),
                         QStringLiteral("uit %1").arg(i)});
    return rijen;
}

std::vector<double> horizontalen(const opnamevlak& vlak, int pagina) {
    std::vector<double> uit;
    for (const opname& o : vlak.van(opname::soort::lijn))
        if (o.pagina == pagina && dicht(o.y1, o.y2)) {
            if (!dicht(o.x1, 2.5) || !dicht(o.x2, 18.5))
                return {};
            uit.push_back(o.y1);
        }
    return uit;
}

// The verticals of a page, each checked to run from the table top to `onder`.
std::vector<double> verticalen(const opnamevlak& vlak, int pagina, double onder) {
    std::vector<double> uit;
    for (const opname& o : vlak.van(opname::soort::lijn))
        if (o.pagina == pagina && dicht(o.x1, o.x2)) {
            // As with the horizontals, one line of the wrong length empties the result rather than
            // being skipped.
            if (!dicht(o.y1, 2.5) || !dicht(o.y2, onder))
                return {};
            uit.push_back(o.x1);
        }
    return uit;
}

// In drawing order, not sorted: the right edge at 18.5 comes first, then the left edge of each of
// the seven columns. The one-page test compares index by index, so the order matters.
const std::vector<double> kolomlijnen{18.5, 2.5, 3.5, 4.8, 6.5, 7.5, 8.5, 13.5};

} // namespace

class tst_lijstopmaak : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void instellingen();
    void eenpaginalijnen_data();
    void eenpaginalijnen();
    void tekstenindecellen();
    void stuurtekensalsblanco();
    void langelijstloopdoor_data();
    void langelijstloopdoor();
    void mislukkendepaginastopt();
};

// Line width, scale and font have to be the first three things recorded, in this order, ahead of
// any line or text.
void tst_lijstopmaak::instellingen() {
    opnamevlak vlak;
    QVERIFY(tekenlijst(vlak, lijst(1)));
    QCOMPARE(vlak.opnamen[0].wat, opname::soort::lijndikte);
    QCOMPARE(vlak.opnamen[0].getal, 1);
    QCOMPARE(vlak.opnamen[1].wat, opname::soort::schaal);
    QVERIFY(dicht(vlak.opnamen[1].x1, 21) && dicht(vlak.opnamen[1].y1, 29.7));
    QCOMPARE(vlak.opnamen[2].wat, opname::soort::lettertype);
    QCOMPARE(vlak.opnamen[2].tekst, QStringLiteral("Arial"));
    QCOMPARE(vlak.opnamen[2].getal, 10);
}

void tst_lijstopmaak::eenpaginalijnen_data() {
    QTest::addColumn<int>("wedstrijden");
    QTest::addColumn<std::vector<double>>("lijnen");
    QTest::newRow("drie wedstrijden") << 3 << std::vector<double>{2.5, 3.15, 3.8, 4.45, 5.1};
    QTest::newRow("alleen de kop (R = 2)") << 0 << std::vector<double>{2.5, 3.15};
    std::vector<double> vol;
    // A full page has 41 rows, the header and 40 matches, and so 42 lines; the last is at 2.5 + 41
    // * 0.65 = 29.15, still on the 29.7 high page.
    for (int i = 0; i <= 41; ++i)
        vol.push_back(2.5 + i * 0.65);
    QTest::newRow("een volle pagina") << 40 << vol;
}

void tst_lijstopmaak::eenpaginalijnen() {
    QFETCH(int, wedstrijden);
    QFETCH(std::vector<double>, lijnen);
    opnamevlak vlak;
    QVERIFY(tekenlijst(vlak, lijst(wedstrijden)));
    QCOMPARE(vlak.paginas(), 1);
    const std::vector<double> h = horizontalen(vlak, 0);
    QCOMPARE(h.size(), lijnen.size());
    for (std::size_t i = 0; i < h.size(); ++i)
        QVERIFY2(dicht(h[i], lijnen[i]), qPrintable(QString::number(h[i])));
    // The last horizontal line is the table's bottom, where every vertical has to end.
    const std::vector<double> v = verticalen(vlak, 0, lijnen.back());
    QCOMPARE(v.size(), kolomlijnen.size());
    for (std::size_t i = 0; i < v.size(); ++i)
        QVERIFY(dicht(v[i], kolomlijnen[i]));
    QCOMPARE(vlak.van(opname::soort::tekst).size(), std::size_t(7 * (wedstrijden + 1)));
}

void tst_lijstopmaak::tekstenindecellen() {
    std::vector<lijstrij> rijen = lijst(2);
    rijen[2][5] = QString(); // an empty cell is ruled like any other
    rijen[1][6] = QStringLiteral("Een naam die over de rand van de kolom doorloopt");
    opnamevlak vlak;
    QVERIFY(tekenlijst(vlak, rijen));
    const std::vector<opname> t = vlak.van(opname::soort::tekst);
    // Three rows of seven: the empty cell is still recorded as a text, which keeps the index
    // arithmetic below valid.
    QCOMPARE(t.size(), std::size_t(21));
    for (std::size_t i = 0; i < t.size(); ++i) {
        // Texts are drawn row by row, so text 13 is row 1, column 6: the overlong name, which must
        // come through uncut.
        const std::size_t rij = i / 7, kolom = i % 7;
        QCOMPARE(t[i].tekst, rijen[rij][kolom]);
        QVERIFY(dicht(t[i].x1, lijstkolommen[kolom] + 0.1));
        QVERIFY(dicht(t[i].y1, 2.5 + rij * 0.65 + 0.1));
    }
    QCOMPARE(horizontalen(vlak, 0).size(), std::size_t(4));
    QCOMPARE(verticalen(vlak, 0, 2.5 + 3 * 0.65).size(), kolomlijnen.size());
}

// A TAB, line end or escape in a name would push text across the columns or off its line.
void tst_lijstopmaak::stuurtekensalsblanco() {
    std::vector<lijstrij> rijen = lijst(1);
    rijen[1][5] = QStringLiteral("Rood\tWit\r\nZwart\x1b[0m") + QChar(0) + QStringLiteral("\x7f!");
    opnamevlak vlak;
    QVERIFY(tekenlijst(vlak, rijen));
    // Text 12 is row 1, column 5. Each control character becomes one blank of its own, so CR LF
    // leaves two, as do the NUL and DEL before the exclamation mark.
    QCOMPARE(vlak.van(opname::soort::tekst)[12].tekst, QStringLiteral("Rood Wit  Zwart [0m  !"));
}

// A page takes 40 matches below its header: 41 spill onto a second page, 80 fill exactly two
// without an empty third, and 500 need 13.
void tst_lijstopmaak::langelijstloopdoor_data() {
    QTest::addColumn<int>("wedstrijden");
    QTest::addColumn<int>("paginas");
    QTest::newRow("een meer dan een pagina") << 41 << 2;
    QTest::newRow("twee volle pagina's") << 80 << 2;
    QTest::newRow("500 wedstrijden") << 500 << 13;
}

void tst_lijstopmaak::langelijstloopdoor() {
    QFETCH(int, wedstrijden);
    QFETCH(int, paginas);
    const std::vector<lijstrij> rijen = lijst(wedstrijden);
    // The page count is asked for with the header row included, so 81 rows still make two pages.
    QCOMPARE(lijstpaginas(rijen.size()), paginas);
    opnamevlak vlak;
    QVERIFY(tekenlijst(vlak, rijen));
    QCOMPARE(vlak.paginas(), paginas);

    QSet<QString> gezien;
    int vorige = 0;
    for (int p = 0; p < paginas; ++p) {
        std::vector<opname> t;
        for (const opname& o : vlak.van(opname::soort::tekst))
            if (o.pagina == p)
                t.push_back(o);
        // At least 14 texts means a header and one match or more: no page may hold only the
        // header.
        QVERIFY(t.size() >= 14 && t.size() % 7 == 0);
        // Every page opens with the header row at the top.
        QCOMPARE(t[0].tekst, QStringLiteral("Nr."));
        QVERIFY(dicht(t[0].y1, 2.6));
        // The repeated header is not a match, so it is taken off before comparing with the limit
        // per page.
        const std::size_t rijenoppagina = t.size() / 7 - 1;
        QVERIFY(rijenoppagina <= std::size_t(lijstrijenperpagina));
        for (std::size_t r = 1; r <= rijenoppagina; ++r) {
            const opname& nr = t[r * 7];
            // Matches follow on in order, none twice, none skipped, all inside the page.
            QCOMPARE(nr.tekst.toInt(), vorige + 1);
            // Carried over from page to page, so the numbering is checked across page breaks too.
            vorige = nr.tekst.toInt();
            QVERIFY(!gezien.contains(nr.tekst));
            gezien.insert(nr.tekst);
            QCOMPARE(t[r * 7 + 6].tekst, QStringLiteral("uit %1").arg(vorige));
        }
        const double onder = 2.5 + (rijenoppagina + 1) * 0.65;
        QVERIFY(onder <= 29.7);
        // The matches plus the header make one row more than `rijenoppagina`, and the ruling has
        // one line more than rows.
        QCOMPARE(horizontalen(vlak, p).size(), rijenoppagina + 2);
        QCOMPARE(verticalen(vlak, p, onder).size(), kolomlijnen.size());
    }
    // Ending on the last number, after steps of exactly one, proves that no match was lost at the
    // end.
    QCOMPARE(vorige, wedstrijden);
}

// A hundred matches need three pages. When the surface refuses a new one, drawing reports failure
// and leaves just the first page.
void tst_lijstopmaak::mislukkendepaginastopt() {
    opnamevlak vlak;
    vlak.paginasmogelijk = false;
    QVERIFY(!tekenlijst(vlak, lijst(100)));
    QCOMPARE(vlak.paginas(), 1);
}

// Runs without an application object, so nothing tested here may depend on one.
QTEST_APPLESS_MAIN(tst_lijstopmaak)
#include "tst_lijstopmaak.moc"
