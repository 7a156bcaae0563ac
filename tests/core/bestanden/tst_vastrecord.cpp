/*
 * Checks how text becomes fixed-width Windows-1252 bytes and back, from single characters up to a
 * whole 63-byte match record. The first two tests are table driven: a _data slot supplies rows and
 * the slot of the same name runs once per row. The last one builds a single record, compares its
 * bytes field by field and parses them again.
 */
#include "basis/ansi.h"
#include "bestanden/vastrecord.h"
#include "bestanden/wedstrijdrecord.h"

#include <QTest>

using namespace wp;

class tst_vastrecord : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ansi_data();
    void ansi();
    void veld_data();
    void veld();
    void wedstrijdrecordlayout();
};

void tst_vastrecord::ansi_data() {
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("terug"); // the bytes decoded again
    QTest::newRow("ascii") << QStringLiteral("Rood") << QByteArray("Rood") << QStringLiteral("Rood");
    QTest::newRow("accent") << QStringLiteral("Caf\u00e9") << QByteArray("Caf\xe9")
                            << QStringLiteral("Caf\u00e9");
    QTest::newRow("euro en aanhalingstekens")
        << QStringLiteral("\u20ac\u201c\u201d") << QByteArray("\x80\x93\x94")
        << QStringLiteral("\u20ac\u201c\u201d");
    // The two characters outside the code page become question marks, so this is the one row where
    // the decoded text differs from the input. The literal is split after \xf3 because the
    // following d would otherwise be read as another hex digit.
    QTest::newRow("buiten de codetabel") << QStringLiteral("\u0141\u00f3d\u017a")
                                         << QByteArray("?\xf3"
                                                       "d?")
                                         << QStringLiteral("?\u00f3d?");
}

void tst_vastrecord::ansi() {
    QFETCH(QString, tekst);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, terug);
    QCOMPARE(naaransi(tekst), bytes);
    QCOMPARE(vanansi(bytes), terug);
}

void tst_vastrecord::veld_data() {
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("breedte");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("aangevuld") << QStringLiteral("9") << 2 << QByteArray("9 ");
    QTest::newRow("precies") << QStringLiteral("14") << 2 << QByteArray("14");
    QTest::newRow("afgekapt") << QStringLiteral("1000") << 3 << QByteArray("100");
    QTest::newRow("30 tekens") << QString(30, QLatin1Char('x')) << 25 << QByteArray(25, 'x');
    QTest::newRow("leeg") << QString() << 3 << QByteArray("   ");
    // The emoji takes two UTF-16 units, so a cut at 3 would keep half of it. The expected result
    // drops it whole and pads with a blank.
    QTest::newRow("emoji op de grens") << QStringLiteral("ab\U0001F600") << 3 << QByteArray("ab ");
}

void tst_vastrecord::veld() {
    QFETCH(QString, tekst);
    QFETCH(int, breedte);
    QFETCH(QByteArray, bytes);
    QCOMPARE(veldbytes(tekst, breedte), bytes);
    // Fitting the text first and encoding it afterwards must give the same bytes as veldbytes does
    // in one step.
    QCOMPARE(naaransi(pasbreedte(tekst, breedte)), bytes);
}

void tst_vastrecord::wedstrijdrecordlayout() {
    const auto r = wedstrijdrecord::maak(QStringLiteral("7"), QStringLiteral("1"), QStringLiteral("9"),
                                         QStringLiteral("05"), QStringLiteral("2"), QStringLiteral("A"),
                                         QStringLiteral("Rood"), QString(30, QLatin1Char('W')));
    const QByteArray b = r.naarbytes();
    QCOMPARE(b.size(), wedstrijdrecord::lengte);
    // The head is 3 + 2 + 2 + 2 + 2 + 2 = 13 bytes, and two names of 25 bring the record to 63.
    QCOMPARE(b.left(13), QByteArray("7  1 9 052 A "));
    QCOMPARE(b.mid(13, 25), QByteArray("Rood").leftJustified(25, ' '));
    QCOMPARE(b.mid(38), QByteArray(25, 'W'));
    // Parsing keeps the padding, so nr returns as "7" with two blanks; kaal is needed to compare
    // the bare name.
    const auto terug = wedstrijdrecord::vanbytes(b);
    QCOMPARE(terug.nr, QStringLiteral("7  "));
    QCOMPARE(terug.speler2, QString(25, QLatin1Char('W')));
    QCOMPARE(kaal(terug.speler1), QStringLiteral("Rood"));
}

QTEST_APPLESS_MAIN(tst_vastrecord)
#include "tst_vastrecord.moc"
