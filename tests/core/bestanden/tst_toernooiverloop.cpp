// The live evening in the tournament file: its settings and steps kept and read back, the steps
// the reader refuses, one journal line per step, and a program killed in the middle of the
// evening going on where it was when the file is opened again.
#include "basis/werkmap.h"
#include "bestanden/koppeltabel.h"
#include "bestanden/toernooibinding.h"
#include "bestanden/toernooijournaal.h"
#include "bestanden/toernooiverloop.h"
#include "bestandshulp.h"
#include "bindingproef.h"
#include "schema/generatie.h"
#include "schema/verloop.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

using namespace wp;
using namespace Qt::StringLiterals;

namespace {

// Every kind of step once, in order of their minutes.
verloopstappen allestappen() {
    return {{19 * 60 + 30, verloopsoort::begin},
            {19 * 60 + 31, verloopsoort::velduit, 0, 2},
            {19 * 60 + 32, verloopsoort::roep, 3, 1},
            {19 * 60 + 32, verloopsoort::pauze, 0, 0, 10},
            {19 * 60 + 40, verloopsoort::uitstel, 2, 0, 15},
            {19 * 60 + 41, verloopsoort::veldin, 0, 2},
            {24 * 60 + 5, verloopsoort::uitslag, 3}};
}

// The lines --live would print for `t` at minute `nu`.
QString avondvan(const toernooi& t, int nu) {
    const leesuitkomst<tijdinstelling> tijden = leestijden(t.wedstrijd.optie);
    const verloopinvoer in =
        verloopinvoervan(*t.schema, t.uitslag, berekeneindronde(*t.schema, t.uitslag, t.punten), t.verloop,
                         verloopinstellingvan(*tijden, t.wedstrijd.aantalvelden, t.avond));
    verloop l(in);
    for (const verloopstap& s : t.verloop)
        if (!l.verwerk(s))
            return u"geweigerd"_s;
    l.naar(nu);
    return verloopregels(in, l);
}

using programma = proef::bindingprogramma;

} // namespace

class tst_toernooiverloop : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void rondreis();
    void zonderavond();
    void geweigerd_data();
    void geweigerd();
    void journaal();
    void afgebroken();

private:
    QTemporaryDir map;
    toernooi begin;
    QString pad(const QString& naam) const { return QDir(map.path()).filePath(naam); }
};

void tst_toernooiverloop::initTestCase() {
    QVERIFY(map.isValid());
    proef::schrijftabel(map.path(), koppeltabelnaam(4, false),
                        {{1, 2}, {3, 4}, {1, 3}, {2, 4}, {1, 4}, {2, 3}});
    begin.wedstrijd.aantalvelden = 2;
    begin.wedstrijd.poules[0].teams = {u"Rood"_s, u"Wit"_s, u"Blauw"_s, u"Groen"_s};
    begin.wedstrijd.optie.beginuur = u"19"_s;
    const generatieuitkomst g = stelschemaop(begin.wedstrijd, werkmap(map.path()));
    QVERIFY(g.gelukt);
    begin.schema = maakspeelschema(begin.wedstrijd, g.schema, g.sleutels);
    QCOMPARE(begin.schema->rijen.size(), 6u);
}

void tst_toernooiverloop::rondreis() {
    toernooi t = begin;
    t.avond = {veldtoewijzing::vrij, 5};
    t.verloop = allestappen();
    const QByteArray bytes = toernooibytes(t);
    // Readable: the settings on one line, a step a line.
    QVERIFY2(bytes.contains("\n    \"avond\": {\"toewijzing\": \"vrij\", \"rust\": 5},\n"),
             bytes.constData());
    QVERIFY(bytes.contains("\n        {\"tijd\": \"19:32\", \"stap\": \"roep\", \"nr\": 3, \"veld\": 1},\n"));
    QVERIFY(bytes.contains("\n        {\"tijd\": \"24:05\", \"stap\": \"uitslag\", \"nr\": 3}\n    ],\n"));
    const leesuitkomst<toernooi> terug = toernooivanbytes(bytes, u"t.toernooi"_s);
    QVERIFY2(terug, qPrintable(terug.fout()));
    QCOMPARE(terug->avond, t.avond);
    QCOMPARE(terug->verloop, t.verloop);
    QVERIFY(*terug == t);
    QCOMPARE(toernooibytes(*terug), bytes);
}

// Without an evening neither key is written (the golden files of the format hold the rest).
void tst_toernooiverloop::zonderavond() {
    const QByteArray bytes = toernooibytes(begin);
    QVERIFY(!bytes.contains("\"avond\""));
    QVERIFY(!bytes.contains("\"verloop\""));
    toernooi t = begin;
    t.avond.rust = 3;
    QVERIFY(toernooibytes(t).contains("\"avond\""));
    QVERIFY(!toernooibytes(t).contains("\"verloop\""));
}

void tst_toernooiverloop::geweigerd_data() {
    QTest::addColumn<QByteArray>("van");
    QTest::addColumn<QByteArray>("naar");
    QTest::addColumn<QString>("melding");
    const QByteArray roep = "{\"tijd\": \"19:32\", \"stap\": \"roep\", \"nr\": 3, \"veld\": 1}";
    QTest::newRow("tijd") << roep
                          << QByteArray("{\"tijd\": \"19.32\", \"stap\": \"roep\", \"nr\": 3, \"veld\": 1}")
                          << u"\"verloop[2].tijd\" moet een tijd"_s;
    QTest::newRow("soort") << roep << QByteArray("{\"tijd\": \"19:32\", \"stap\": \"bel\"}")
                           << u"\"verloop[2].stap\" moet begin"_s;
    QTest::newRow("wedstrijd") << roep
                               << QByteArray(
                                      "{\"tijd\": \"19:32\", \"stap\": \"roep\", \"nr\": 7, \"veld\": 1}")
                               << u"\"verloop[2].nr\" moet een geheel getal van 1 tot en met 6"_s;
    QTest::newRow("ontbreekt") << roep << QByteArray("{\"tijd\": \"19:32\", \"stap\": \"roep\", \"nr\": 3}")
                               << u"\"verloop[2].veld\""_s;
    QTest::newRow("sleutel te veel")
        << roep
        << QByteArray("{\"tijd\": \"19:32\", \"stap\": \"roep\", \"nr\": 3, \"veld\": 1, \"minuten\": 4}")
        << u"\"verloop[2]\" heeft een sleutel \"minuten\""_s;
    QTest::newRow("volgorde") << roep
                              << QByteArray(
                                     "{\"tijd\": \"19:00\", \"stap\": \"roep\", \"nr\": 3, \"veld\": 1}")
                              << u"\"verloop[2].tijd\" ligt voor de stap ervoor"_s;
    QTest::newRow("toewijzing") << QByteArray("\"toewijzing\": \"vrij\"")
                                << QByteArray("\"toewijzing\": \"los\"")
                                << u"\"avond.toewijzing\" moet \"vast\" of \"vrij\" zijn"_s;
    QTest::newRow("rust") << QByteArray("\"rust\": 5") << QByteArray("\"rust\": -1")
                          << u"\"avond.rust\" moet een geheel getal van 0 tot en met 9999"_s;
}

void tst_toernooiverloop::geweigerd() {
    QFETCH(QByteArray, van);
    QFETCH(QByteArray, naar);
    QFETCH(QString, melding);
    toernooi t = begin;
    t.avond = {veldtoewijzing::vrij, 5};
    t.verloop = allestappen();
    QByteArray bytes = toernooibytes(t);
    QVERIFY(bytes.contains(van));
    bytes.replace(van, naar);
    const leesuitkomst<toernooi> l = toernooivanbytes(bytes, u"t.toernooi"_s);
    QVERIFY(!l);
    QVERIFY2(l.fout().contains(melding), qPrintable(l.fout()));
    // The writer refuses what the reader would.
    t.verloop[2].nr = 7;
    QVERIFY(!schrijftoernooi(pad(u"geweigerd.toernooi"_s), t));
}

// Each step added is one line in the journal; the settings one `zet` line.
void tst_toernooiverloop::journaal() {
    const QString bestand = pad(u"journaal.toernooi"_s);
    programma p;
    p.t = begin;
    QVERIFY(p.binding.bind(bestand));
    const verloopstappen stappen = allestappen();
    for (std::size_t i = 0; i < 3; ++i) {
        p.t.verloop.push_back(stappen[i]);
        QVERIFY(p.binding.wijzig(p.t.schema, p.t.uitslag, nullptr, nullptr, &p.t.verloop));
    }
    p.t.avond.rust = 4;
    QVERIFY(p.binding.wijzig(p.t.schema, p.t.uitslag, nullptr, nullptr, &p.t.verloop));
    QCOMPARE(p.binding.records(), 4);
    const QByteArray j = proef::leesbytes(journaalpad(bestand));
    QCOMPARE(j.count("{\"verloop\": {\"tijd\": "), 3);
    QVERIFY(
        j.contains("{\"verloop\": {\"tijd\": \"19:31\", \"stap\": \"veld-uit\", \"veld\": 2}, \"crc\": \""));
    QCOMPARE(j.count("\"zet\""), 1);
    const leesuitkomst<toernooi> terug = leestoernooimetjournaal(bestand);
    QVERIFY2(terug, qPrintable(terug.fout()));
    QCOMPARE(terug->verloop, p.t.verloop);
    QCOMPARE(terug->avond.rust, 4);
    // Closed, the file holds them all and the journal is gone.
    QVERIFY(p.binding.sluit());
    QVERIFY(!QFileInfo::exists(journaalpad(bestand)));
    QCOMPARE(leestoernooimetjournaal(bestand)->verloop, p.t.verloop);
}

// A program killed in the middle of the evening, once after a step and a result and once while
// it wrote a line: the file opened again has every step stored, and the evening goes on where it
// was.
void tst_toernooiverloop::afgebroken() {
    const QString bestand = pad(u"afgebroken.toernooi"_s);
    toernooi verwacht = begin;
    verwacht.avond = {veldtoewijzing::vrij, 0};
    const pid_t kind = fork();
    QVERIFY(kind >= 0);
    if (kind == 0) {
        programma p;
        p.t = begin;
        p.t.avond = verwacht.avond;
        if (!p.binding.bind(bestand))
            ::_exit(3);
        // The begin, then match 2's result at 19:08, as the program journals them.
        p.t.verloop.push_back({19 * 60, verloopsoort::begin});
        if (!p.binding.wijzig(p.t.schema, p.t.uitslag, nullptr, nullptr, &p.t.verloop))
            ::_exit(4);
        const wedstrijdsleutel k = p.t.schema->sleutels[1];
        p.t.uitslag[k] = {3, 1};
        p.t.verloop.push_back({19 * 60 + 8, verloopsoort::uitslag, 2});
        const std::vector<wedstrijdsleutel> g{k};
        if (!p.binding.wijzig(p.t.schema, p.t.uitslag, &g, nullptr, &p.t.verloop))
            ::_exit(5);
        // Killed while the next step was half written.
        QFile j(journaalpad(bestand));
        if (!j.open(QIODevice::Append))
            ::_exit(6);
        const QByteArray half = verlooprecord({19 * 60 + 9, verloopsoort::pauze, 0, 0, 10});
        j.write(half.left(half.size() / 2));
        j.close();
        ::_exit(0);
    }
    int status = 0;
    QCOMPARE(waitpid(kind, &status, 0), kind);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);

    const leesuitkomst<toernooi> terug = leestoernooimetjournaal(bestand);
    QVERIFY2(terug, qPrintable(terug.fout()));
    QCOMPARE(terug->verloop,
             (verloopstappen{{19 * 60, verloopsoort::begin}, {19 * 60 + 8, verloopsoort::uitslag, 2}}));
    QCOMPARE(terug->uitslag.size(), 1u);
    // Match 2 played at 19:08, and no break (the half line never counted): the rest follows the
    // estimates from there.
    verwacht.schema = begin.schema;
    verwacht.uitslag = terug->uitslag;
    verwacht.verloop = terug->verloop;
    const QString regels = avondvan(*terug, 19 * 60 + 10);
    QCOMPARE(regels, avondvan(verwacht, 19 * 60 + 10));
    QVERIFY2(regels.contains(u"\n2\tgespeeld\t2\t19:00\t19:08\n"_s), qPrintable(regels));
    QVERIFY2(regels.contains(u"\n3\twacht\t1\t19:15\t19:30\n"_s), qPrintable(regels));
    // Opened by the program, it goes on from there: the next step is journaled after them.
    programma p;
    const leesuitkomst<toernooi> open = p.binding.open(bestand);
    QVERIFY2(open, qPrintable(open.fout()));
    p.t = *open;
    p.t.verloop.push_back({19 * 60 + 12, verloopsoort::uitslag, 1});
    p.t.uitslag[p.t.schema->sleutels[0]] = {0, 2};
    QVERIFY(p.binding.wijzig(p.t.schema, p.t.uitslag, nullptr, nullptr, &p.t.verloop));
    QCOMPARE(leestoernooimetjournaal(bestand)->verloop.size(), 3u);
}

QTEST_GUILESS_MAIN(tst_toernooiverloop)
#include "tst_toernooiverloop.moc"
