// The Excel workbook read back by a spreadsheet reader (openpyxl, run as leesxlsx.py): every sheet
// with its cells in their own types, numbers as numbers, the start time as a time, names as text,
// a name a spreadsheet would run kept from it as in the CSV; and written whole or not at all.
#include "uitvoer/xlsxexport.h"

#include "basis/klok.h"
#include "eindrondeproef.h"
#include "schemaproef.h"
#include "schrijfproef.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace wp;

namespace {

// The cells of every sheet as "type:text" ("int:3", "time:09:30:00", "str:Rood", "-" empty), one
// row a list; the sheets' names in order under "".
QMap<QString, QList<QStringList>> leesterug(const QString& pad, QString& fout) {
    QProcess p;
    // Debian's python, which has the reader (the script names it).
    p.start(QStringLiteral(WP_BRONMAP "/leesxlsx.py"), {pad});
    QMap<QString, QList<QStringList>> uit;
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        fout = QString::fromUtf8(p.readAllStandardError());
        return uit;
    }
    const QJsonObject o = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    QStringList namen;
    for (const QJsonValue& n : o.value(QStringLiteral("bladen")).toArray())
        namen.append(n.toString());
    uit.insert(QString(), {namen});
    const QJsonObject inhoud = o.value(QStringLiteral("inhoud")).toObject();
    for (const QString& blad : namen) {
        QList<QStringList> rijen;
        for (const QJsonValue& rij : inhoud.value(blad).toArray()) {
            QStringList cellen;
            for (const QJsonValue& c : rij.toArray())
                cellen.append(c.isNull() ? QStringLiteral("-")
                                         : c.toArray().at(0).toString() + QLatin1Char(':') +
                                               c.toArray().at(1).toString());
            while (!cellen.isEmpty() && cellen.back() == u"-")
                cellen.removeLast();
            rijen.append(cellen);
        }
        uit.insert(blad, rijen);
    }
    return uit;
}

} // namespace

class tst_xlsxexport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void poules();
    void eindronde();
    void heel();
};

void tst_xlsxexport::poules() {
    const speelschema s = proef::maakschema(
        {{QStringLiteral("Rood"), QStringLiteral("=HYPERLINK(\"http://x\")"), QStringLiteral("-3")},
         {QStringLiteral("Café \"De Hoek\""), QStringLiteral("Wit\x01")}},
        {{1, 1, 2, 1, QStringLiteral("9:30")},
         {2, 1, 2, 2, QStringLiteral("9:30")},
         {1, 1, 3, 1, QStringLiteral("9:45"), 2},
         {1, 2, 3, 2, QStringLiteral("10:00"), 3}});
    uitslagen u;
    u[s.sleutels[0]] = {21, 15};
    u[s.sleutels[1]] = {0, 0};
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("avond.xlsx"));
    const schrijfuitkomst w = schrijfexcel(pad, s, u, {});
    QVERIFY2(w, qPrintable(w.fout()));
    QString fout;
    const auto boek = leesterug(pad, fout);
    QVERIFY2(!boek.isEmpty(), qPrintable(fout));
    QCOMPARE(boek.value(QString()).value(0),
             (QStringList{QStringLiteral("Schema"), QStringLiteral("Stand")}));
    const QList<QStringList> schema = boek.value(QStringLiteral("Schema"));
    QCOMPARE(schema.size(), 5);
    QCOMPARE(schema[0].join(u','),
             QStringLiteral("str:Nr,str:Ronde,str:Tijd,str:Poule,str:Veld,str:Team 1,str:Team "
                            "2,str:Score 1,str:Score 2"));
    QCOMPARE(schema[1],
             (QStringList{QStringLiteral("int:1"), QStringLiteral("int:1"), QStringLiteral("time:09:30:00"),
                          QStringLiteral("str:A"), QStringLiteral("int:1"), QStringLiteral("str:Rood"),
                          QStringLiteral("str:'=HYPERLINK(\"http://x\")"), QStringLiteral("int:21"),
                          QStringLiteral("int:15")}));
    // A control character, which no cell shows, is a blank.
    QCOMPARE(schema[2].mid(5),
             (QStringList{QStringLiteral("str:Café \"De Hoek\""), QStringLiteral("str:Wit "),
                          QStringLiteral("int:0"), QStringLiteral("int:0")}));
    // A plain number as a name stays as it is: a text, no "'".
    QCOMPARE(schema[3].mid(2),
             (QStringList{QStringLiteral("time:09:45:00"), QStringLiteral("str:A"), QStringLiteral("int:1"),
                          QStringLiteral("str:Rood"), QStringLiteral("str:-3")}));
    QCOMPARE(schema[4].value(2), QStringLiteral("time:10:00:00"));
    const QList<QStringList> stand = boek.value(QStringLiteral("Stand"));
    QCOMPARE(stand[0].last(), QStringLiteral("str:Beslist door"));
    QCOMPARE(stand.size(), 6);
    QCOMPARE(stand[1].mid(0, 4), (QStringList{QStringLiteral("str:A"), QStringLiteral("int:1"),
                                              QStringLiteral("str:Rood"), QStringLiteral("int:1")}));
    // Level on points decided by something: the column says what.
    QCOMPARE(stand[4].mid(0, 3), (QStringList{QStringLiteral("str:B"), QStringLiteral("int:1"),
                                              QStringLiteral("str:Café \"De Hoek\"")}));
    QCOMPARE(stand[4].value(11), QStringLiteral("str:gelijk"));
}

void tst_xlsxexport::eindronde() {
    uitslagen u;
    const speelschema s = proef::halvefinales(u);
    proef::speeleindronde(s, u, {}, [](const eindwedstrijd&) { return true; });
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("eind.xlsx"));
    QVERIFY(schrijfexcel(pad, s, u, {}));
    QString fout;
    const auto boek = leesterug(pad, fout);
    QVERIFY2(!boek.isEmpty(), qPrintable(fout));
    QCOMPARE(boek.value(QString()).value(0),
             (QStringList{QStringLiteral("Schema"), QStringLiteral("Stand"), QStringLiteral("Eindronde")}));
    const QList<QStringList> schema = boek.value(QStringLiteral("Schema"));
    QCOMPARE(schema[0].size(), 11);
    QCOMPARE(schema.last().value(3), QStringLiteral("str:F"));
    const QList<QStringList> eind = boek.value(QStringLiteral("Eindronde"));
    QCOMPARE(eind[0].join(u','),
             QStringLiteral("str:Nr,str:Ronde,str:Tijd,str:Veld,str:Team 1,str:Team 2,str:Score "
                            "1,str:Score 2,str:Beslissing 1,str:Beslissing 2"));
    QCOMPARE(eind[1].mid(0, 2), (QStringList{QStringLiteral("int:7"), QStringLiteral("str:HF")}));
    QCOMPARE(eind[1].mid(4, 4), (QStringList{QStringLiteral("str:A1"), QStringLiteral("str:B2"),
                                             QStringLiteral("int:3"), QStringLiteral("int:0")}));
    // Below the four matches, after an empty row: the final ranking, those out after the pools
    // sharing fifth place.
    QCOMPARE(eind.size(), 1 + 4 + 1 + 1 + 6);
    QCOMPARE(eind[12],
             (QStringList{QStringLiteral("int:5"), QStringLiteral("str:B3"), QStringLiteral("str:B")}));
    QVERIFY(eind[5].isEmpty());
    QCOMPARE(eind[6], (QStringList{QStringLiteral("str:Plaats"), QStringLiteral("str:Team"),
                                   QStringLiteral("str:Poule")}));
    QCOMPARE(eind[7],
             (QStringList{QStringLiteral("int:1"), QStringLiteral("str:A1"), QStringLiteral("str:A")}));
}

void tst_xlsxexport::heel() {
    const naadwissel<datumbron> dag(zetdatumbron, [] { return QDate(2027, 1, 5); });
    const speelschema s = proef::reeks(4);
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("heel.xlsx"));
    proef::bewijsheel(pad, [&] { return schrijfexcel(pad, s, {}, {}); });
}

QTEST_GUILESS_MAIN(tst_xlsxexport)
#include "tst_xlsxexport.moc"
