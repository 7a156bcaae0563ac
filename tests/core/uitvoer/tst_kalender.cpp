// Each team's calendar read back by a calendar library (python3-icalendar, run as leesics.py,
// which also checks the folding): the matches at the right times, the field as the place, a
// stable UID, SEQUENCE growing with each later estimate; and file names every file system takes.
#include "uitvoer/kalender.h"

#include "bestandshulp.h"
#include "eindrondeproef.h"
#include "schemaproef.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace wp;

namespace {

// Runs the script on the given files and gives back its JSON output: one object per calendar,
// looked up by bare file name, without the folder. On failure the result is empty, so callers test
// isEmpty() before they look anything up.
QJsonObject leesterug(const QStringList& paden, QString& fout) {
    QProcess p;
    // Debian's python, which has the calendar library (the script names it).
    p.start(QStringLiteral(WP_BRONMAP "/leesics.py"), paden);
    // The wait, at most 30 seconds, comes first because an exit code means something only once the
    // process has ended. A script that never started fails here too.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        fout = QString::fromUtf8(p.readAllStandardError());
        return {};
    }
    // Output that is not JSON also ends as an empty object, but then fout stays empty.
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// A name with a comma, a semicolon, one backslash (doubled only for C++) and a letter outside
// ASCII: the first three have to be escaped in iCalendar text.
QString lang() {
    return QStringLiteral("Sportvereniging \u00dcmit, Noord; team\\3");
}

} // namespace

// QTest runs each private slot as a test by itself; bestandsnamen_data only supplies the rows for
// bestandsnamen.
class tst_kalender : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kalenders();
    void schatting();
    void eindronde();
    void bestandsnamen_data();
    void bestandsnamen();
};

void tst_kalender::kalenders() {
    // Each match starts with its pool, its two teams and its field, so Rood (pool 1, team 1) plays
    // in the first and the third, and team 3 in the third and the fourth.
    const speelschema s =
        proef::maakschema({{QStringLiteral("Rood"), lang(), QStringLiteral("Caf\u00e9 't Hoekje")},
                           {QStringLiteral("Wit"), QStringLiteral("Geel")}},
                          {{1, 1, 2, 1, QStringLiteral("9:30")},
                           {2, 1, 2, 2, QStringLiteral("9:30")},
                           {1, 3, 1, 1, QStringLiteral("9:45"), 2},
                           {1, 2, 3, 2, QStringLiteral("24:10"), 3}});
    uitslagen u;
    u[s.sleutels[0]] = {21, 15};
    QTemporaryDir map;
    // Neither agenda nor avond exists yet, so the writer has to make both levels.
    const QString doel = map.filePath(QStringLiteral("agenda/avond"));
    // The 15 is the length of a match in minutes: a start at 9:30 ends at 9:45. The null pointer
    // means there are no estimates, so planned times count.
    const kalenderkeuze keuze{QDate(2027, 1, 5), QStringLiteral("Clubavond, januari"), 15, nullptr};
    const schrijfuitkomst w = schrijfkalenders(doel, s, u, {}, keuze);
    QVERIFY2(w, qPrintable(w.fout()));
    // Sorted by name, so that the whole list can be compared at once: one file per team, and no
    // other.
    const QStringList namen = QDir(doel).entryList(QDir::Files, QDir::Name);
    QCOMPARE(namen, (QStringList{QStringLiteral("A01-Rood.ics"),
                                 QStringLiteral("A02-Sportvereniging-Umit-Noord-team-3.ics"),
                                 QStringLiteral("A03-Cafe-t-Hoekje.ics"), QStringLiteral("B01-Wit.ics"),
                                 QStringLiteral("B02-Geel.ics")}));
    QStringList paden;
    for (const QString& n : namen)
        paden.append(QDir(doel).filePath(n));
    QString fout;
    const QJsonObject alle = leesterug(paden, fout);
    QVERIFY2(!alle.isEmpty(), qPrintable(fout));
    const QJsonObject rood = alle.value(QStringLiteral("A01-Rood.ics")).toObject();
    QCOMPARE(rood.value(QStringLiteral("versie")).toString(), QStringLiteral("2.0"));
    QCOMPARE(rood.value(QStringLiteral("naam")).toString(), QStringLiteral("Rood \u2013 Clubavond, januari"));
    const QJsonArray e = rood.value(QStringLiteral("gebeurtenissen")).toArray();
    QCOMPARE(e.size(), 2);
    const QJsonObject eerste = e.at(0).toObject();
    QCOMPARE(eerste.value(QStringLiteral("begin")).toString(), QStringLiteral("2027-01-05T09:30:00"));
    QCOMPARE(eerste.value(QStringLiteral("einde")).toString(), QStringLiteral("2027-01-05T09:45:00"));
    // Commas, semicolons and a backslash come back as typed, however the line was folded.
    QCOMPARE(eerste.value(QStringLiteral("samenvatting")).toString(),
             QStringLiteral("Rood tegen %1 (poule A)").arg(lang()));
    QCOMPARE(eerste.value(QStringLiteral("plaats")).toString(), QStringLiteral("Veld 1"));
    // Without an estimate an event keeps number 0.
    QCOMPARE(eerste.value(QStringLiteral("volgnummer")).toInt(), 0);
    QCOMPARE(eerste.value(QStringLiteral("beschrijving")).toString(),
             QStringLiteral("Wedstrijd 1, ronde 1. Uitslag 21-15. Clubavond, januari"));
    QCOMPARE(eerste.value(QStringLiteral("uid")).toString(), kalenderuid(keuze, s.sleutels[0]));
    // The opponent's file holds the same event under the same UID.
    const QJsonArray tegen = alle.value(QStringLiteral("A02-Sportvereniging-Umit-Noord-team-3.ics"))
                                 .toObject()
                                 .value(QStringLiteral("gebeurtenissen"))
                                 .toArray();
    // Two absent values would compare equal as well; the check of eerste against kalenderuid above
    // rules that out.
    QCOMPARE(tegen.at(0).toObject().value(QStringLiteral("uid")), eerste.value(QStringLiteral("uid")));
    QCOMPARE(tegen.at(0).toObject().value(QStringLiteral("samenvatting")).toString(),
             QStringLiteral("%1 tegen Rood (poule A)").arg(lang()));
    // A start past midnight is the next day's.
    const QJsonArray hoekje = alle.value(QStringLiteral("A03-Cafe-t-Hoekje.ics"))
                                  .toObject()
                                  .value(QStringLiteral("gebeurtenissen"))
                                  .toArray();
    // 24:10 is 1450 minutes, 1440 of them a full day, which leaves 0:10 on 6 January. It is this
    // team's second event, after its match against Rood at 9:45.
    QCOMPARE(hoekje.at(1).toObject().value(QStringLiteral("begin")).toString(),
             QStringLiteral("2027-01-06T00:10:00"));
    // Another tournament (another name or day) has other UIDs; the same one the same.
    kalenderkeuze ander = keuze;
    // Only the day differs, so the day alone has to change the UID.
    ander.datum = QDate(2027, 1, 12);
    QVERIFY(kalenderuid(ander, s.sleutels[0]) != kalenderuid(keuze, s.sleutels[0]));
    // A copy gives the same UID: it hangs on the values in the choice, not on which object holds
    // them.
    QCOMPARE(kalenderuid(keuze, s.sleutels[0]), kalenderuid(kalenderkeuze(keuze), s.sleutels[0]));
    // A folder that cannot be made: the message names it and nothing is written.
    proef::schrijfbytes(map.filePath(QStringLiteral("bestand")), "x");
    // "bestand" is an ordinary file, so no folder can be made below it, whatever rights the test
    // runs with.
    const schrijfuitkomst f =
        schrijfkalenders(map.filePath(QStringLiteral("bestand/agenda")), s, u, {}, keuze);
    QVERIFY(!f);
    QVERIFY2(f.fout().contains(map.filePath(QStringLiteral("bestand/agenda"))), qPrintable(f.fout()));
}

void tst_kalender::schatting() {
    const speelschema s =
        proef::maakschema({{QStringLiteral("Rood"), QStringLiteral("Wit"), QStringLiteral("Geel")}},
                          {{1, 1, 2, 1, QStringLiteral("9:00")},
                           {1, 3, 1, 1, QStringLiteral("9:15"), 2},
                           {1, 2, 1, 1, QStringLiteral("9:30"), 3, 2}});
    kalenderschatting schat;
    // Starts are in minutes since midnight, by match key: 580 here against 555 planned.
    schat.begin[s.sleutels[1]] = 9 * 60 + 40; // planned 9:15
    schat.begin[s.sleutels[2]] = 9 * 60 + 30; // as planned: not moved
    schat.moment = QDateTime(QDate(2027, 1, 5), QTime(9, 5));
    // The choice holds a pointer, so the changes made to schat below reach the second calendar
    // through this same const keuze. For that schat has to outlive it.
    const kalenderkeuze keuze{QDate(2027, 1, 5), QString(), 15, &schat};
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("r.ics"));
    proef::schrijfbytes(pad, teamkalender(s, {}, {}, 1, 1, keuze));
    // The second estimate is from 9:12 and puts the same match five minutes later again.
    schat.moment = schat.moment.addSecs(7 * 60);
    schat.begin[s.sleutels[1]] = 9 * 60 + 45;
    const QString later = map.filePath(QStringLiteral("r2.ics"));
    proef::schrijfbytes(later, teamkalender(s, {}, {}, 1, 1, keuze));
    QString fout;
    const QJsonObject alle = leesterug({pad, later}, fout);
    QVERIFY2(!alle.isEmpty(), qPrintable(fout));
    const QJsonArray a =
        alle.value(QStringLiteral("r.ics")).toObject().value(QStringLiteral("gebeurtenissen")).toArray();
    const QJsonArray b =
        alle.value(QStringLiteral("r2.ics")).toObject().value(QStringLiteral("gebeurtenissen")).toArray();
    QCOMPARE(a.size(), 3);
    QCOMPARE(a.at(0).toObject().value(QStringLiteral("volgnummer")).toInt(), 0);
    QCOMPARE(a.at(1).toObject().value(QStringLiteral("begin")).toString(),
             QStringLiteral("2027-01-05T09:40:00"));
    // The end moves along with the start: 9:40 plus 15 minutes.
    QCOMPARE(a.at(1).toObject().value(QStringLiteral("einde")).toString(),
             QStringLiteral("2027-01-05T09:55:00"));
    // The exact number is left open; the test asks only that it is above 0 and grows with the next
    // estimate.
    const int eerder = a.at(1).toObject().value(QStringLiteral("volgnummer")).toInt();
    QVERIFY(eerder > 0);
    QCOMPARE(a.at(2).toObject().value(QStringLiteral("volgnummer")).toInt(), 0);
    QCOMPARE(b.at(1).toObject().value(QStringLiteral("begin")).toString(),
             QStringLiteral("2027-01-05T09:45:00"));
    QVERIFY(b.at(1).toObject().value(QStringLiteral("volgnummer")).toInt() > eerder);
    // A calendar program takes an event as a newer version of one it has by an equal UID and a
    // higher SEQUENCE; with another UID the match would show twice.
    QCOMPARE(b.at(1).toObject().value(QStringLiteral("uid")),
             a.at(1).toObject().value(QStringLiteral("uid")));
}

void tst_kalender::eindronde() {
    uitslagen u;
    // This call takes u as well, so it has to come before the final round is played on the same
    // results.
    const speelschema s = proef::halvefinales(u);
    proef::speeleindronde(s, u, {}, [](const eindwedstrijd&) { return true; });
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("a1.ics"));
    proef::schrijfbytes(pad, teamkalender(s, u, {}, 1, 1, {QDate(2027, 1, 5), QString(), 10, nullptr}));
    QString fout;
    const QJsonObject alle = leesterug({pad}, fout);
    QVERIFY2(!alle.isEmpty(), qPrintable(fout));
    QStringList samenvattingen;
    for (const QJsonValue& e :
         alle.value(QStringLiteral("a1.ics")).toObject().value(QStringLiteral("gebeurtenissen")).toArray())
        samenvattingen.append(e.toObject().value(QStringLiteral("samenvatting")).toString());
    // Pool matches come first, then the final round in playing order, each with the opponent that
    // the results brought.
    QCOMPARE(samenvattingen,
             (QStringList{QStringLiteral("A1 tegen A2 (poule A)"), QStringLiteral("A1 tegen A3 (poule A)"),
                          QStringLiteral("A1 tegen B2 (HF)"), QStringLiteral("A1 tegen B1 (F)")}));
    // A request for pool 3 gives no bytes at all, not a calendar without events.
    QVERIFY(teamkalender(s, u, {}, 3, 1, {}).isEmpty());
}

// The pool becomes a letter (1 is A, 7 is G) and the team two digits, followed by what is left of
// the name. QFETCH finds the columns by these names and types.
void tst_kalender::bestandsnamen_data() {
    QTest::addColumn<int>("poule");
    QTest::addColumn<int>("team");
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QString>("bestand");
    // The accent goes but its letter stays, and the space and apostrophe together become one
    // hyphen.
    QTest::newRow("accenten") << 1 << 3 << QStringLiteral("Caf\u00e9 't Hoekje 1")
                              << QStringLiteral("A03-Cafe-t-Hoekje-1.ics");
    // CON alone is a device name on Windows; the prefix makes it an ordinary one.
    QTest::newRow("gereserveerd onder Windows")
        << 2 << 1 << QStringLiteral("CON") << QStringLiteral("B01-CON.ics");
    // Dots and slashes do not survive, so a name cannot lead out of the folder.
    QTest::newRow("pad") << 1 << 1 << QStringLiteral("../../etc/passwd")
                         << QStringLiteral("A01-etc-passwd.ics");
    // The run of signs at the end leaves no hyphen behind.
    QTest::newRow("schuine streep en dubbele punt")
        << 7 << 12 << QStringLiteral("A/B: C\\D*?\"<>|") << QStringLiteral("G12-A-B-C-D.ics");
    // With no usable letters the hyphen goes too, and pool and team number still tell the files
    // apart.
    QTest::newRow("geen letters") << 1 << 1 << QStringLiteral("\u6f22\u5b57 ") << QStringLiteral("A01.ics");
    QTest::newRow("leeg") << 3 << 99 << QString() << QStringLiteral("C99.ics");
    // The name part is cut at 40 characters, here after the B of Beneden; prefix and extension are
    // not counted.
    QTest::newRow("lang") << 1 << 2 << QStringLiteral("Sportvereniging Oranje Nassau Boven en Beneden")
                          << QStringLiteral("A02-Sportvereniging-Oranje-Nassau-Boven-en-B.ics");
    QTest::newRow("stuurteken") << 1 << 1 << QStringLiteral("Rood\tWit\n")
                                << QStringLiteral("A01-Rood-Wit.ics");
}

void tst_kalender::bestandsnamen() {
    QFETCH(int, poule);
    QFETCH(int, team);
    QFETCH(QString, naam);
    QFETCH(QString, bestand);
    QCOMPARE(kalenderbestandsnaam(poule, team, naam), bestand);
}

// Needs no display, since it makes a QCoreApplication. The moc file is included below because the
// Q_OBJECT class stands in this .cpp and not in a header.
QTEST_GUILESS_MAIN(tst_kalender)
#include "tst_kalender.moc"
