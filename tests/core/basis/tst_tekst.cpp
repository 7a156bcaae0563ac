// The small text rules: trailing blanks, blanks, control characters and whole numbers.
#include "basis/tekst.h"

#include <QTest>

#include <climits>

using namespace wp;

// Drives the text helpers with fixed inputs and compares their results exactly. Qt Test pairs each
// slot with the one of the same name plus _data, so getal and kaalhaalt run once per table row,
// while blanksenstuurtekens runs once with its inputs inline. No state is shared between rows.
class tst_tekst : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void getal_data();
    void getal();
    void kaalhaalt_data();
    void kaalhaalt();
    void blanksenstuurtekens();
};

void tst_tekst::getal_data() {
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("van");
    QTest::addColumn<int>("tot");
    QTest::addColumn<int>("waarde"); // -999 for "not a number"
    const int min = INT_MIN, max = INT_MAX;
    QTest::newRow("gewoon") << QStringLiteral("12") << min << max << 12;
    QTest::newRow("aangevuld") << QStringLiteral("9 ") << min << max << 9;
    QTest::newRow("voorloopspatie") << QStringLiteral(" 7") << min << max << 7;
    QTest::newRow("negatief") << QStringLiteral("-3") << min << max << -3;
    QTest::newRow("plus") << QStringLiteral("+4") << min << max << 4;
    // Read as decimal: 21, not the 17 that an octal reading of the leading zero would give.
    QTest::newRow("voorloopnullen") << QStringLiteral("0021") << 0 << 999 << 21;
    QTest::newRow("negen cijfers") << QStringLiteral("999999999") << min << max << 999999999;
    // Refused for its length, not its value: 1000000000 still fits in a 32-bit int.
    QTest::newRow("tien cijfers") << QStringLiteral("1000000000") << min << max << -999;
    QTest::newRow("leeg") << QString() << min << max << -999;
    QTest::newRow("spaties") << QStringLiteral("  ") << min << max << -999;
    QTest::newRow("letters") << QStringLiteral("ab") << min << max << -999;
    QTest::newRow("spatie ertussen") << QStringLiteral("1 2") << min << max << -999;
    QTest::newRow("alleen een teken") << QStringLiteral("-") << min << max << -999;
    QTest::newRow("twee tekens") << QStringLiteral("--1") << min << max << -999;
    QTest::newRow("decimaal") << QStringLiteral("1.5") << min << max << -999;
    // U+0663 is a digit to Unicode and to QChar::isDigit, yet only ASCII digits may count here.
    QTest::newRow("arabisch cijfer") << QStringLiteral("\u0663") << min << max << -999;
    // Both bounds are inclusive: with 0 to 999, the values 0 and 999 pass while -1 and 1000 give
    // no number.
    QTest::newRow("ondergrens") << QStringLiteral("0") << 0 << 999 << 0;
    QTest::newRow("onder de grens") << QStringLiteral("-1") << 0 << 999 << -999;
    QTest::newRow("bovengrens") << QStringLiteral("999") << 0 << 999 << 999;
    QTest::newRow("boven de grens") << QStringLiteral("1000") << 0 << 999 << -999;
}

void tst_tekst::getal() {
    QFETCH(QString, tekst);
    QFETCH(int, van);
    QFETCH(int, tot);
    QFETCH(int, waarde);
    // An empty result becomes -999, so no row may expect -999 as a number that was really read.
    QCOMPARE(leesgetal(tekst, van, tot).value_or(-999), waarde);
}

// Only trailing spaces go; the view and the copy agree.
void tst_tekst::kaalhaalt_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("uit");
    QTest::newRow("leeg") << QString() << QString();
    // QString compares null and empty as equal, so this row accepts either.
    QTest::newRow("alleen spaties") << QStringLiteral("   ") << QString();
    QTest::newRow("voor en na") << QStringLiteral("  a b  ") << QStringLiteral("  a b");
    QTest::newRow("tab blijft") << QStringLiteral("a\t") << QStringLiteral("a\t");
    // 25 characters go in and 4 come out.
    QTest::newRow("lang") << QStringLiteral("Rood") + QString(21, QLatin1Char(' ')) << QStringLiteral("Rood");
}

void tst_tekst::kaalhaalt() {
    QFETCH(QString, in);
    QFETCH(QString, uit);
    QCOMPARE(kaal(in), uit);
    QCOMPARE(kaal(QStringView(in)).toString(), uit);
}

void tst_tekst::blanksenstuurtekens() {
    QCOMPARE(zonderblanks(QStringLiteral(" 9 :30 ")), QStringLiteral("9:30"));
    // Only the plain space U+0020 is removed; a tab and a no-break space stay.
    QCOMPARE(zonderblanks(QStringLiteral("a\tb\u00A0c")), QStringLiteral("a\tb\u00A0c"));
    QCOMPARE(zonderstuurtekens(QStringLiteral("a\u0001b\u007Fc\u0085d\u2028e\u2029f\u00A0g")),
             QStringLiteral("a b c d e f\u00A0g"));
}

QTEST_APPLESS_MAIN(tst_tekst)
#include "tst_tekst.moc"
