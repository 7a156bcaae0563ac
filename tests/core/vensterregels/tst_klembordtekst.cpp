// The clipboard texts: the results grid's clip format and the main window's copy of the pools.
#include "vensterregels/klembordtekst.h"

#include <QTest>

using namespace wp;

namespace {
// Two matches of seven columns. The spaces in "9 :30", "Rood " and " Geel" come back in the
// expected texts, so trimming a cell would fail the test.
schematabel voorbeeld() {
    return {{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("9 :30"), QStringLiteral("A"),
             QStringLiteral("1"), QStringLiteral("Rood "), QStringLiteral("Wit")},
            {QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("9 :30"), QStringLiteral("B"),
             QStringLiteral("2"), QStringLiteral("Blauw"), QStringLiteral(" Geel")}};
}
} // namespace

class tst_klembordtekst : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void klip_data() {
        // Bounds count from 0 and include both ends: 0, 1, 5, 6 takes both matches and their last
        // two columns.
        QTest::addColumn<int>("boven");
        QTest::addColumn<int>("onder");
        QTest::addColumn<int>("links");
        QTest::addColumn<int>("rechts");
        QTest::addColumn<QString>("verwacht");
        QTest::newRow("een cel, opvulling blijft") << 0 << 0 << 5 << 5 << QStringLiteral("Rood ");
        // A tab separates cells and a CR separates rows; neither follows the last one.
        QTest::newRow("rechthoek") << 0 << 1 << 5 << 6 << QStringLiteral("Rood \tWit\rBlauw\t Geel");
        // The grid's empty last row: empty cells, still separated.
        QTest::newRow("met de lege slotrij") << 1 << 2 << 3 << 4 << QStringLiteral("B\t2\r\t");
        QTest::newRow("hele rij") << 0 << 0 << 0 << 6 << QStringLiteral("1\t1\t9 :30\tA\t1\tRood \tWit");
    }
    void klip() {
        QFETCH(int, boven);
        QFETCH(int, onder);
        QFETCH(int, links);
        QFETCH(int, rechts);
        QFETCH(QString, verwacht);
        QCOMPARE(kliptekst(voorbeeld(), {boven, onder, links, rechts}), verwacht);
    }

    // Row 0 lies past the end of an empty table and still gives seven cells, hence six tabs.
    void legetabel() {
        // Every match of an empty list and its empty row: seven empty cells.
        QCOMPARE(kliptekst({}, {0, 0, 0, 6}), QString(6, QLatin1Char('\t')));
    }

    void kopie_data() {
        QTest::addColumn<std::vector<QStringList>>("poules");
        QTest::addColumn<QString>("verwacht");
        // Unlike the clip, a tab follows every cell and a CR every row. The longest pool sets the
        // number of rows, here three, and the shorter one leaves an empty cell: the last row
        // starts with a tab.
        QTest::newRow("ongelijk lang")
            << std::vector<QStringList>{{QStringLiteral("Rood"), QStringLiteral("Wit")},
                                        {QStringLiteral("Geel"), QStringLiteral("Blauw"),
                                         QStringLiteral("Groen")}}
            << QStringLiteral("Rood\tGeel\t\rWit\tBlauw\t\r\tGroen\t\r");
        // The longest pool has no names, so there are zero rows and not even a separator.
        QTest::newRow("een lege poule") << std::vector<QStringList>{{}} << QString();
        QTest::newRow("geen poules") << std::vector<QStringList>{} << QString();
    }
    void kopie() {
        QFETCH(std::vector<QStringList>, poules);
        QFETCH(QString, verwacht);
        QCOMPARE(kopietekst(poules), verwacht);
    }
};

QTEST_APPLESS_MAIN(tst_klembordtekst)
#include "tst_klembordtekst.moc"
