// The live evening on the command line: --verloop with --live, --nu, --toewijzing and --rust, the
// lines it prints, the steps file's refusals (exit 2, the file and the line named, nothing
// written) and the evening kept in the tournament file.
#include "bestanden/toernooijournaal.h"
#include "bestanden/wedstrijdbestand.h"
#include "bestandshulp.h"
#include "opdrachtregel/opdrachtregel.h"
#include "proefteksten.h"
#include "verloopproef.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace wp;
using namespace Qt::StringLiterals;

namespace {

struct run {
    int code = -1;
    QString uit, fouten;
};

// One pool of four, two fields, from 9:30, a match and the time between taking 12 + 3 minutes:
// 1 T4-T1 and 2 T2-T3 at 9:30, 3 T2-T4 and 4 T3-T1 at 9:45, 5 T4-T3 and 6 T1-T2 at 10:00.
struct omgeving {
    QTemporaryDir d;
    werkmap map{QStringLiteral(WP_DATAMAP), d.path()};
    omgeving() {
        competitie c;
        c.aantalvelden = 2;
        c.poules[0].teams = proef::teams(u"T"_s, 4);
        if (!bewaarwedstrijd(pad(u"een.wed"_s), c))
            qFatal("een.wed");
    }
    QString pad(const QString& naam) const { return d.filePath(naam); }
    void stappen(const char* tekst, const QString& naam = u"v.txt"_s) const {
        proef::schrijfbytes(pad(naam), QByteArray(tekst));
    }
    run voer(QStringList argumenten) const {
        for (QString& a : argumenten)
            a.replace(u'@', d.path() + u'/');
        run r;
        const leesuitkomst<opdracht> o = ontleedopdracht(argumenten);
        if (!o) {
            r.code = uitgang::ongeldig;
            r.fouten = o.fout();
            return r;
        }
        QTextStream uit(&r.uit);
        QTextStream fout(&r.fouten);
        r.code = voeruit(*o, map, uit, fout);
        uit.flush();
        fout.flush();
        return r;
    }
};

} // namespace

class tst_verloopopdracht : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void schema();
    void live_data();
    void live();
    void geweigerd_data();
    void geweigerd();
    void opties_data();
    void opties();
    void opslaan();
};

// The schedule the cases below are written for.
void tst_verloopopdracht::schema() {
    const omgeving o;
    const run r = o.voer({u"@een.wed"_s});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.uit, u"1\t1\t9 :30\tA\t1\tT4\tT1\n"
                    "2\t1\t9 :30\tA\t2\tT2\tT3\n"
                    "3\t2\t9 :45\tA\t1\tT2\tT4\n"
                    "4\t2\t9 :45\tA\t2\tT3\tT1\n"
                    "5\t3\t10:00\tA\t1\tT4\tT3\n"
                    "6\t3\t10:00\tA\t2\tT1\tT2\n"_s);
}

void tst_verloopopdracht::live_data() {
    QTest::addColumn<QStringList>("argumenten");
    QTest::addColumn<QByteArray>("stappen");
    QTest::addColumn<QString>("verwacht");
    const QStringList live{u"--live"_s, u"--verloop"_s, u"@v.txt"_s, u"@een.wed"_s};
    QTest::newRow("gepland")
        << QStringList{u"--live"_s, u"@een.wed"_s} << QByteArray()
        << u"1 gepland 1 9:30 9:45 | 2 gepland 2 9:30 9:45 | 3 gepland 1 9:45 10:00 | "
           u"4 gepland 2 9:45 10:00 | 5 gepland 1 10:00 10:15 | 6 gepland 2 10:00 10:15"_s;
    // Field 2 done early: its next matches (4 and 6) hold T1, who still plays, so it stands
    // empty until 9:45.
    QTest::newRow("vast") << live << QByteArray("9:30\tbegin\n9:38\tuitslag\t2\t3\t1\n")
                          << u"1 bezig 1 9:30 9:45 | 2 gespeeld 2 9:30 9:38 | 3 wacht 1 9:45 10:00 | "
                             u"4 wacht 2 9:45 10:00 | 5 wacht 1 10:00 10:15 | 6 wacht 2 10:00 10:15"_s;
    // In any order in the file, sorted by minute; a result with its field call.
    QTest::newRow("volgorde") << live
                              << QByteArray(
                                     "9:41\tuitslag\t1\t2\t2\n9:30\tbegin\n\r\n9:38\tuitslag\t2\t3\t1\r\n")
                              << u"1 gespeeld 1 9:30 9:41 | 2 gespeeld 2 9:30 9:38 | 3 bezig 1 9:41 9:56 | "
                                 u"4 bezig 2 9:41 9:56 | 5 wacht 1 9:56 10:11 | 6 wacht 2 9:56 10:11"_s;
    // Under vrij field 1, done early, finds every later match holding T2 or T3 (match 2): it
    // waits for them.
    QTest::newRow("vrij") << live + QStringList{u"--toewijzing"_s, u"vrij"_s}
                          << QByteArray("9:30\tbegin\n9:38\tuitslag\t1\t2\t2\n")
                          << u"1 gespeeld 1 9:30 9:38 | 2 bezig 2 9:30 9:45 | 3 wacht 1 9:45 10:00 | "
                             u"4 wacht 2 9:45 10:00 | 5 wacht 1 10:00 10:15 | 6 wacht 2 10:00 10:15"_s;
    // Rest: every team waits five minutes after its match; the estimates count it too.
    QTest::newRow("rust") << live + QStringList{u"--rust"_s, u"5"_s}
                          << QByteArray("9:30\tbegin\n9:40\tuitslag\t1\t2\t2\n9:40\tuitslag\t2\t0\t0\n")
                          << u"1 gespeeld 1 9:30 9:40 | 2 gespeeld 2 9:30 9:40 | 3 wacht 1 9:45 10:00 | "
                             u"4 wacht 2 9:45 10:00 | 5 wacht 1 10:05 10:20 | 6 wacht 2 10:05 10:20"_s;
    // --nu: what comes later is not played; the estimates start there.
    QTest::newRow("nu") << live + QStringList{u"--nu"_s, u"9:50"_s}
                        << QByteArray("9:30\tbegin\n9:40\tuitslag\t1\t2\t2\n9:52\tuitslag\t2\t1\t1\n")
                        << u"1 gespeeld 1 9:30 9:40 | 2 bezig 2 9:30 9:50 | 3 wacht 1 9:50 10:05 | "
                           u"4 wacht 2 9:50 10:05 | 5 wacht 1 10:05 10:20 | 6 wacht 2 10:05 10:20"_s;
    QTest::newRow("voor begin")
        << live + QStringList{u"--nu"_s, u"9:00"_s} << QByteArray("9:30\tbegin\n")
        << u"1 gepland 1 9:30 9:45 | 2 gepland 2 9:30 9:45 | 3 gepland 1 9:45 10:00 | "
           u"4 gepland 2 9:45 10:00 | 5 gepland 1 10:00 10:15 | 6 gepland 2 10:00 10:15"_s;
    // By hand: a call, a field out (its matches without estimate under vast), a break, a
    // postponement, a result played elsewhere.
    QTest::newRow("met de hand")
        << live
        << QByteArray("9:30\tbegin\n9:31\troep\t5\t1\n9:32\tveld-uit\t2\n"
                      "9:33\tpauze\t20\n9:34\tuitstel\t3\t60\n9:35\tuitslag\t6\t1\t0\n")
        << u"1 wacht 1 9:53 10:08 | 2 open - - - | 3 wacht 1 10:34 10:49 | 4 open - - - | "
           u"5 bezig 1 9:31 9:46 | 6 gespeeld - - 9:35"_s;
}

void tst_verloopopdracht::live() {
    QFETCH(QStringList, argumenten);
    QFETCH(QByteArray, stappen);
    QFETCH(QString, verwacht);
    const omgeving o;
    o.stappen(stappen.constData());
    const run r = o.voer(argumenten);
    QCOMPARE(r.fouten, QString());
    QCOMPARE(r.code, 0);
    QCOMPARE(r.uit, proef::liveregels(verwacht));
}

// A bad line refuses the run, exit 2, naming the file and the line; nothing is written.
void tst_verloopopdracht::geweigerd_data() {
    QTest::addColumn<QByteArray>("stappen");
    QTest::addColumn<QString>("melding");
    QTest::newRow("tijd") << QByteArray("9:30\tbegin\n9.40\tuitslag\t1\t2\t2\n")
                          << u"regel 2: \"9.40\" is geen tijd"_s;
    QTest::newRow("soort") << QByteArray("\n9:30\tbegonnen\n") << u"regel 2: \"begonnen\" is geen stap"_s;
    QTest::newRow("velden") << QByteArray("9:30\troep\t1\n")
                            << u"regel 1: een regel roep is H:MM<TAB>roep<TAB>NR<TAB>VELD"_s;
    QTest::newRow("wedstrijd")
        << QByteArray("9:30\tbegin\n9:31\tuitslag\t7\t1\t0\n")
        << u"regel 2: wedstrijd \"7\" bestaat niet; het schema heeft de wedstrijden 1 tot en "
           u"met 6."_s;
    QTest::newRow("veld") << QByteArray("9:30\tbegin\n9:31\tveld-uit\t3\n")
                          << u"regel 2: veld \"3\" bestaat niet; de velden zijn 1 tot en met 2."_s;
    QTest::newRow("score") << QByteArray("9:31\tuitslag\t1\t1000\t0\n") << u"regel 1: score \"1000\""_s;
    QTest::newRow("minuten") << QByteArray("9:31\tpauze\t0\n") << u"regel 1: \"0\" is geen aantal minuten"_s;
    // Steps the state does not allow, named by their line in the file, wherever sorting put them.
    QTest::newRow("voor begin") << QByteArray("9:40\tbegin\n9:31\troep\t1\t1\n")
                                << u"regel 2: de avond is nog niet begonnen"_s;
    QTest::newRow("gespeeld") << QByteArray("9:30\tbegin\n9:35\tuitslag\t1\t1\t0\n9:36\tuitstel\t1\t5\n")
                              << u"regel 3: wedstrijd 1 is al gespeeld"_s;
    QTest::newRow("veld al uit") << QByteArray("9:30\tveld-uit\t2\n9:31\tveld-uit\t2\n")
                                 << u"regel 2: veld 2 is al uit gebruik"_s;
}

void tst_verloopopdracht::geweigerd() {
    QFETCH(QByteArray, stappen);
    QFETCH(QString, melding);
    const omgeving o;
    o.stappen(stappen.constData());
    proef::schrijfbytes(o.map.resultaten(), "oud");
    const run r = o.voer({u"--live"_s, u"--verloop"_s, u"@v.txt"_s, u"--toernooi-opslaan"_s, u"@t.toernooi"_s,
                          u"--csv"_s, u"@s.csv"_s, u"@een.wed"_s});
    QCOMPARE(r.code, uitgang::ongeldig);
    QVERIFY2(
        r.fouten.startsWith(u"Het verloopbestand "_s + o.pad(u"v.txt"_s) + u" kan niet gelezen worden: "_s),
        qPrintable(r.fouten));
    QVERIFY2(r.fouten.contains(melding), qPrintable(r.fouten));
    QCOMPARE(r.uit, QString());
    QCOMPARE(proef::leesbytes(o.map.resultaten()), QByteArray("oud"));
    QVERIFY(!QFileInfo::exists(o.pad(u"t.toernooi"_s)));
    QVERIFY(!QFileInfo::exists(o.pad(u"s.csv"_s)));
}

void tst_verloopopdracht::opties_data() {
    QTest::addColumn<QStringList>("argumenten");
    QTest::addColumn<QString>("melding");
    QTest::newRow("nu") << QStringList{u"--nu"_s, u"9:75"_s} << u"De optie --nu verwacht een tijd als H:MM"_s;
    QTest::newRow("toewijzing") << QStringList{u"--toewijzing"_s, u"los"_s}
                                << u"De optie --toewijzing verwacht vast of vrij, niet \"los\""_s;
    QTest::newRow("rust") << QStringList{u"--rust"_s, u"-1"_s}
                          << u"De optie --rust verwacht een aantal minuten van 0 tot en met 9999"_s;
    QTest::newRow("live met waarde") << QStringList{u"--live=ja"_s}
                                     << u"De optie --live heeft geen waarde."_s;
    QTest::newRow("ontbrekend bestand")
        << QStringList{u"--verloop"_s, u"@geen.txt"_s} << u"Het verloopbestand "_s;
}

void tst_verloopopdracht::opties() {
    QFETCH(QStringList, argumenten);
    QFETCH(QString, melding);
    const omgeving o;
    const run r = o.voer(argumenten + QStringList{u"@een.wed"_s});
    QCOMPARE(r.code, uitgang::ongeldig);
    QVERIFY2(r.fouten.contains(melding), qPrintable(r.fouten));
}

// --toernooi-opslaan keeps the evening up to --nu with its settings; a later run goes on from the
// file, its own steps after the stored ones; a schedule made again starts without.
void tst_verloopopdracht::opslaan() {
    const omgeving o;
    o.stappen("9:30\tbegin\n9:38\tuitslag\t2\t3\t1\n9:41\tuitslag\t1\t2\t2\n", u"alle.txt"_s);
    o.stappen("9:30\tbegin\n9:38\tuitslag\t2\t3\t1\n9:41\tuitslag\t1\t2\t2\n");
    const QStringList instelling{u"--toewijzing"_s, u"vrij"_s, u"--rust"_s, u"2"_s};
    const run eerste = o.voer(QStringList{u"--live"_s, u"--verloop"_s, u"@v.txt"_s, u"--nu"_s, u"9:40"_s,
                                          u"--toernooi-opslaan"_s, u"@t.toernooi"_s, u"@een.wed"_s} +
                              instelling);
    QCOMPARE(eerste.code, 0);
    const leesuitkomst<toernooi> t = leestoernooimetjournaal(o.pad(u"t.toernooi"_s));
    QVERIFY2(t, qPrintable(t.fout()));
    QCOMPARE(t->avond, (avondinstelling{veldtoewijzing::vrij, 2}));
    QCOMPARE(t->verloop,
             (verloopstappen{{9 * 60 + 30, verloopsoort::begin}, {9 * 60 + 38, verloopsoort::uitslag, 2}}));
    QCOMPARE(t->uitslag.size(), 1u); // 9:41 lies after --nu
    // The file alone gives the same evening.
    const run weer = o.voer({u"--live"_s, u"--nu"_s, u"9:40"_s, u"@t.toernooi"_s});
    QCOMPARE(weer.fouten, QString());
    QCOMPARE(weer.uit, eerste.uit);
    // Going on with the last step equals the whole evening at once.
    o.stappen("9:41\tuitslag\t1\t2\t2\n", u"verder.txt"_s);
    const run verder = o.voer({u"--live"_s, u"--verloop"_s, u"@verder.txt"_s, u"@t.toernooi"_s});
    const run alles =
        o.voer(QStringList{u"--live"_s, u"--verloop"_s, u"@alle.txt"_s, u"@een.wed"_s} + instelling);
    QCOMPARE(verder.code, 0);
    QCOMPARE(verder.uit, alles.uit);
    QVERIFY(verder.uit != eerste.uit);
    // A step before what the file holds is refused, named by its line.
    o.stappen("\n9:35\troep\t3\t1\n", u"terug.txt"_s);
    const run terug = o.voer({u"--live"_s, u"--verloop"_s, u"@terug.txt"_s, u"@t.toernooi"_s});
    QCOMPARE(terug.code, uitgang::ongeldig);
    QVERIFY2(terug.fouten.contains(u"regel 2: deze stap om 9:35 komt na een stap om 9:38."_s),
             qPrintable(terug.fouten));
    // A new schedule: the stored evening does not belong to it.
    const run nieuw = o.voer({u"--live"_s, u"--dubbel"_s, u"A"_s, u"@t.toernooi"_s});
    QCOMPARE(nieuw.code, 0);
    QVERIFY2(nieuw.fouten.contains(u"Het verloop van de avond vervalt: het schema is opnieuw gemaakt."_s),
             qPrintable(nieuw.fouten));
    QVERIFY(nieuw.uit.startsWith(u"1\tgepland\t"_s));
}

QTEST_GUILESS_MAIN(tst_verloopopdracht)
#include "tst_verloopopdracht.moc"
