// The column layout of the main window and the print-selection dialog, by the worked examples:
// the main window at its start size (width 7820) and the print dialog (width 7265).
#include "vensterregels/indeling.h"

#include <QTest>

using namespace wp;

class tst_indeling : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void poules_data() {
        QTest::addColumn<double>("breedte");
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("tussen");
        QTest::addColumn<double>("kolombreedte");
        QTest::newRow("hoofdvenster, een poule") << 7820.0 << 1 << 782.0 << 6256.0;
        QTest::newRow("printvenster, een poule") << 7265.0 << 1 << 726.5 << 5812.0;
        QTest::newRow("printvenster, zeven poules") << 7265.0 << 7 << 181.625 << 830.2857142857143;
    }
    void poules() {
        QFETCH(double, breedte);
        QFETCH(int, n);
        QFETCH(double, tussen);
        QFETCH(double, kolombreedte);
        const std::vector<kolom> k = pouleindeling(breedte, n);
        QCOMPARE(int(k.size()), n);
        // Equal columns with equal gaps left, between and right.
        double rechts = 0;
        for (const kolom& c : k) {
            QVERIFY(qFuzzyCompare(c.breedte, kolombreedte));
            QVERIFY(qFuzzyCompare(c.links - rechts, tussen));
            rechts = c.links + c.breedte;
        }
        QVERIFY(qFuzzyCompare(breedte - rechts, tussen));
    }

    void geenpoules() { QVERIFY(pouleindeling(7820, 0).empty()); }

    void knoppenenvelden() {
        const knoppenplaats k = knoppenindeling(7820, 5315);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(k.boven[std::size_t(i)].links, i * 1955.0);
            QCOMPARE(k.boven[std::size_t(i)].breedte, 1955.0);
        }
        QCOMPARE(k.ondertop, 3815.0);
        QCOMPARE(k.opmerkingtop, 4325.0);
        QCOMPARE(k.opmerkingbreedte, 7820.0);
        // One field icon in the middle; two with three equal gaps.
        QCOMPARE(veldindeling(7820, 1, 480), std::vector<double>{3670.0});
        const std::vector<double> twee = veldindeling(7820, 2, 480);
        QCOMPARE(twee.size(), std::size_t(2));
        QVERIFY(qFuzzyCompare(twee[0], 6860.0 / 3));
        QVERIFY(qFuzzyCompare(twee[1] - (twee[0] + 480), twee[0]));
    }

    // The lower button row clears the field icons at the minimum height and not a twip lower;
    // the row lies within the minimum width.
    void minimumhoofdvenster() {
        const afmeting m = wp::minimumhoofdvenster();
        QCOMPARE(m.hoogte, 5980.0);
        QCOMPARE(m.breedte, 7675.0);
        const knoppenplaats k = knoppenindeling(m.breedte - 100, m.hoogte - 100);
        // The draw's check box row, above the lower row, clears the icons.
        const double onderveld = hoofdmaten::veldtop + hoofdmaten::veldhoogte + hoofdmaten::vinkrij;
        QCOMPARE(k.ondertop, onderveld);
        QVERIFY(knoppenindeling(m.breedte - 100, m.hoogte - 101).ondertop < onderveld);
        QCOMPARE(hoofdmaten::onderrechts, m.breedte - 100);
        // At 7 fields the icons keep apart at the minimum width.
        const std::vector<double> velden = veldindeling(m.breedte - 100, 7, hoofdmaten::veldhoogte);
        for (std::size_t i = 1; i < velden.size(); ++i)
            QVERIFY(velden[i] - velden[i - 1] > hoofdmaten::veldhoogte);
    }

    // A caption measured at 6 per character: "Poule A" (42) fits in 42, not in 41.
    void vinkbijschrift_data() {
        QTest::addColumn<double>("ruimte");
        QTest::addColumn<QString>("verwacht");
        QTest::newRow("ruim") << 200.0 << QStringLiteral("Poule G");
        QTest::newRow("precies") << 42.0 << QStringLiteral("Poule G");
        QTest::newRow("te smal") << 41.0 << QStringLiteral("G");
        QTest::newRow("veel te smal") << 1.0 << QStringLiteral("G");
    }
    void vinkbijschrift() {
        QFETCH(double, ruimte);
        QFETCH(QString, verwacht);
        const auto breedte = [](const QString& t) { return 6.0 * double(t.size()); };
        QCOMPARE(wp::vinkbijschrift(QStringLiteral("G"), ruimte, breedte), verwacht);
    }

    // A 1280x720 screen; a frame of 2 px sides and a 24 px title bar (26 px tall in all).
    void binnenscherm_data() {
        QTest::addColumn<QPoint>("plek");
        QTest::addColumn<QSize>("maat");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QRect>("verwacht");
        QTest::newRow("past al") << QPoint(100, 50) << QSize(800, 500) << QSize() << QRect(100, 50, 800, 500);
        // 1120x700 at 160,40: too tall by its frame, its lower edge (and scroll bar) below the screen.
        QTest::newRow("te hoog met rand")
            << QPoint(160, 40) << QSize(1120, 700) << QSize() << QRect(156, 0, 1120, 694);
        QTest::newRow("te breed en te hoog")
            << QPoint(0, 0) << QSize(1900, 1000) << QSize() << QRect(0, 0, 1276, 694);
        QTest::newRow("naar links geschoven")
            << QPoint(900, 100) << QSize(600, 400) << QSize() << QRect(676, 100, 600, 400);
        QTest::newRow("boven het scherm")
            << QPoint(10, -50) << QSize(300, 200) << QSize() << QRect(10, 0, 300, 200);
        // A minimum larger than the screen wins: the window keeps it, at the top left.
        QTest::newRow("minimum groter")
            << QPoint(200, 200) << QSize(1400, 800) << QSize(1300, 750) << QRect(0, 0, 1300, 750);
    }
    void binnenscherm() {
        QFETCH(QPoint, plek);
        QFETCH(QSize, maat);
        QFETCH(QSize, minimum);
        QFETCH(QRect, verwacht);
        QCOMPARE(wp::binnenscherm(QRect(0, 0, 1280, 720), plek, maat, QSize(4, 26), minimum), verwacht);
    }

    void passendekolommen_data() {
        QTest::addColumn<std::vector<int>>("gewenst");
        QTest::addColumn<std::vector<int>>("minimum");
        QTest::addColumn<int>("beschikbaar");
        QTest::addColumn<std::vector<int>>("verwacht");
        const std::vector<int> wens{40, 43, 40, 40, 40, 113, 113}; // the results grid at 96 dpi
        const std::vector<int> min{20, 30, 25, 30, 25, 40, 40};
        QTest::newRow("precies") << wens << min << 429 << wens;
        QTest::newRow("twee keer zo breed")
            << wens << min << 858 << std::vector<int>{80, 86, 80, 80, 80, 226, 226};
        // 24 too wide: each column gives up 24/219 of what it has above its minimum (37.81, 41.58,
        // 38.36, 38.90, 38.36, 105.0, 105.0); the 3 pixels left after rounding down go to the largest
        // remainders.
        QTest::newRow("smaller") << wens << min << 405 << std::vector<int>{38, 42, 38, 39, 38, 105, 105};
        QTest::newRow("minimums passen net") << wens << min << 210 << min;
        QTest::newRow("minimums passen niet") << wens << min << 100 << min;
        QTest::newRow("geen kolommen")
            << std::vector<int>{} << std::vector<int>{} << 300 << std::vector<int>{};
    }
    void passendekolommen() {
        QFETCH(std::vector<int>, gewenst);
        QFETCH(std::vector<int>, minimum);
        QFETCH(int, beschikbaar);
        QFETCH(std::vector<int>, verwacht);
        const std::vector<int> uit = wp::passendekolommen(gewenst, minimum, beschikbaar);
        QCOMPARE(uit, verwacht);
        for (std::size_t k = 0; k < uit.size(); ++k)
            QVERIFY(uit[k] >= minimum[k]);
    }
};

QTEST_APPLESS_MAIN(tst_indeling)
#include "tst_indeling.moc"
