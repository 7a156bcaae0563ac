/*
 * Checks the conversion between text and the fixed-width, single-byte fields that records are
 * built from, going from one string to a whole record. Data-driven tests cover the code page, then
 * padding and cutting of a field, then reading a number out of a padded field. The last test joins
 * these steps: it builds a match record, compares its bytes at fixed offsets and reads it back.
 * The tests share no state, so their order doesn't matter.
 */
#include "ansi.h"
#include "vastrecord.h"
#include "wedstrijdrecord.h"

#include <QTest>

using namespace wp;

class tst_vastrecord : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ansi_data();
    void ansi();
    void veld_data();
    void veld();
    void getal_data();
    void getal();
    void wedstrijdrecordlayout();
};

void tst_vastrecord::ansi_data() {
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << QStringLiteral("Rood") << QByteArray("Rood");
    QTest::newRow("accent") << QStringLiteral("Caf\u00e9") << QByteArray("Caf\xe9");
    QTest::newRow("euro and quotes") << QStringLiteral("\u20ac\u201c\u201d") << QByteArray("\x80\x93\x94");
    // Ł and ź have no byte in the code page and become question marks; ó has one. The literal is
    // split because the d would otherwise count as another hex digit of the escape.
    QTest::newRow("outside the code page") << QStringLiteral("\u0141\u00f3d\u017a") << QByteArray("?\xf3" "d?");
}

void tst_vastrecord::ansi() {
    QFETCH(QString, tekst);
    QFETCH(QByteArray, bytes);
    QCOMPARE(naaransi(tekst), bytes);
    // Only a text that fits the code page can make the way back, since a question mark no longer
    // tells which character it replaced.
    if (isansi(tekst))
        QCOMPARE(vanansi(bytes), tekst);
}

void tst_vastrecord::veld_data() {
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("breedte");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("padded") << QStringLiteral("9") << 2 << QByteArray("9 ");
    QTest::newRow("exact") << QStringLiteral("14") << 2 << QByteArray("14");
    QTest::newRow("cut") << QStringLiteral("1000") << 3 << QByteArray("100");
    QTest::newRow("30 characters") << QString(30, QLatin1Char('x')) << 25 << QByteArray(25, 'x');
    QTest::newRow("empty") << QString() << 3 << QByteArray("   ");
    // The emoji takes two UTF-16 units, so a cut at 3 would fall between them. The whole character
    // has to go and a blank fills the place.
    QTest::newRow("emoji at the cut") << QStringLiteral("ab\U0001F600") << 3 << QByteArray("ab ");
}

void tst_vastrecord::veld() {
    QFETCH(QString, tekst);
    QFETCH(int, breedte);
    QFETCH(QByteArray, bytes);
    QCOMPARE(veldbytes(tekst, breedte), bytes);
    QCOMPARE(naaransi(pasbreedte(tekst, breedte)), bytes);
}

void tst_vastrecord::getal_data() {
    QTest::addColumn<QString>("veld");
    QTest::addColumn<int>("waarde"); // -999 for "not a number"
    QTest::newRow("plain") << QStringLiteral("12") << 12;
    QTest::newRow("padded") << QStringLiteral("9 ") << 9;
    QTest::newRow("leading blank") << QStringLiteral(" 7") << 7;
    QTest::newRow("negative") << QStringLiteral("-3") << -3;
    QTest::newRow("empty") << QString() << -999;
    QTest::newRow("blanks") << QStringLiteral("  ") << -999;
    QTest::newRow("letters") << QStringLiteral("ab") << -999;
    QTest::newRow("inner blank") << QStringLiteral("1 2") << -999;
    QTest::newRow("sign only") << QStringLiteral("-") << -999;
    QTest::newRow("decimal") << QStringLiteral("1.5") << -999;
}

void tst_vastrecord::getal() {
    QFETCH(QString, veld);
    QFETCH(int, waarde);
    const auto g = leesgetal(veld);
    QCOMPARE(g.value_or(-999), waarde);
}

void tst_vastrecord::wedstrijdrecordlayout() {
    // The head is 13 bytes, with widths 3, 2, 2, 2, 2 and 2. The two names of 25 follow at offsets
    // 13 and 38, which makes 63.
    const auto r = wedstrijdrecord::maak(QStringLiteral("7"), QStringLiteral("1"), QStringLiteral("9"),
                                         QStringLiteral("05"), QStringLiteral("2"), QStringLiteral("A"),
                                         QStringLiteral("Rood"), QString(30, QLatin1Char('W')));
    const QByteArray b = r.naarbytes();
    QCOMPARE(b.size(), wedstrijdrecord::lengte);
    QCOMPARE(b.left(13), QByteArray("7  1 9 052 A "));
    QCOMPARE(b.mid(13, 25), QByteArray("Rood").leftJustified(25, ' '));
    QCOMPARE(b.mid(38), QByteArray(25, 'W'));
    const auto terug = wedstrijdrecord::vanbytes(b);
    QCOMPARE(terug.nr, QStringLiteral("7  "));
    QCOMPARE(terug.speler2, QString(25, QLatin1Char('W')));
    QCOMPARE(kaal(terug.speler1), QStringLiteral("Rood"));
}

QTEST_APPLESS_MAIN(tst_vastrecord)
#include "tst_vastrecord.moc"
