/*
 * Saves competitions to .wed files in temporary folders, compares the bytes with records put
 * together by hand, and opens the files again to see what survives. A file is a row of 63-byte
 * records: first the options, then the team counts per pool, then one record per team in pool
 * order. Data runs from a competitie through bewaarwedstrijd to disk, back through openwedstrijd
 * as a geopendewedstrijd, and through metwedstrijd into a competitie. Other tests feed in damaged
 * files, or make a save fail and check that the previous file is still there.
 */
#include "bestanden/vastrecord.h"
#include "bestanden/wedstrijdbestand.h"
#include "schrijfproef.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace wp;

namespace {

QByteArray blanks(int n) {
    return QByteArray(n, ' ');
}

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
    // Two pools are shown, so pools C to G count as hidden. Tests that fill one of those build on
    // this.
    c.aantalpoules = 2;
    c.poules[0].teams = QStringList{QStringLiteral("Rood"), QStringLiteral("Wit")};
    c.poules[1].teams = QStringList{QStringLiteral("Geel")};
    return c;
}

// Gives the names in the form an opened file returns them: padded or cut to 25 characters. Lists
// read from disk are compared with this and not with the bare names.
QStringList opgevuld(const QStringList& namen) {
    QStringList uit;
    for (const QString& n : namen)
        uit.append(pasbreedte(n, 25));
    return uit;
}

// Numbering starts at 1, so prefix "T" and n = 3 give T1, T2, T3. With n = 0 the list is empty.
QStringList teams(const QString& voorvoegsel, int n) {
    QStringList t;
    for (int i = 1; i <= n; ++i)
        t.append(voorvoegsel + QString::number(i));
    return t;
}

// A 63-byte record from its 13-byte head and the two names, written out by hand.
QByteArray record(const QByteArray& kop, const QByteArray& speler1 = {}, const QByteArray& speler2 = {}) {
    // 13 + 25 + 25 makes the 63 bytes. A head of another length would shift every later field,
    // hence the assert; names must be given as encoded bytes, at most 25 each. A name left out
    // becomes 25 blanks.
    Q_ASSERT(kop.size() == 13);
    return kop + speler1 + blanks(25 - int(speler1.size())) + speler2 + blanks(25 - int(speler2.size()));
}

} // namespace

// Slots that touch the disk make their own QTemporaryDir, which is removed when the slot ends, so
// no test depends on files from another or on the order in which they run.
class tst_wedstrijdbestand : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void extensie_data() {
        QTest::addColumn<QString>("pad");
        QTest::addColumn<QString>("verwacht");
        QTest::newRow("gewoon") << QStringLiteral("toernooi.wed") << QStringLiteral("wed");
        QTest::newRow("hoofdletters") << QStringLiteral("/a/TOERNOOI.WED") << QStringLiteral("WED");
        QTest::newRow("laatste punt") << QStringLiteral("x.tar.gz") << QStringLiteral("gz");
        QTest::newRow("geen punt") << QStringLiteral("toernooi") << QString();
        QTest::newRow("punt in map") << QStringLiteral("TOERNOOI.95/x") << QString();
        QTest::newRow("punt in map, windows") << QStringLiteral("C:\\TOERNOOI.95\\x") << QString();
        QTest::newRow("punt in map en naam")
            << QStringLiteral("/t/TOERNOOI.95/x.wed") << QStringLiteral("wed");
        QTest::newRow("eindigt op punt") << QStringLiteral("x.") << QString();
    }
    void extensie() {
        QFETCH(QString, pad);
        QFETCH(QString, verwacht);
        // The wp:: is required: inside the class the plain name finds this test slot, which hides
        // the function under test.
        QCOMPARE(wp::extensie(pad), verwacht);
    }

    // The example file to the byte, and what opening it gives back.
    void voorbeeldbestand() {
        QTemporaryDir d;
        const QString pad = d.filePath(QStringLiteral("voorbeeld.wed"));
        QVERIFY(bewaarwedstrijd(pad, voorbeeld()).gelukt());
        // The count for pool A is three bytes wide and those for B to F two each: "2  " is A = 2,
        // "1 " is B = 1, and the rest are 0. The same counts are repeated in the head of each team
        // record.
        const QByteArray tellingen = "2  1 0 0 0 0 ";
        // The first head reads as "12 " match length, "3 " pause, "9 " start hour, "30" start
        // minute, "1 " fields and "2 " pools. With the counts and three teams that makes 5 * 63 =
        // 315 bytes.
        const QByteArray verwacht = record("12 3 9 301 2 ") + record(tellingen) + record(tellingen, "Rood") +
                                    record(tellingen, "Wit") + record(tellingen, "Geel");
        QCOMPARE(verwacht.size(), 315);
        QCOMPARE(leesbytes(pad), verwacht);

        const leesuitkomst<geopendewedstrijd> l = openwedstrijd(pad);
        QVERIFY2(l, qPrintable(l.fout()));
        const geopendewedstrijd& w = *l;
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
        // Pools beyond the two that are shown must come back as empty lists.
        for (int p = 2; p < maxpoules; ++p)
            QVERIFY(w.teams[std::size_t(p)].isEmpty());
    }

    // The draw's choices go into fields older files leave blank: such a file (the example above)
    // reads as a plain draw without seeds, and a file with them reads the same way elsewhere.
    void lotingkeuzes() {
        competitie c = voorbeeld();
        c.clubsuitelkaar = true;
        // The seeds are listed in the order in which their teams are stored, Wit in pool A before
        // Geel in pool B, which lets the list read back be compared directly.
        c.reekshoofden = {QStringLiteral("Wit"), QStringLiteral("Geel")};
        QTemporaryDir d;
        const QString pad = d.filePath(QStringLiteral("keuze.wed"));
        QVERIFY(bewaarwedstrijd(pad, c).gelukt());
        const QByteArray tellingen = "2  1 0 0 0 0 ";
        // The club choice is a text in the first name field of the options record. A seed is
        // marked in the second name field of its own team record, so Rood, who is not seeded,
        // keeps that field blank.
        QCOMPARE(leesbytes(pad), record("12 3 9 301 2 ", "clubs uit elkaar") + record(tellingen) +
                                     record(tellingen, "Rood") + record(tellingen, "Wit", "reekshoofd") +
                                     record(tellingen, "Geel", "reekshoofd"));
        const leesuitkomst<geopendewedstrijd> l = openwedstrijd(pad);
        QVERIFY2(l, qPrintable(l.fout()));
        QVERIFY(l->clubsuitelkaar);
        // Unlike the team lists, the seeds come back without padding: the comparison is with the
        // bare names.
        QCOMPARE(l->reekshoofden, c.reekshoofden);
        const competitie terug = metwedstrijd(*l, competitie());
        QVERIFY(terug.clubsuitelkaar);
        QCOMPARE(terug.reekshoofden, c.reekshoofden);

        // Saving the plain example over the same path must also clear both choices, since those
        // fields are written blank again.
        QVERIFY(bewaarwedstrijd(pad, voorbeeld()).gelukt());
        const leesuitkomst<geopendewedstrijd> oud = openwedstrijd(pad);
        QVERIFY(!oud->clubsuitelkaar && oud->reekshoofden.isEmpty());
    }

    // Six and seven pools are the two sides of a boundary: the counts in the head stop at pool F,
    // and pool G has its count in a name field.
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
        // Pool A starts with 2 teams, B with 3, up to G with 8, so a mix-up between pools shows in
        // the sizes. poulenaam counts from 1, while the array counts from 0.
        for (int p = 0; p < poules; ++p)
            c.poules[std::size_t(p)].teams = teams(poulenaam(p + 1) + QStringLiteral("-team "), p + 2);
        // This name is longer than 25 characters and must come back cut. Its accent and curly
        // quote take one byte each in the file, so the cut falls after "heel ".
        c.poules[0].teams.append(QStringLiteral("Café ’t Hoekje, een heel lange naam"));
        // A leading blank belongs to the name; only the end of a field is padding.
        c.poules[1].teams.append(QStringLiteral(" met spatie voor"));
        QTemporaryDir d;
        const QString pad = d.filePath(QStringLiteral("t.wed"));
        QVERIFY(bewaarwedstrijd(pad, c).gelukt());
        qsizetype aantal = 0;
        for (const poule& p : c.poules)
            aantal += p.teams.size();
        // The 2 stands for the options and counts records. Seven pools give 35 + 2 = 37 teams, so
        // 39 * 63 = 2457 bytes; six pools give 29 teams and 1953 bytes.
        QCOMPARE(leesbytes(pad).size(), (2 + aantal) * 63);
        // Pool 7's count is stored in record 2 only when that pool is shown.
        QCOMPARE(leesbytes(pad).mid(63 + 13, 25).trimmed(), poules == 7 ? QByteArray("8") : QByteArray());

        const leesuitkomst<geopendewedstrijd> l = openwedstrijd(pad);
        QVERIFY2(l, qPrintable(l.fout()));
        QCOMPARE(l->aantalpoules, poules);
        QCOMPARE(l->aantalvelden, velden);
        QCOMPARE(l->beginmin, QStringLiteral("5 "));
        // The loop covers the pools that are not shown as well: with six pools, the seventh is
        // empty on both sides.
        for (int p = 0; p < maxpoules; ++p)
            QCOMPARE(l->teams[std::size_t(p)], opgevuld(c.poules[std::size_t(p)].teams));
        QCOMPARE(l->teams[0].last(), QStringLiteral("Café ’t Hoekje, een heel "));
    }

    // A file with seven pools and a blank pool-7 count (as the format had it): pool 7 takes every
    // record after pool 6's.
    void zevenpouleszondertelling() {
        const QByteArray kop = "1  1 1 1 1 1";
        QByteArray b = record("12 3 9 307 7 ") + record(kop + ' ');
        // The counts give pools A to F one team each. That uses up six of the nine records, and
        // G1, G2 and G3 are left for pool 7.
        for (const char* naam : {"A1", "B1", "C1", "D1", "E1", "F1", "G1", "G2", "G3"})
            b += record(kop + ' ', naam);
        QTemporaryDir d;
        const QString pad = d.filePath(QStringLiteral("zeven.wed"));
        schrijfbytes(pad, b);
        const leesuitkomst<geopendewedstrijd> l = openwedstrijd(pad);
        QVERIFY2(l, qPrintable(l.fout()));
        QCOMPARE(l->teams[5], opgevuld({QStringLiteral("F1")}));
        QCOMPARE(l->teams[6], opgevuld({QStringLiteral("G1"), QStringLiteral("G2"), QStringLiteral("G3")}));
    }

    // A hidden pool is counted in record 2 but its teams are not saved, so it opens empty.
    void verborgenpoule() {
        competitie c = voorbeeld();
        c.poules[2].teams = QStringList{QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")};
        QTemporaryDir d;
        const QString pad = d.filePath(QStringLiteral("v.wed"));
        QVERIFY(bewaarwedstrijd(pad, c).gelukt());
        const QByteArray b = leesbytes(pad);
        // Two leading records plus Rood, Wit and Geel. The three teams of pool C add no bytes.
        QCOMPARE(b.size(), 5 * 63);
        // The third count says 3 although no such records follow. Opening must therefore add up
        // only the shown pools, 2 + 1, or it would find the file too short.
        QCOMPARE(b.mid(63, 13), QByteArray("2  1 3 0 0 0 "));
        const leesuitkomst<geopendewedstrijd> l = openwedstrijd(pad);
        QVERIFY2(l, qPrintable(l.fout()));
        QCOMPARE(l->teams[1], opgevuld({QStringLiteral("Geel")}));
        QVERIFY(l->teams[2].isEmpty());
    }

    // Saving over a longer file leaves exactly the new records: no stale teams behind them.
    void overschrijven() {
        QTemporaryDir d;
        const QString pad = d.filePath(QStringLiteral("o.wed"));
        competitie groot;
        groot.poules[0].teams = teams(QStringLiteral("T"), 20);
        QVERIFY(bewaarwedstrijd(pad, groot).gelukt());
        // Twenty teams and the two leading records. The second save has to shrink this to 3 + 2 =
        // 5 records.
        QCOMPARE(leesbytes(pad).size(), 22 * 63);
        competitie klein;
        klein.poules[0].teams = teams(QStringLiteral("K"), 3);
        QVERIFY(bewaarwedstrijd(pad, klein).gelukt());
        QCOMPARE(leesbytes(pad).size(), 5 * 63);
        QCOMPARE(openwedstrijd(pad)->teams[0], opgevuld(klein.poules[0].teams));
    }

    void mapmetpunt() {
        QTemporaryDir d;
        // A dot in the folder name must not disturb saving or opening a file inside it.
        QVERIFY(QDir(d.path()).mkdir(QStringLiteral("TOERNOOI.95")));
        const QString pad = d.filePath(QStringLiteral("TOERNOOI.95/x.wed"));
        QVERIFY(bewaarwedstrijd(pad, voorbeeld()).gelukt());
        const leesuitkomst<geopendewedstrijd> l = openwedstrijd(pad);
        QVERIFY2(l, qPrintable(l.fout()));
        QCOMPARE(l->teams[1].size(), 1);
    }

    // Paths that are not competition files are ignored without a message; the extension is
    // compared in any letter case.
    void genegeerd() {
        QTemporaryDir d;
        QVERIFY(bewaarwedstrijd(d.filePath(QStringLiteral("a.wed")), voorbeeld()).gelukt());
        // The copies hold a valid competition, so a refusal can only come from the name. The
        // folder map.wed has the right extension but is not a file, and bestaatniet.wed does not
        // exist.
        QVERIFY(QFile::copy(d.filePath(QStringLiteral("a.wed")), d.filePath(QStringLiteral("b.txt"))));
        QVERIFY(QFile::copy(d.filePath(QStringLiteral("a.wed")), d.filePath(QStringLiteral("c"))));
        QVERIFY(QFile::copy(d.filePath(QStringLiteral("a.wed")), d.filePath(QStringLiteral("D.WeD"))));
        QVERIFY(QDir(d.path()).mkdir(QStringLiteral("map.wed")));
        for (const char* naam : {"bestaatniet.wed", "b.txt", "c", "map.wed"})
            QVERIFY2(!iswedstrijdbestand(d.filePath(QLatin1String(naam))), naam);
        QVERIFY(iswedstrijdbestand(d.filePath(QStringLiteral("D.WeD"))));
        QVERIFY(openwedstrijd(d.filePath(QStringLiteral("D.WeD"))));
        // Read anyway, a path that is no file says so.
        const QString weg = d.filePath(QStringLiteral("bestaatniet.wed"));
        QCOMPARE(openwedstrijd(weg).fout(),
                 QStringLiteral("Het wedstrijdbestand ") + weg +
                     QStringLiteral(" kan niet gelezen worden: het bestand bestaat niet."));
    }

    // Each row gives the content of a file and a piece of text that the error must contain, so a
    // file refused for the wrong reason fails the test too.
    void slechtbestand_data() {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QString>("reden");
        // These parts form an acceptable file as een + tellingen + teams: two pools with counts 2
        // and 1, followed by three team records. The rows below mostly change one part of that.
        const QByteArray een = record("12 3 9 301 2 ");
        const QByteArray tellingen = record("2  1 0 0 0 0 ");
        const QByteArray teams = tellingen + tellingen + tellingen;
        QTest::newRow("leeg") << QByteArray() << QStringLiteral("0 records");
        QTest::newRow("een record") << een << QStringLiteral("1 records");
        // One byte short of five records: 314 is not a multiple of 63.
        QTest::newRow("geen veelvoud") << (een + tellingen + teams).chopped(1) << QStringLiteral("veelvoud");
        // The counts ask for 2 + 1 = 3 teams, but only two records follow the counts record.
        QTest::newRow("te weinig teams")
            << (een + tellingen + tellingen + tellingen) << QStringLiteral("3 teams");
        QTest::newRow("velden geen getal")
            << (record("12 3 9 30x 2 ") + tellingen + teams) << QStringLiteral("velden");
        QTest::newRow("velden 0") << (record("12 3 9 300 2 ") + tellingen + teams)
                                  << QStringLiteral("tussen 1 en 7");
        QTest::newRow("velden 8") << (record("12 3 9 308 2 ") + tellingen + teams)
                                  << QStringLiteral("tussen 1 en 7");
        QTest::newRow("poules leeg") << (record("12 3 9 301   ") + tellingen + teams)
                                     << QStringLiteral("poules");
        QTest::newRow("poules 8") << (record("12 3 9 301 8 ") + tellingen + teams)
                                  << QStringLiteral("tussen 1 en 7");
        // "-1" fills the two-byte pool field completely. It parses as a number, so it is the range
        // check that has to refuse it.
        QTest::newRow("poules negatief")
            << (record("12 3 9 301 -1") + tellingen + teams) << QStringLiteral("tussen 1 en 7");
        QTest::newRow("telling geen getal")
            << (een + record("2  x 0 0 0 0 ") + teams) << QStringLiteral("poule B");
        // Here "-1" fills the two bytes of pool B and the 0 after it already belongs to pool C.
        QTest::newRow("telling negatief")
            << (een + record("2  -10 0 0 0 ") + teams) << QStringLiteral("poule B");
        // Pool F is hidden and its count is not used, yet a count that is no number still makes
        // the file invalid.
        QTest::newRow("telling verborgen poule")
            << (een + record("2  1 0 0 0 ? ") + teams) << QStringLiteral("poule F");
        // With seven pools the first name field of the counts record is read as the count of pool
        // G. Blank is accepted there, but a word is not.
        QTest::newRow("telling poule 7")
            << (record("12 3 9 301 7 ") + record("1  1 1 1 1 1 ", "zeven") + teams)
            << QStringLiteral("poule G");
        // Pools A to F have no teams and G claims 4, while three records follow. A count that is
        // filled in is checked, unlike a blank one, which takes whatever is left.
        QTest::newRow("poule 7 te groot")
            << (record("12 3 9 301 7 ") + record("0  0 0 0 0 0 ", "4") + teams) << QStringLiteral("4 teams");
    }
    void slechtbestand() {
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, reden);
        QTemporaryDir d;
        const QString pad = d.filePath(QStringLiteral("slecht.wed"));
        schrijfbytes(pad, inhoud);
        const leesuitkomst<geopendewedstrijd> l = openwedstrijd(pad);
        QVERIFY(!l);
        // The message has a fixed opening that names the path; the specific reason is looked for
        // separately below.
        QVERIFY2(l.fout().startsWith(QStringLiteral("Het wedstrijdbestand ") + pad +
                                     QStringLiteral(" kan niet gelezen worden: ")),
                 qPrintable(l.fout()));
        QVERIFY2(l.fout().contains(reden), qPrintable(l.fout()));
    }

    // A pool with more teams than its count field holds would be stored with a wrong count.
    void teveelteams() {
        QTemporaryDir d;
        const QString pad = d.filePath(QStringLiteral("t.wed"));
        QVERIFY(bewaarwedstrijd(pad, voorbeeld()).gelukt());
        const QByteArray oud = leesbytes(pad);
        competitie c = voorbeeld();
        // The count of pool B is two bytes wide, so 99 is the most it can hold and 100 is the
        // first number that must be refused.
        c.poules[1].teams = teams(QStringLiteral("B"), 100);
        const QString fout = bewaarwedstrijd(pad, c).fout();
        QVERIFY2(fout.contains(pad) && fout.contains(QStringLiteral("poule B")), qPrintable(fout));
        // The refusal must leave the file from the first save as it was, byte for byte.
        QCOMPARE(leesbytes(pad), oud);
        // Pool A has three digits; a hidden pool's count is never read back, so it may be cut.
        c.poules[1].teams.clear();
        c.poules[0].teams = teams(QStringLiteral("A"), 120);
        // Two pools are still shown, so pool E is hidden and its 150 does not block the save, even
        // though it does not fit in two bytes.
        c.poules[4].teams = teams(QStringLiteral("E"), 150);
        QVERIFY(bewaarwedstrijd(pad, c).gelukt());
        QCOMPARE(openwedstrijd(pad)->teams[0].size(), 120);
    }

    // An opened file brings its counts, four option texts and all seven lists; the values it does
    // not hold stay as they were.
    void metwedstrijdneemtover() {
        geopendewedstrijd w;
        // The trailing blank is deliberate: texts are taken over as they are, padding included.
        w.duurwedstrijd = QStringLiteral("9 ");
        w.duurpauze = QStringLiteral("2");
        w.beginuur = QStringLiteral("10");
        w.beginmin = QStringLiteral("5");
        w.aantalvelden = 3;
        w.aantalpoules = 2;
        w.teams[0] = QStringList{QStringLiteral("Rood"), QStringLiteral("Wit")};
        w.teams[1] = QStringList{QStringLiteral("Geel")};
        competitie basis;
        // These pause settings, meerdaneen and dubbel have no place in a geopendewedstrijd, so
        // they must come through from the base unchanged.
        basis.optie.uurpauze = QStringLiteral("12");
        basis.optie.minpauze = QStringLiteral("30");
        basis.optie.pauze = QStringLiteral("15");
        basis.optie.meerdaneen = false;
        basis.poules[1].dubbel = true;
        basis.poules[4].teams = QStringList{QStringLiteral("oud")};
        const competitie c = metwedstrijd(w, basis);
        QCOMPARE(c.aantalvelden, 3);
        QCOMPARE(c.aantalpoules, 2);
        // Starting from the base options and replacing just the four texts lets one comparison of
        // the whole struct catch any other option that was altered.
        opties verwacht = basis.optie;
        verwacht.duurwedstrijd = w.duurwedstrijd;
        verwacht.duurpauze = w.duurpauze;
        verwacht.beginuur = w.beginuur;
        verwacht.beginmin = w.beginmin;
        QVERIFY(c.optie == verwacht);
        for (std::size_t p = 0; p < maxpoules; ++p) {
            QCOMPARE(c.poules[p].teams, w.teams[p]); // the hidden pool's old team is gone too
            QCOMPARE(c.poules[p].dubbel, p == 1);
        }
    }

    // A write that fails anywhere keeps the previous file.
    void schrijffout() {
        QTemporaryDir d;
        const QString pad = d.filePath(QStringLiteral("t.wed"));
        // The save is passed as a callable, which leaves running it to the shared helper.
        proef::bewijsheel(pad, [&] { return bewaarwedstrijd(pad, voorbeeld()); });
    }

    void onschrijfbaar() {
        QTemporaryDir d;
        // A folder that does not exist.
        const QString pad = d.filePath(QStringLiteral("geen/map/t.wed"));
        QString fout = bewaarwedstrijd(pad, voorbeeld()).fout();
        QVERIFY2(fout.startsWith(QStringLiteral("Het wedstrijdbestand ") + pad +
                                 QStringLiteral(" kan niet geschreven worden: ")),
                 qPrintable(fout));
        // A failed save must not leave an empty or partial file at the target path.
        QVERIFY(!QFile::exists(pad));
        // A folder in the way of the file: the commit fails and leaves nothing behind.
        QVERIFY(QDir(d.path()).mkdir(QStringLiteral("bezet.wed")));
        fout = bewaarwedstrijd(d.filePath(QStringLiteral("bezet.wed")), voorbeeld()).fout();
        QVERIFY(!fout.isEmpty());
        // The filter lists files only, so the folder bezet.wed itself does not appear, while an
        // ordinary temporary file left over from the failed save would.
        QCOMPARE(QDir(d.path()).entryList(QDir::Files), QStringList());
        // A read-only folder keeps the old file (root writes anyway, so this part needs a user).
        if (geteuid() == 0)
            QSKIP("running as root: a read-only folder is still writable");
        QVERIFY(QDir(d.path()).mkdir(QStringLiteral("ro")));
        const QString oudpad = d.filePath(QStringLiteral("ro/t.wed"));
        QVERIFY(bewaarwedstrijd(oudpad, voorbeeld()).gelukt());
        const QByteArray oud = leesbytes(oudpad);
        // Read and execute rights still allow the old file to be opened, but without the write
        // right no file can be created or renamed in the folder.
        QVERIFY(QFile::setPermissions(d.filePath(QStringLiteral("ro")), QFile::ReadOwner | QFile::ExeOwner));
        competitie c;
        c.poules[0].teams = teams(QStringLiteral("N"), 5);
        QVERIFY(!bewaarwedstrijd(oudpad, c).gelukt());
        // The write right returns before the last comparison, so the temporary folder can be
        // cleaned up even when that comparison fails.
        QFile::setPermissions(d.filePath(QStringLiteral("ro")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(leesbytes(oudpad), oud);
    }
};

// The tests need no application object or event loop. The .moc include is required because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_APPLESS_MAIN(tst_wedstrijdbestand)
#include "tst_wedstrijdbestand.moc"
