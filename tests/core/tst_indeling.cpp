// The column layout of the main window and the print-selection dialog, by the worked examples:
// the main window at its start size (width 7820) and the print dialog (width 7265).
#include "indeling.h"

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
};

QTEST_APPLESS_MAIN(tst_indeling)
#include "tst_indeling.moc"
