/*
 * Tests saving a competition to a file of 63-byte records and opening it again. The first record
 * holds the options, the second the team counts per pool, and after them comes one record for each
 * team of the shown pools. Tests either save with bewaarwedstrijd and inspect the raw bytes, or
 * write bytes by hand and pass them to openwedstrijd. Opening has three outcomes: a competition, a
 * refusal with a message in fout, or neither of the two when the path is not a competition file.
 * Each test that touches the disk works in its own temporary folder.
 */
#include "bestandshulp.h"
#include "ansi.h"
#include "vastrecord.h"
#include "wedstrijdbestand.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace wp;

namespace {

QByteArray blanks(int n) { return QByteArray(n, ' '); }

using proef::leesbytes;
using proef::schrijfbytes;

// The example competition: options 12, 3, 9, 30; one field; pool A Rood and Wit, pool B Geel.
competitie voorbeeld() {
    competitie c;
    c.optie.duurwedstrijd = QStringLiteral("12");
    c.optie.duurpauze = QStringLiteral("3");
    c.optie.beginuur = QStringLiteral("9");
    c.optie.beginmin = QStringLiteral("30");
    c.aantalvelden = 1;
    // Only pools up to this count are saved with their teams. Filling a further list without
    // raising it gives a hidden pool, which verborgenpoule uses.
    c.aantalpoules = 2;
    c.poules[0].teams = QStringList{QStringLiteral("Rood"), QStringLiteral("Wit")};
    c.poules[1].teams = QStringList{QStringLiteral("Geel")};
    return c;
}

// Gives names the form they have after opening: 25 characters wide, with blanks added behind a
// short name and the end cut off a long one. Expected lists must pass through here before they are
// compared.
QStringList opgevuld(const QStringList& namen) {
    QStringList uit;
    for (const QString& n : namen)
        uit.append(pasbreedte(n, 25));
    return uit;
}

QStringList teams(const QString& voorvoegsel, int n) {
    QStringList t;
    for (int i = 1; i <= n; ++i)
        t.append(voorvoegsel + QString::number(i));
    return t;
}

// A 63-byte record from its 13-byte head and the two names, written out by hand.
QByteArray record(const QByteArray& kop, const QByteArray& speler1 = {}, const QByteArray& speler2 = {}) {
    // Field offsets count from the start of the record, so a head of another length would shift
    // both names. A name may have at most 25 bytes, because nothing here cuts it and the record
    // would grow past 63.
    Q_ASSERT(kop.size() == 13);
    return kop + speler1 + blanks(25 - int(speler1.size())) + speler2 + blanks(25 - int(speler2.size()));
}

} // namespace

class tst_wedstrijdbestand : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Only a dot in the last part of the path counts, and both slash and backslash end a folder
    // name. The letter case is kept, so comparing without regard to case is left to the caller.
    void extensie_data() {
        QTest::addColumn<QString>("pad");
        QTest::addColumn<QString>("verwacht");
        QTest::newRow("gewoon") << QStringLiteral("toernooi.wed") << QStringLiteral("wed");
        QTest::newRow("hoofdletters") << QStringLiteral("/a/TOERNOOI.WED") << QStringLiteral("WED");
        QTest::newRow("laatste punt") << QStringLiteral("x.tar.gz") << QStringLiteral("gz");
        QTest::newRow("geen punt") << QStringLiteral("toernooi") << QString();
        QTest::newRow("punt in map") << QStringLiteral("TOERNOOI.95/x") << QString();
        QTest::newRow("punt in map, windows") << QStringLiteral("C:\\TOERNOOI.95\\x") << QString();
        QTest::newRow("punt in map en naam") << QStringLiteral("/t/TOERNOOI.95/x.wed") << QStringLiteral("wed");
        QTest::newRow("eindigt op punt") << QStringLiteral("x.") << QString();
    }
    void extensie() {
        QFETCH(QString, pad);
        QFETCH(QString, verwacht);
        // The wp:: is needed: inside this class the plain name finds the test method, which takes
        // no arguments.
        QCOMPARE(wp::extensie(pad), verwacht);
    }

    // The example file to the byte, and what opening it gives back.
    void voorbeeldbestand() {
        QTemporaryDir d;
        const QString pad = d.filePath(QStringLiteral("voorbeeld.wed"));
        QCOMPARE(bewaarwedstrijd(pad, voorbeeld()), QString());
        // Pool A's count is three wide and those of pools B to F are two wide, so 3 + 5 * 2 fills
        // the 13-byte head. The team records repeat this same head before their name.
        const QByteArray tellingen = "2  1 0 0 0 0 ";
        // The options head reads as 12, 3, 9 and 30, then 1 field and 2 pools. The 30 fills its
        // two positions, which is why it runs straight into the 1.
        const QByteArray verwacht = record("12 3 9 301 2 ") + record(tellingen) + record(tellingen, "Rood") +
                                    record(tellingen, "Wit") + record(tellingen, "Geel");
        QCOMPARE(verwacht.size(), 315);
        QCOMPARE(leesbytes(pad), verwacht);

        const wedstrijdlezing l = openwedstrijd(pad);
        QCOMPARE(l.fout, QString());
        QVERIFY(l.wedstrijd);
        const geopendewedstrijd& w = *l.wedstrijd;
        // Texts as stored, blanks included: the start hour 9 comes back as "9 ".
        QCOMPARE(w.duurwedstrijd, QStringLiteral("12 "));
        QCOMPARE(w.duurpauze, QStringLiteral("3 "));
        QCOMPARE(w.beginuur, QStringLiteral("9 "));
        QCOMPARE(w.beginmin, QStringLiteral("30"));
        QCOMPARE(w.aantalvelden, 1);
        QCOMPARE(w.aantalpoules, 2);
        QCOMPARE(w.teams[0], opgevuld({QStringLiteral("Rood"), QStringLiteral("Wit")}));
        QCOMPARE(w.teams[0][0].size(), 25);
        QCOMPARE(w.teams[1], opgevuld({QStringLiteral("Geel")}));
        // The array has room for maxpoules pools whatever the file shows, and those beyond the
        // shown count must stay empty.
        for (int p = 2; p < maxpoules; ++p)
            QVERIFY(w.teams[std::size_t(p)].isEmpty());
    }

    // Six and seven pools take different paths: the record head has room for six counts, and the
    // seventh goes into the first name field of record 2.
    void rondgang_data() {
        QTest::addColumn<int>("poules");
        QTest::addColumn<int>("velden");
        QTest::newRow("zes poules") << 6 << 4;
        QTest::newRow("zeven poules") << 7 << 7;
    }
    void rondgang() {
        QFETCH(int, poules);
        QFETCH(int, velden);
        competitie c;
        c.aantalpoules = poules;
        c.aantalvelden = velden;
        c.optie.beginmin = QStringLiteral("5");
        // Pool sizes differ on purpose, from 2 for the first pool up to 8 for the seventh, so a
        // team read into the wrong pool shows up.
        for (int p = 0; p < poules; ++p)
            c.poules[std::size_t(p)].teams = teams(poulenaam(p + 1) + QStringLiteral("-team "), p + 2);
        // The cut falls after 25 characters, just behind the blank that follows "heel", so that
        // blank belongs to the name and is not padding. The é and the ’ take one byte each in the
        // file.
        c.poules[0].teams.append(QStringLiteral("Café ’t Hoekje, een heel lange naam"));
        // A blank in front is part of the name and must survive, unlike the blanks behind it.
        c.poules[1].teams.append(QStringLiteral(" met spatie voor"));
        QTemporaryDir d;
        const QString pad = d.filePath(QStringLiteral("t.wed"));
        QCOMPARE(bewaarwedstrijd(pad, c), QString());
        qsizetype aantal = 0;
        for (const poule& p : c.poules)
            aantal += p.teams.size();
        // Two records precede the teams. With six pools there are 27 + 2 teams, so 31 records or
        // 1953 bytes; with seven there are 37 teams and 39 records.
        QCOMPARE(leesbytes(pad).size(), (2 + aantal) * 63);
        // Pool 7's count is stored in record 2 only when that pool is shown.
        QCOMPARE(leesbytes(pad).mid(63 + 13, 25).trimmed(), poules == 7 ? QByteArray("8") : QByteArray());

        const wedstrijdlezing l = openwedstrijd(pad);
        QCOMPARE(l.fout, QString());
        QVERIFY(l.wedstrijd);
        QCOMPARE(l.wedstrijd->aantalpoules, poules);
        QCOMPARE(l.wedstrijd->aantalvelden, velden);
        QCOMPARE(l.wedstrijd->beginmin, QStringLiteral("5 "));
        for (int p = 0; p < maxpoules; ++p)
            QCOMPARE(l.wedstrijd->teams[std::size_t(p)], opgevuld(c.poules[std::size_t(p)].teams));
        QCOMPARE(l.wedstrijd->teams[0].last(), QStringLiteral("Café ’t Hoekje, een heel "));
    }

    // A file with seven pools and a blank pool-7 count (as the format had it): pool 7 takes every
    // record after pool 6's.
    void zevenpouleszondertelling() {
        // Twelve bytes; the blank added at each use completes the two-wide count of pool F and
        // brings the head to 13.
        const QByteArray kop = "1  1 1 1 1 1";
        QByteArray b = record("12 3 9 307 7 ") + record(kop + ' ');
        // The six counts of 1 use up A1 to F1. The three records left over have no count and must
        // all land in pool 7.
        for (const char* naam : {"A1", "B1", "C1", "D1", "E1", "F1", "G1", "G2", "G3"})
            b += record(kop + ' ', naam);
        QTemporaryDir d;
        const QString pad = d.filePath(QStringLiteral("zeven.wed"));
        schrijfbytes(pad, b);
        const wedstrijdlezing l = openwedstrijd(pad);
        QCOMPARE(l.fout, QString());
        QVERIFY(l.wedstrijd);
        QCOMPARE(l.wedstrijd->teams[5], opgevuld({QStringLiteral("F1")}));
        QCOMPARE(l.wedstrijd->teams[6], opgevuld({QStringLiteral("G1"), QStringLiteral("G2"), QStringLiteral("G3")}));
    }

    // A hidden pool is counted in record 2 but its teams are not saved, so it opens empty.
    void verborgenpoule() {
        // The example shows two pools, so the third list filled here stays hidden.
        competitie c = voorbeeld();
        c.poules[2].teams = QStringList{QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")};
        QTemporaryDir d;
        const QString pad = d.filePath(QStringLiteral("v.wed"));
        QCOMPARE(bewaarwedstrijd(pad, c), QString());
        const QByteArray b = leesbytes(pad);
        // Two leading records and the three teams of pools A and B; X, Y and Z take no space
        // although the head below counts them.
        QCOMPARE(b.size(), 5 * 63);
        QCOMPARE(b.mid(63, 13), QByteArray("2  1 3 0 0 0 "));
        const wedstrijdlezing l = openwedstrijd(pad);
        QVERIFY(l.wedstrijd);
        QCOMPARE(l.wedstrijd->teams[1], opgevuld({QStringLiteral("Geel")}));
        QVERIFY(l.wedstrijd->teams[2].isEmpty());
    }

    // Saving over a longer file leaves exactly the new records: no stale teams behind them.
    void overschrijven() {
        QTemporaryDir d;
        const QString pad = d.filePath(QStringLiteral("o.wed"));
        competitie groot;
        groot.poules[0].teams = teams(QStringLiteral("T"), 20);
        QCOMPARE(bewaarwedstrijd(pad, groot), QString());
        // The 20 teams and two leading records make 22. The second save needs only 5, so 17 old
        // records would remain if the file were overwritten in place without being shortened.
        QCOMPARE(leesbytes(pad).size(), 22 * 63);
        competitie klein;
        klein.poules[0].teams = teams(QStringLiteral("K"), 3);
        QCOMPARE(bewaarwedstrijd(pad, klein), QString());
        QCOMPARE(leesbytes(pad).size(), 5 * 63);
        QCOMPARE(openwedstrijd(pad).wedstrijd->teams[0], opgevuld(klein.poules[0].teams));
    }

    // The dot in the folder name must not be taken for the start of the extension, or this path
    // would be ignored on opening.
    void mapmetpunt() {
        QTemporaryDir d;
        QVERIFY(QDir(d.path()).mkdir(QStringLiteral("TOERNOOI.95")));
        const QString pad = d.filePath(QStringLiteral("TOERNOOI.95/x.wed"));
        QCOMPARE(bewaarwedstrijd(pad, voorbeeld()), QString());
        const wedstrijdlezing l = openwedstrijd(pad);
        QCOMPARE(l.fout, QString());
        QVERIFY(l.wedstrijd);
        QCOMPARE(l.wedstrijd->teams[1].size(), 1);
    }

    // Paths that are not competition files are ignored without a message; the extension is
    // compared in any letter case.
    void genegeerd() {
        QTemporaryDir d;
        QCOMPARE(bewaarwedstrijd(d.filePath(QStringLiteral("a.wed")), voorbeeld()), QString());
        // The copies hold the same valid bytes as a.wed, so whether they open depends on the name
        // alone.
        QVERIFY(QFile::copy(d.filePath(QStringLiteral("a.wed")), d.filePath(QStringLiteral("b.txt"))));
        QVERIFY(QFile::copy(d.filePath(QStringLiteral("a.wed")), d.filePath(QStringLiteral("c"))));
        QVERIFY(QFile::copy(d.filePath(QStringLiteral("a.wed")), d.filePath(QStringLiteral("D.WeD"))));
        // A folder with the right extension is no competition file either, and must be passed over
        // without a message.
        QVERIFY(QDir(d.path()).mkdir(QStringLiteral("map.wed")));
        for (const char* naam : {"bestaatniet.wed", "b.txt", "c", "map.wed"}) {
            const wedstrijdlezing l = openwedstrijd(d.filePath(QLatin1String(naam)));
            QVERIFY2(!l.wedstrijd && l.fout.isEmpty(), naam);
        }
        QVERIFY(openwedstrijd(d.filePath(QStringLiteral("D.WeD"))).wedstrijd);
    }

    // Each row damages one thing and names a fragment that the message must contain, so a file
    // refused for another reason fails the test.
    void slechtbestand_data() {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QString>("reden");
        const QByteArray een = record("12 3 9 301 2 ");
        const QByteArray tellingen = record("2  1 0 0 0 0 ");
        // The counts 2 and 1 ask for three team records, which are supplied here. The local name
        // hides the helper function teams within this method.
        const QByteArray teams = tellingen + tellingen + tellingen;
        // Zero bytes is a multiple of 63, so an empty file has to be caught by its number of
        // records and not by its length.
        QTest::newRow("leeg") << QByteArray() << QStringLiteral("0 records");
        QTest::newRow("een record") << een << QStringLiteral("1 records");
        // Five records less one byte is 314 bytes, which does not divide by 63.
        QTest::newRow("geen veelvoud") << (een + tellingen + teams).chopped(1) << QStringLiteral("veelvoud");
        QTest::newRow("te weinig teams") << (een + tellingen + tellingen + tellingen) << QStringLiteral("3 teams");
        QTest::newRow("velden geen getal") << (record("12 3 9 30x 2 ") + tellingen + teams) << QStringLiteral("velden");
        QTest::newRow("velden 0") << (record("12 3 9 300 2 ") + tellingen + teams) << QStringLiteral("tussen 1 en 7");
        QTest::newRow("velden 8") << (record("12 3 9 308 2 ") + tellingen + teams) << QStringLiteral("tussen 1 en 7");
        QTest::newRow("poules leeg") << (record("12 3 9 301   ") + tellingen + teams) << QStringLiteral("poules");
        QTest::newRow("poules 8") << (record("12 3 9 301 8 ") + tellingen + teams) << QStringLiteral("tussen 1 en 7");
        // The minus sign and the digit fill the two positions, so this is a readable number that
        // fails on its range.
        QTest::newRow("poules negatief") << (record("12 3 9 301 -1") + tellingen + teams)
                                         << QStringLiteral("tussen 1 en 7");
        QTest::newRow("telling geen getal") << (een + record("2  x 0 0 0 0 ") + teams) << QStringLiteral("poule B");
        // The fields are two wide, so this reads as -1 for pool B followed by 0 for pool C, not as
        // -10.
        QTest::newRow("telling negatief") << (een + record("2  -10 0 0 0 ") + teams) << QStringLiteral("poule B");
        // Only two pools are shown here, yet an unreadable count for pool F still makes the file
        // invalid.
        QTest::newRow("telling verborgen poule") << (een + record("2  1 0 0 0 ? ") + teams)
                                                 << QStringLiteral("poule F");
        QTest::newRow("telling poule 7") << (record("12 3 9 301 7 ") + record("1  1 1 1 1 1 ", "zeven") + teams)
                                         << QStringLiteral("poule G");
        // All six counts are 0 and pool 7 asks for 4 teams, while three team records follow.
        QTest::newRow("poule 7 te groot") << (record("12 3 9 301 7 ") + record("0  0 0 0 0 0 ", "4") + teams)
                                          << QStringLiteral("4 teams");
    }
    void slechtbestand() {
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, reden);
        QTemporaryDir d;
        const QString pad = d.filePath(QStringLiteral("slecht.wed"));
        schrijfbytes(pad, inhoud);
        const wedstrijdlezing l = openwedstrijd(pad);
        // A refused file gives no competition at all, not even the part read before the error.
        QVERIFY(!l.wedstrijd);
        QVERIFY2(l.fout.startsWith(QStringLiteral("Het wedstrijdbestand ") + pad + QStringLiteral(" kan niet geopend")),
                 qPrintable(l.fout));
        QVERIFY2(l.fout.contains(reden), qPrintable(l.fout));
    }

    // A pool with more teams than its count field holds would be stored with a wrong count.
    void teveelteams() {
        QTemporaryDir d;
        const QString pad = d.filePath(QStringLiteral("t.wed"));
        QCOMPARE(bewaarwedstrijd(pad, voorbeeld()), QString());
        const QByteArray oud = leesbytes(pad);
        competitie c = voorbeeld();
        // 100 is the smallest count that does not fit the two positions of pool B; cut to size it
        // would read as 10.
        c.poules[1].teams = teams(QStringLiteral("B"), 100);
        const QString fout = bewaarwedstrijd(pad, c);
        QVERIFY2(fout.contains(pad) && fout.contains(QStringLiteral("poule B")), qPrintable(fout));
        // The refusal must come before the existing file is touched, so its bytes are the same as
        // before the attempt.
        QCOMPARE(leesbytes(pad), oud);
        // Pool A has three digits; a hidden pool's count is never read back, so it may be cut.
        c.poules[1].teams.clear();
        // 120 fits pool A's three positions, so the limit differs between pool A and the pools
        // after it.
        c.poules[0].teams = teams(QStringLiteral("A"), 120);
        c.poules[4].teams = teams(QStringLiteral("E"), 150);
        QCOMPARE(bewaarwedstrijd(pad, c), QString());
        QCOMPARE(openwedstrijd(pad).wedstrijd->teams[0].size(), 120);
    }

    void onschrijfbaar() {
        QTemporaryDir d;
        // A folder that does not exist.
        const QString pad = d.filePath(QStringLiteral("geen/map/t.wed"));
        QString fout = bewaarwedstrijd(pad, voorbeeld());
        QVERIFY2(fout.startsWith(QStringLiteral("Het wedstrijdbestand ") + pad + QStringLiteral(" kan niet bewaard")),
                 qPrintable(fout));
        QVERIFY(!QFile::exists(pad));
        // A folder in the way of the file: the commit fails and leaves nothing behind.
        QVERIFY(QDir(d.path()).mkdir(QStringLiteral("bezet.wed")));
        fout = bewaarwedstrijd(d.filePath(QStringLiteral("bezet.wed")), voorbeeld());
        QVERIFY(!fout.isEmpty());
        // Only files are listed, so the folder bezet.wed itself does not count.
        QCOMPARE(QDir(d.path()).entryList(QDir::Files), QStringList());
        // A read-only folder keeps the old file (root writes anyway, so this part needs a user).
        if (geteuid() == 0)
            QSKIP("running as root: a read-only folder is still writable");
        QVERIFY(QDir(d.path()).mkdir(QStringLiteral("ro")));
        const QString oudpad = d.filePath(QStringLiteral("ro/t.wed"));
        QCOMPARE(bewaarwedstrijd(oudpad, voorbeeld()), QString());
        const QByteArray oud = leesbytes(oudpad);
        // The permission is taken away only after the first save, which needs it. Read and execute
        // remain so that the old file can still be opened and compared.
        QVERIFY(QFile::setPermissions(d.filePath(QStringLiteral("ro")), QFile::ReadOwner | QFile::ExeOwner));
        competitie c;
        c.poules[0].teams = teams(QStringLiteral("N"), 5);
        QVERIFY(!bewaarwedstrijd(oudpad, c).isEmpty());
        // Write permission has to be back before d goes out of scope, because removing the
        // temporary folder means deleting the file inside this one.
        QFile::setPermissions(d.filePath(QStringLiteral("ro")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(leesbytes(oudpad), oud);
    }
};

QTEST_APPLESS_MAIN(tst_wedstrijdbestand)
#include "tst_wedstrijdbestand.moc"
