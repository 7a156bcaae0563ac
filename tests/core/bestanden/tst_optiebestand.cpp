// optie.dat: the last whole record goes into the dialog; missing, empty and short files fail.
#include "bestanden/optierecord.h"
#include "bestandshulp.h"
#include "schrijfproef.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace wp;

namespace {
// The numbers are passed in the order in which they lie in the record's bytes, as recordbytes()
// checks.
optierecord maakrecord(const QString& naam, qint16 uur, qint16 min, qint16 duur, qint16 pauze, qint16 meer) {
    optierecord r;
    r.naam = naam;
    r.beginuur = uur;
    r.beginmin = min;
    r.duurwedstrijd = duur;
    r.duurpauze = pauze;
    r.meerdaneen = meer;
    return r;
}

QByteArray record(const QString& naam, qint16 uur, qint16 min, qint16 duur, qint16 pauze, qint16 meer) {
    return maakrecord(naam, uur, min, duur, pauze, meer).naarbytes();
}
} // namespace

// Builds option files from records made in memory, so each expected value can be traced to a
// maakrecord() or record() call. The layout itself is pinned in recordbytes(); the other tests
// lean on it.
class tst_optiebestand : public QObject {
    Q_OBJECT
    QTemporaryDir map;

    QString schrijf(const QByteArray& inhoud) {
        const QString pad = map.filePath(QStringLiteral("optie.dat"));
        proef::schrijfbytes(pad, inhoud);
        return pad;
    }

private Q_SLOTS:
    void recordbytes() {
        // The layout byte for byte: name padded to 15, then little-endian int16s.
        const QByteArray b = record(QStringLiteral("standaard"), 9, 30, 12, 3, 1);
        // 15 bytes of name and five int16s of 2 bytes make 25. The other tests count on this size.
        QCOMPARE(b.size(), 25);
        QCOMPARE(b.left(15), QByteArray("standaard      "));
        // Low byte first: 0900 is 9, 1e00 is 30, 0c00 is 12, 0300 is 3 and 0100 is 1.
        QCOMPARE(b.mid(15), QByteArray::fromHex("09001e000c0003000100"));
        // A negative hour must come back with its sign; read as unsigned, -2 would be 65534. The
        // cast gives both sides of QCOMPARE the same type.
        QCOMPARE(optierecord::vanbytes(record(QStringLiteral("x"), -2, 0, 300, 0, 0)).beginuur, qint16(-2));
    }

    void leest_data() {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QString>("verwacht"); // beginuur beginmin duurwedstrijd duurpauze
        QTest::addColumn<bool>("meerdaneen");
        const QByteArray een = record(QStringLiteral("eerste"), 9, 30, 12, 3, 1);
        const QByteArray twee = record(QStringLiteral("tweede"), 10, 0, 15, 5, 0);
        QTest::newRow("een record") << een << QStringLiteral("9 30 12 3") << true;
        QTest::newRow("twee records: de tweede telt") << een + twee << QStringLiteral("10 0 15 5") << false;
        // Two records of 25 bytes and a tail of 10 make 60 bytes, which hold two whole records.
        // The reader must take the second and not the last 25 bytes of the file.
        QTest::newRow("staart korter dan een record telt niet")
            << een + twee + QByteArray("abcdefghij") << QStringLiteral("10 0 15 5") << false;
        // The flag is stored as a number, and 2 must count as true just as 1 does.
        QTest::newRow("meerdaneen 2 telt als toegestaan")
            << record(QStringLiteral("x"), 8, 5, 20, 0, 2) << QStringLiteral("8 5 20 0") << true;
        QTest::newRow("negatieve waarde met teken")
            << record(QStringLiteral("x"), -1, 0, 0, 0, 0) << QStringLiteral("-1 0 0 0") << false;
    }
    void leest() {
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, verwacht);
        QFETCH(bool, meerdaneen);
        const leesuitkomst<optiewaarden> l = leesoptiebestand(schrijf(inhoud));
        QVERIFY2(l, qPrintable(l.fout()));
        // The reader gives the numbers as text without padding, so they can be held against the
        // split words. The extra parentheses keep the macro from taking the commas in the braces
        // as its own.
        QCOMPARE((QStringList{l->beginuur, l->beginmin, l->duurwedstrijd, l->duurpauze}),
                 verwacht.split(QLatin1Char(' ')));
        QCOMPARE(l->meerdaneen, meerdaneen);
    }

    void fouten_data() {
        QTest::addColumn<bool>("bestaat");
        QTest::addColumn<QByteArray>("inhoud");
        QTest::newRow("ontbreekt") << false << QByteArray();
        QTest::newRow("leeg") << true << QByteArray();
        // One byte short of a record, the largest file that still holds no whole one.
        QTest::newRow("korter dan een record") << true << QByteArray(24, 'x');
    }
    void fouten() {
        QFETCH(bool, bestaat);
        QFETCH(QByteArray, inhoud);
        // The file is written in the missing case too and then removed, so all rows share one
        // path.
        QString pad = schrijf(inhoud);
        if (!bestaat) {
            QFile::remove(pad);
        }
        const leesuitkomst<optiewaarden> l = leesoptiebestand(pad);
        // Only the opening of the message is checked; the reason after the colon is left free for
        // each row.
        QVERIFY(!l);
        QVERIFY2(l.fout().startsWith(QStringLiteral("Het optiebestand ") + pad +
                                     QStringLiteral(" kan niet gelezen worden: ")),
                 qPrintable(l.fout()));
    }

    // What the build writes is what the dialog reads back; a failed write keeps the old file.
    void schrijven() {
        const QString pad = map.filePath(QStringLiteral("nieuw.dat"));
        const std::vector<optierecord> records = {maakrecord(QStringLiteral("eerste"), 9, 30, 12, 3, 1),
                                                  maakrecord(QStringLiteral("tweede"), 10, 5, 15, 4, 0)};
        QVERIFY(schrijfoptiebestand(pad, records));
        // The file is the records one after another, with no header, count or separator.
        QCOMPARE(proef::leesbytes(pad), records[0].naarbytes() + records[1].naarbytes());
        const leesuitkomst<optiewaarden> l = leesoptiebestand(pad);
        QVERIFY2(l, qPrintable(l.fout()));
        // 5 is the minute of the second record, so this also shows that the last record written is
        // the one read. It comes back as "5", not "05".
        QCOMPARE(l->beginmin, QStringLiteral("5"));
        // The write is passed as a callable, so the helper can run it itself against the file that
        // already stands at this path.
        proef::bewijsheel(pad, [&] { return schrijfoptiebestand(pad, records); });
    }

    // There is no skip here as there is for the font: a missing optie.dat gives a failed read and
    // so a failed test.
    void geinstalleerdbestand() {
        // The optie.dat built from data/optie.txt holds the documented defaults.
        const leesuitkomst<optiewaarden> l = leesoptiebestand(QStringLiteral(WP_DATAMAP "/optie.dat"));
        QVERIFY2(l, qPrintable(l.fout()));
        QCOMPARE(l->beginuur, QStringLiteral("9"));
        QCOMPARE(l->beginmin, QStringLiteral("30"));
        QCOMPARE(l->duurwedstrijd, QStringLiteral("12"));
        QCOMPARE(l->duurpauze, QStringLiteral("3"));
        QVERIFY(l->meerdaneen);
    }
};

QTEST_APPLESS_MAIN(tst_optiebestand)
#include "tst_optiebestand.moc"
