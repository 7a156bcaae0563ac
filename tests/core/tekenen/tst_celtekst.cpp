// Texts in cells: control characters as blanks, a text too wide shrunk and then cut with an
// ellipsis between whole characters, right alignment, and words broken over lines.
#include "bestanden/vastrecord.h"
#include "opnamevlak.h"
#include "tekenen/celtekst.h"

#include <QTest>

using namespace wp;

class tst_celtekst : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void besturingalsblank();
    void passen_data();
    void passen();
    void rechtsuitgelijnd();
    void afbreken();
    void langenaam();
};

namespace {
// Counts the characters measured: a long name must not be measured whole.
class meetvlak : public opnamevlak {
public:
    qsizetype gemeten = 0;
    double tekstbreedte(const QString& tekst) override {
        gemeten += tekst.size();
        return opnamevlak::tekstbreedte(tekst);
    }
};
} // namespace

// A name of a million characters (and one of combining marks) is measured in its first few
// dozen characters only, and drawn cut to its cell with the ellipsis; so is a word too long for
// its line.
void tst_celtekst::langenaam() {
    for (const QString& naam :
         {QString(1'000'000, QLatin1Char('W')), QStringLiteral("A") + QString(1'000'000, QChar(0x0301)),
          QString(100, QLatin1Char('a')) + QString(999'900, QChar(0x200b))}) {
        meetvlak vlak;
        vlak.lettertype(QString(), 10);
        const QString getekend = tekenincel(vlak, 0, 0, 2, naam, 10, 8);
        QVERIFY2(vlak.gemeten < 5000, qPrintable(QString::number(vlak.gemeten)));
        QVERIFY(getekend.endsWith(QChar(0x2026)));
        QVERIFY(getekend.size() < 200);
        vlak.lettertype(QString(), 8);
        QVERIFY(vlak.opnamevlak::tekstbreedte(getekend) <= 2);
        vlak.gemeten = 0;
        const QStringList regels = afgebroken(vlak, QStringLiteral("kort ") + naam, 2);
        QVERIFY2(vlak.gemeten < 5000, qPrintable(QString::number(vlak.gemeten)));
        QCOMPARE(regels.size(), 2);
        QVERIFY(regels.at(1).endsWith(QChar(0x2026)));
    }
}

void tst_celtekst::besturingalsblank() {
    QCOMPARE(zonderstuurtekens(QStringLiteral("a\nb\rc\td\x7f"
                                              "e\u0085f\u2028g")),
             QStringLiteral("a b c d e f g"));
    QCOMPARE(zonderstuurtekens(QStringLiteral("<&> \U0001F600")), QStringLiteral("<&> \U0001F600"));
}

// The recording surface gives every character 0.2 units at 10 points; cells of 2 units.
void tst_celtekst::passen_data() {
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("getekend");
    QTest::addColumn<int>("punten");
    QTest::newRow("fits") << QStringLiteral("abcdefghij") << QStringLiteral("abcdefghij") << 10;
    QTest::newRow("shrunk") << QStringLiteral("abcdefghijk") << QStringLiteral("abcdefghijk") << 9;
    QTest::newRow("smallest") << QString(12, QLatin1Char('W')) << QString(12, QLatin1Char('W')) << 8;
    QTest::newRow("cut") << QString(25, QLatin1Char('W')) << QString(11, QLatin1Char('W')) + QChar(0x2026)
                         << 8;
    // Twelve characters fit at 8 points; the emoji (two UTF-16 units) is kept whole or dropped.
    QTest::newRow("emoji kept whole") << QStringLiteral("abcdefghij\U0001F600xyz")
                                      << QStringLiteral("abcdefghij\U0001F600") + QChar(0x2026) << 8;
    QTest::newRow("emoji dropped") << QStringLiteral("abcdefghijk\U0001F600xyz")
                                   << QStringLiteral("abcdefghijk") + QChar(0x2026) << 8;
    QTest::newRow("line break") << QStringLiteral("ab\ncd") << QStringLiteral("ab cd") << 10;
}

void tst_celtekst::passen() {
    QFETCH(QString, tekst);
    QFETCH(QString, getekend);
    QFETCH(int, punten);
    opnamevlak vlak;
    vlak.lettertype(drukletter(), 10);
    QCOMPARE(tekenincel(vlak, 1, 1, 2.0, tekst, 10, 8), getekend);
    const std::vector<opname> t = vlak.van(opname::soort::tekst);
    QCOMPARE(t.size(), std::size_t(1));
    QCOMPARE(t[0].tekst, getekend);
    QCOMPARE(t[0].getal, punten);
    QVERIFY(vlak.tekstbreedte(getekend) * punten / 10.0 <= 2.0 + 1e-9);
    QCOMPARE(vlak.opnamen.back().wat, punten == 10 ? opname::soort::tekst : opname::soort::lettertype);
    QCOMPARE(vlak.opnamen.back().getal, 10); // the font is back at its size
}

void tst_celtekst::rechtsuitgelijnd() {
    opnamevlak vlak;
    vlak.lettertype(drukletter(), 10);
    tekenincel(vlak, 3, 1, 2.0, QStringLiteral("12"), 10, 8, true);
    QCOMPARE(vlak.van(opname::soort::tekst)[0].x1, 4.6);
}

void tst_celtekst::afbreken() {
    opnamevlak vlak;
    vlak.lettertype(drukletter(), 10);
    QCOMPARE(afgebroken(vlak, QStringLiteral("een twee drie vier"), 2.0),
             (QStringList{QStringLiteral("een twee"), QStringLiteral("drie vier")}));
    QCOMPARE(afgebroken(vlak, QStringLiteral("a ") + QString(15, QLatin1Char('x')), 2.0),
             (QStringList{QStringLiteral("a"), QString(9, QLatin1Char('x')) + QChar(0x2026)}));
}

QTEST_MAIN(tst_celtekst)
#include "tst_celtekst.moc"
