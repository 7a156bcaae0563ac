/*
 * Checks which rows of a schedule table a query keeps. A case names a column, counted from one,
 * and a value; selectie compares the value with that cell and with its right neighbour and returns
 * the zero-based indexes of the matching rows, in table order. Column 0 keeps every row. The rows
 * come from voorbeeld(), built anew for each case, and the final-round cases append three more and
 * tell selectie at which index the final round starts.
 */
#include "vensterregels/selectie.h"

#include <QTest>

using namespace wp;

namespace {
// Fills the seven cells of a row; the second and third are the same everywhere, since no case
// queries them. In query numbers the pool is column 4, the field 5 and the teams 6 and 7.
schemarij rij(const char* nr, const char* poule, const char* veld, const char* s1, const char* s2) {
    return {QString::fromLatin1(nr),    QStringLiteral("1"),       QStringLiteral("9 :30"),
            QString::fromLatin1(poule), QString::fromLatin1(veld), QString::fromLatin1(s1),
            QString::fromLatin1(s2)};
}

// Cells padded as they come from fixed-width records, one team named 3, one with a leading blank.
schematabel voorbeeld() {
    // Team 3 has the same text as field 3, and the blank before Geel in the third row sets it
    // apart from the Geel in the fourth.
    return {
        rij("1    ", "A", "1", "Rood                     ", "Wit                      "),
        rij("2    ", "A", "2", "3                        ", "Rood                     "),
        rij("3    ", "B", "3", "Blauw                    ", " Geel                    "),
        rij("4    ", "B", "1", "Geel                     ", "Blauw                    "),
        rij("5    ", "A", "3", "Wit                      ", "3                        "),
    };
}
} // namespace

class tst_selectie : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rijen_data() {
        QTest::addColumn<int>("kolom");
        QTest::addColumn<QString>("waarde");
        QTest::addColumn<std::vector<std::size_t>>("verwacht");
        using v = std::vector<std::size_t>;
        QTest::newRow("alles, waarde genegeerd") << 0 << QStringLiteral("0") << v{0, 1, 2, 3, 4};
        QTest::newRow("poule") << 4 << QStringLiteral("B") << v{2, 3};
        // The second comparison column: a pool query also meets the field number.
        QTest::newRow("poule ook veldnummer") << 4 << QStringLiteral("1") << v{0, 3};
        // Rows 2 and 4 are on field 3; row 1 joins them because its first team, the cell to the
        // right, is called 3.
        QTest::newRow("veld 3 ook eerste team 3") << 5 << QStringLiteral("3") << v{1, 2, 4};
        QTest::newRow("speler eerst of tweede") << 6 << QStringLiteral("Rood") << v{0, 1};
        QTest::newRow("speler 3 niet via veld") << 6 << QStringLiteral("3") << v{1, 4};
        // Trailing blanks do not count on either side, so three blanks in the query still meet the
        // longer padding of the cells.
        QTest::newRow("waarde met slotspaties") << 6 << QStringLiteral("Blauw   ") << v{2, 3};
        QTest::newRow("voorloopspatie telt") << 6 << QStringLiteral(" Geel") << v{2};
        QTest::newRow("zonder voorloopspatie") << 6 << QStringLiteral("Geel") << v{3};
        QTest::newRow("hoofdletters tellen") << 6 << QStringLiteral("rood") << v{};
        QTest::newRow("geen treffer") << 6 << QStringLiteral("Paars") << v{};
        QTest::newRow("lege waarde treft niets") << 6 << QString() << v{};
        // Column 7 has no neighbour to its right; anything outside 0..7 shows nothing.
        QTest::newRow("laatste kolom alleen") << 7 << QStringLiteral("Rood") << v{1};
        QTest::newRow("kolom te groot") << 8 << QStringLiteral("Rood") << v{};
        QTest::newRow("kolom negatief") << -1 << QStringLiteral("Rood") << v{};
    }
    void rijen() {
        QFETCH(int, kolom);
        QFETCH(QString, waarde);
        QFETCH(std::vector<std::size_t>, verwacht);
        QCOMPARE(selectie(voorbeeld(), kolom, waarde), verwacht);
    }

    // The final round's rows (from row 5 on) hold their round where pool rows hold the pool: a
    // pool query leaves "F" alone, other queries see them as any row.
    void eindronde_data() {
        QTest::addColumn<int>("kolom");
        QTest::addColumn<QString>("waarde");
        QTest::addColumn<std::vector<std::size_t>>("verwacht");
        using v = std::vector<std::size_t>;
        // Row 7 also holds F but lies in the final round, so only row 5 is found.
        QTest::newRow("poule F") << 4 << QStringLiteral("F") << v{5};
        QTest::newRow("poule A") << 4 << QStringLiteral("A") << v{0, 1, 4};
        // Only the pool cell is left out for the final round: row 6 still matches through its
        // field 1.
        QTest::newRow("poule ook veldnummer") << 4 << QStringLiteral("1") << v{0, 3, 6};
        QTest::newRow("veld") << 5 << QStringLiteral("2") << v{1, 7};
        QTest::newRow("speler") << 6 << QStringLiteral("Rood") << v{0, 1, 6};
        QTest::newRow("alles") << 0 << QStringLiteral("0") << v{0, 1, 2, 3, 4, 5, 6, 7};
    }
    void eindronde() {
        QFETCH(int, kolom);
        QFETCH(QString, waarde);
        QFETCH(std::vector<std::size_t>, verwacht);
        schematabel s = voorbeeld();
        s.push_back(rij("6    ", "F", "3", "Paars", "Oranje"));
        s.push_back(rij("7    ", "HF", "1", "Rood", "Winnaar 3"));
        s.push_back(rij("8    ", "F", "2", "Winnaar 6", "Winnaar 7"));
        // With 6 as the last argument, rows 6 and 7 count as the final round and row 5 is still a
        // pool row, in pool F.
        QCOMPARE(selectie(s, kolom, waarde, 6), verwacht);
    }

    void legetabel() {
        QVERIFY(selectie({}, 0, QStringLiteral("0")).empty());
        QVERIFY(selectie({}, 6, QStringLiteral("Rood")).empty());
    }
};

QTEST_APPLESS_MAIN(tst_selectie)
#include "tst_selectie.moc"
