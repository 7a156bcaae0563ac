// optie.dat: the last whole record goes into the dialog; missing, empty and short files fail.
#include "bestandshulp.h"
#include "optierecord.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace wp;

namespace {
// Builds the bytes of one record through optierecord::naarbytes. The reading tests thus lean on
// the program's own writer, which is why recordbytes checks the layout against fixed bytes.
QByteArray record(const QString& naam, qint16 uur, qint16 min, qint16 duur, qint16 pauze, qint16 meer) {
    optierecord r;
    r.naam = naam;
    r.beginuur = uur;
    r.beginmin = min;
    r.duurwedstrijd = duur;
    r.duurpauze = pauze;
    r.meerdaneen = meer;
    return r.naarbytes();
}
} // namespace

// Covers the record's bytes first and then leesoptiebestand, which turns a file into dialog values
// or an error text. All tests share the directory map, and schrijf replaces the same optie.dat on
// each call.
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
        // 15 bytes of name and five int16 values of 2 bytes make 25, the record size on which the
        // file tests below rely.
        QCOMPARE(b.size(), 25);
        QCOMPARE(b.left(15), QByteArray("standaard      "));
        // In order: 9 is 0900, 30 is 1e00, 12 is 0c00, 3 is 0300 and 1 is 0100, low byte first.
        QCOMPARE(b.mid(15), QByteArray::fromHex("09001e000c0003000100"));
        // A round trip with a negative hour shows that the value is read back as signed, not as
        // 65534.
        QCOMPARE(optierecord::vanbytes(record(QStringLiteral("x"), -2, 0, 300, 0, 0)).beginuur, qint16(-2));
    }

    void leest_data() {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QString>("verwacht"); // beginuur beginmin duurwedstrijd duurpauze
        QTest::addColumn<bool>("meerdaneen");
        const QByteArray een = record(QStringLiteral("eerste"), 9, 30, 12, 3, 1);
        const QByteArray twee = record(QStringLiteral("tweede"), 10, 0, 15, 5, 0);
        QTest::newRow("one record") << een << QStringLiteral("9 30 12 3") << true;
        QTest::newRow("two records: the second counts") << een + twee << QStringLiteral("10 0 15 5") << false;
        // The file is 25 + 25 + 10 = 60 bytes. The last whole record starts at byte 25, so the
        // second record is used and the ten bytes after it are not.
        QTest::newRow("tail shorter than a record ignored")
            << een + twee + QByteArray("abcdefghij") << QStringLiteral("10 0 15 5") << false;
        // The field is a number in the file but a bool in the result: 2 gives true just as 1 does,
        // and 0 gives false.
        QTest::newRow("meerdaneen 2 counts as allowed")
            << record(QStringLiteral("x"), 8, 5, 20, 0, 2) << QStringLiteral("8 5 20 0") << true;
        QTest::newRow("negative value with its sign")
            << record(QStringLiteral("x"), -1, 0, 0, 0, 0) << QStringLiteral("-1 0 0 0") << false;
    }
    void leest() {
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, verwacht);
        QFETCH(bool, meerdaneen);
        const optieslezing l = leesoptiebestand(schrijf(inhoud));
        QVERIFY2(l.fout.isEmpty(), qPrintable(l.fout));
        // The values are texts for the dialog, so this also fixes their form: minute 0 must read
        // "0", not "00".
        QCOMPARE((QStringList{l.waarden.beginuur, l.waarden.beginmin, l.waarden.duurwedstrijd, l.waarden.duurpauze}),
                 verwacht.split(QLatin1Char(' ')));
        QCOMPARE(l.waarden.meerdaneen, meerdaneen);
    }

    void fouten_data() {
        QTest::addColumn<bool>("bestaat");
        QTest::addColumn<QByteArray>("inhoud");
        QTest::newRow("missing") << false << QByteArray();
        QTest::newRow("empty") << true << QByteArray();
        // 24 bytes is one short of a record, the longest file that still has no whole record in
        // it.
        QTest::newRow("shorter than one record") << true << QByteArray(24, 'x');
    }
    void fouten() {
        QFETCH(bool, bestaat);
        QFETCH(QByteArray, inhoud);
        // The file is written even for the "missing" row, because schrijf supplies the path;
        // removing it afterwards also ensures that no file from an earlier row is found there.
        QString pad = schrijf(inhoud);
        if (!bestaat) {
            QFile::remove(pad);
        }
        const optieslezing l = leesoptiebestand(pad);
        QVERIFY(!l.fout.isEmpty());
        QVERIFY2(l.fout.contains(pad), qPrintable(l.fout)); // the message names the file
    }

    // There is no skip here as there is for recht.fnt, so the test fails when optie.dat is not in
    // WP_DATAMAP. Changed defaults in the data file need the same change in the values below.
    void geinstalleerdbestand() {
        // The optie.dat built from data/optie.txt holds the documented defaults.
        const optieslezing l = leesoptiebestand(QStringLiteral(WP_DATAMAP "/optie.dat"));
        QVERIFY2(l.fout.isEmpty(), qPrintable(l.fout));
        QCOMPARE(l.waarden.beginuur, QStringLiteral("9"));
        QCOMPARE(l.waarden.beginmin, QStringLiteral("30"));
        QCOMPARE(l.waarden.duurwedstrijd, QStringLiteral("12"));
        QCOMPARE(l.waarden.duurpauze, QStringLiteral("3"));
        QVERIFY(l.waarden.meerdaneen);
    }
};

QTEST_APPLESS_MAIN(tst_optiebestand)
#include "tst_optiebestand.moc"
