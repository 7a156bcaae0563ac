// The final round in the tournament file: settings, rows and results (with the decider and the
// teams they were entered for) read back as written; a result whose match now holds other teams
// is refused; the journal keeps a decider.
#include "basis/tekst.h"
#include "bestanden/toernooibestand.h"
#include "bestanden/toernooijournaal.h"
#include "eindrondeproef.h"
#include "schema/eindrondeschema.h"
#include "schema/uitslaginvoer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace wp;
using namespace wp::proef;

namespace {

// Two pools of three, two through (kruis, derde), pools played, both semi-finals played, the
// second level with a decider.
toernooi metfinale() {
    toernooi t;
    t.wedstrijd.aantalpoules = 2;
    speelschema s = poules({3, 3});
    for (std::size_t p = 0; p < 2; ++p)
        t.wedstrijd.poules[p].teams = s.teams[p];
    t.wedstrijd.eindronde = {2, std::nullopt, eindplaatsen::derde};
    uitslagen u;
    speelpoules(s, u);
    leesuitkomst<speelschema> z = zeteindronde(s, t.wedstrijd.eindronde, t.wedstrijd.optie, 2, u, t.punten);
    if (!z)
        qFatal("%s", qPrintable(z.fout()));
    s = *z;
    const eindronde e = berekeneindronde(s, u, t.punten);
    const leesuitkomst<invoergevolg> g = voerin(
        s, u, t.punten,
        {{e.wedstrijden[0].sleutel(), uitslag{21, 15}}, {e.wedstrijden[1].sleutel(), uitslag{21, 21, 3, 1}}});
    if (!g)
        qFatal("%s", qPrintable(g.fout()));
    t.schema = s;
    t.uitslag = u;
    return t;
}

} // namespace

class tst_toernooieindronde : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void heenenterug();
    void anderteam();
    void journaal();
};

void tst_toernooieindronde::heenenterug() {
    const toernooi t = metfinale();
    const QByteArray b = toernooibytes(t);
    QVERIFY(b.contains("\"beslissing\": ["));
    const leesuitkomst<toernooi> terug = toernooivanbytes(b, QStringLiteral("x.toernooi"));
    QVERIFY2(terug, qPrintable(terug.fout()));
    QCOMPARE(terug->schema->rijen, t.schema->rijen);
    QCOMPARE(terug->schema->sleutels, t.schema->sleutels);
    QCOMPARE(terug->uitslag, t.uitslag);
    QCOMPARE(terug->wedstrijd.eindronde, t.wedstrijd.eindronde);
    QVERIFY(*terug == t);
    // The final's row shows the winners; written again, the same bytes.
    QCOMPARE(kaal(terug->schema->rijen.back()[5]), QStringLiteral("A1"));
    QCOMPARE(toernooibytes(*terug), b);
}

// A pool result changed by hand in the file: the semi-final's result was entered for other teams.
void tst_toernooieindronde::anderteam() {
    QJsonObject o = QJsonDocument::fromJson(toernooibytes(metfinale())).object();
    QJsonArray u = o.value(QStringLiteral("uitslagen")).toArray();
    QJsonObject eerste = u.at(0).toObject(); // A1 - A2, which A1 won
    eerste.insert(QStringLiteral("score"), QJsonArray{0, 9});
    u.replace(0, eerste);
    QJsonObject tweede = u.at(1).toObject(); // A1 - A3
    tweede.insert(QStringLiteral("score"), QJsonArray{0, 9});
    u.replace(1, tweede);
    o.insert(QStringLiteral("uitslagen"), u);
    const leesuitkomst<toernooi> t =
        toernooivanbytes(QJsonDocument(o).toJson(), QStringLiteral("x.toernooi"));
    QVERIFY(!t);
    QVERIFY2(t.fout().contains(QStringLiteral("is ingevoerd voor A1 - B2")), qPrintable(t.fout()));
}

void tst_toernooieindronde::journaal() {
    toernooi t = metfinale();
    const QByteArray bestand = toernooibytes(t);
    const eindronde e = berekeneindronde(*t.schema, t.uitslag, t.punten);
    const eindwedstrijd& finale = e.wedstrijden.back();
    QVERIFY(finale.team[0] && finale.team[1]);
    const uitslag score{10, 10, 5, 4};
    const QByteArray j = journaalkop(bestand) + uitslagrecord(finale.sleutel(), score);
    const leesuitkomst<toernooi> terug = pasjournaaltoe(bestand, j, QStringLiteral("x.toernooi"));
    QVERIFY2(terug, qPrintable(terug.fout()));
    QCOMPARE(terug->uitslag.at(finale.sleutel()), score);
}

QTEST_APPLESS_MAIN(tst_toernooieindronde)
#include "tst_toernooieindronde.moc"
